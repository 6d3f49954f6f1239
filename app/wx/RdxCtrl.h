// The channel grid: the list control of the channel view, with the document
// whose channels it edits. Enter and a double click open the channel sheet
// on the selected row, Delete resets that channel (zorvex::ChannelGrid).
#pragma once

#include "editors/ChannelGrid.h"
#include "grid/wx/WxGridControl.h"

class CRdxCtrl : public zorvex::WxGridControl, public zorvex::ChannelGrid {
public:
    CRdxCtrl(wxWindow* parent, wxWindowID id) : WxGridControl(parent, wxRect(), id) { Attach(AsGrid()); }

    void EditSelectedChannel() { OnDoubleClick(); }
    void DeleteSelectedRow() { OnDelete(); }

private:
    zorvex::GridControl& AsGrid() { return *this; }
};
