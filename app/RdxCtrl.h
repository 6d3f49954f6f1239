// The channel grid: the list control of the channel view, with the document
// it shows.
#pragma once

#include "grid/wx/GfxListCtrl.h"

class CZorvexDoc;

class CRdxCtrl : public CGfxListCtrl {
public:
    using CGfxListCtrl::CGfxListCtrl;
    CZorvexDoc* m_pDoc = nullptr;
};
