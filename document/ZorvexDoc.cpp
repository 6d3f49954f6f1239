#include "document/ZorvexDoc.h"

CZorvexDoc::CZorvexDoc()
{
    InitMenuItems();
    SetDefaultTuneData();
}

CZorvexDoc::~CZorvexDoc() = default;

bool CZorvexDoc::OnNewDocument()
{
    return CDocumentBase::OnNewDocument();
}

void CZorvexDoc::DeleteContents()
{
    CDocumentBase::DeleteContents();
}

// Filled in by the next change.
void CZorvexDoc::InitMenuItems() {}
void CZorvexDoc::SetDefaultTuneData() {}
