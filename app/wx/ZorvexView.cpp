#include "app/wx/ZorvexView.h"

#include <algorithm>
#include <optional>

#include <wx/filename.h>
#include <wx/fontenum.h>
#include <wx/mimetype.h>
#include <wx/settings.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "app/ChannelColumns.h"
#include "app/PrintLayout.h"
#include "app/ShellLogic.h"
#include "app/wx/LayoutPrintout.h"
#include "app/wx/MainFrame.h"
#include "app/wx/RdxCtrl.h"
#include "document/ModelTable.h"
#include "document/ZorvexDoc.h"
#include "editors/ChannelRangeTools.h"
#include "editors/EditCommit.h"
#include "grid/GfxDefs.h"
#include "link/wx/ProgWriteWx.h"
#include "platform/NumText.h"
#include "platform/Profile.h"
#include "resources/Commands.h"

using namespace zorvex;

namespace {

constexpr const char* kSection = "Zorvex";
constexpr ColorRef kTeal = Rgb(0, 150, 150);

// The channel list's font: 9-point "EuroRomm" where the machine has it,
// otherwise the GUI font.
wxFont ChannelListFont() {
    if (wxFontEnumerator::IsValidFacename("EuroRomm")) {
        return wxFont(wxFontInfo(9).FaceName("EuroRomm"));
    }
    return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
}

// Where "Manual.pdf" lives: beside the executable, or in the installed
// share folder.
std::optional<wxString> FindManual() {
    const wxString name = "Manual.pdf";
    const wxString candidates[] = {
        wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath() + "/" + name,
        wxStandardPaths::Get().GetDataDir() + "/" + name,
    };
    for (const wxString& path : candidates) {
        if (wxFileName::FileExists(path)) return path;
    }
    return std::nullopt;
}

}  // namespace

CZorvexView::CZorvexView(CMainFrame* frame, CZorvexDoc& doc, Profile* profile)
    : wxPanel(frame, wxID_ANY),
      m_pFrame(frame),
      m_doc(doc),
      m_pProfile(profile),
      m_wndChannelList(new CRdxCtrl(this, kChannelListId)),
      m_dlgProgWrite(MakeProgramDialog(doc, profile)),
      m_dlgChannelCopy(std::make_unique<CChannelcopyOption>(&doc)),
      m_dlgTxAutoEdit(std::make_unique<CTxAutoEditDialog>(&doc)),
      m_dlgRxAutoEdit(std::make_unique<CAutoEditDialog>(&doc)),
      m_fontList(ChannelListFont()) {
    m_wndChannelList->SetNotifyWindow(this);
    m_wndChannelList->m_pDoc = &m_doc;
    Bind(GFX_EVT_GETDISPINFO, &CZorvexView::OnGetdispinfoList, this);
    Bind(wxEVT_SIZE, &CZorvexView::OnSize, this);
    CommandTable& commands = frame->Commands();
    commands.Add(ID_PROGRAMMING, [this] { OnProgramming(); });
    commands.Add(ID_RX_AUTO_EDIT, [this] { OnRxAutoEdit(); });
    commands.Add(ID_TX_AUTO_EDIT, [this] { OnTxAutoEdit(); });
    commands.Add(ID_SELECT_COPY, [this] { OnSelectCopy(); });
    commands.Add(ID_EDIT_COPY, [this] { OnEditCopy(); });
    commands.Add(ID_EDIT_PASTE, [this] { OnEditPaste(); });
    commands.Add(ID_MANUAL, [this] { OnManual(); });
    commands.Add(ID_FILE_PRINT, [this] { OnFilePrint(); });
    commands.Add(ID_TUNER_PRINT, [this] { OnTunerPrint(); });
    m_doc.AddView(this);
}

CZorvexView::~CZorvexView() {
    m_doc.RemoveView(this);
    SaveProfileSettings();
}

void CZorvexView::OnInitialUpdate() {
    // The grid receives its rows before it has columns.
    OnUpdate(nullptr, 0, nullptr);
    if (m_bFirstUpdateDone) return;
    m_bFirstUpdateDone = true;
    SetUpChannelList();
    LoadProfileSettings();
}

void CZorvexView::SetUpChannelList() {
    CRdxCtrl& list = *m_wndChannelList;
    list.m_pDoc = &m_doc;
    CGfxColumnManager* columns = list.CreateColumnManager();
    DefineColumns(*columns, ColumnSpecs<ChannelRow>(ChannelColumns(), ColumnWidthScale(list)));
    list.SubclassHeader();
    // One row at a time: Copy and Paste act on the first selected row, so a
    // Ctrl or Shift click selects just the clicked row, like a plain click.
    list.SetSingleSelection(true);
    list.ModifyExStyle(0, GFXLS_FULLROWBKGND | GFXLS_VERTGRID | GFXLS_HORZGRID);
    list.ApplyColumns();
    list.SetItemCount(CZorvexDoc::kChannelCount);
    list.SetRowHeight(20);
    list.SetCellInfoCallback([this](CGfxCellInfo* info) { return ListCallback(info); });
}

void CZorvexView::OnUpdate(CDocumentObserver*, intptr_t, void*) {
    CRdxCtrl& list = *m_wndChannelList;
    const int first = list.GetItemCount();
    if (first < CZorvexDoc::kChannelCount) {
        // Each row's item data is its channel number.
        list.InsertItemsEx(first, CZorvexDoc::kChannelCount - first, [first](int i) { return first + i + 1; });
    }
    list.Refresh();
}

void CZorvexView::OnGetdispinfoList(CGfxDispInfoEvent& event) {
    std::string text;
    GetCellText(event.GetItem(), event.GetSubItem(), event.GetItemData(), text);
    event.SetText(text);
}

void CZorvexView::GetCellText(int row, int position, intptr_t data, std::string& text) const {
    text = ChannelCellText(m_doc, row, data, m_wndChannelList->GetColumnId(position));
}

bool CZorvexView::ListCallback(CGfxCellInfo* info) {
    if (!info) return false;
    switch (info->m_nKind) {
    case GFXCELL_FORMAT:
        // Rx Freq and Selcall: teal in the grid's own font; the rest in the
        // channel list's font.
        if (info->m_nColumn == 5 || info->m_nColumn == 9) {
            info->m_dwFormat |= GFXCF_TEXTCOLOR;
            info->m_crText = kTeal;
        } else {
            info->m_hFont = &m_fontList;
            info->m_dwFormat |= GFXCF_FONT;
        }
        return true;
    case GFXCELL_ENDEDIT: return true;
    default: return false;
    }
}

void CZorvexView::OnSize(wxSizeEvent& event) {
    const wxSize size = event.GetSize();
    m_wndChannelList->SetSize(2, 2, std::max(0, size.x - 4), std::max(0, size.y - 4));
}

void CZorvexView::LoadProfileSettings() {
    if (m_pProfile) {
        // A fresh profile starts with the model the Model menu offers.
        const int model = m_pProfile->GetInt(kSection, "MODEL", static_cast<int>(zorvex::kEditionModel));
        m_doc.m_nModel = static_cast<uint32_t>(model);
        m_doc.SetComPort(m_pProfile->GetInt(kSection, "COMPORT", 1));
        m_doc.m_nRadioFunction = m_pProfile->GetInt(kSection, "FUNTION", 1);
        m_bProfileRead = true;
    }
    m_pFrame->UpdateModel();
}

void CZorvexView::SaveProfileSettings() {
    // Written back only when it was read, so a failed start leaves it alone.
    if (!m_pProfile || !m_bProfileRead) return;
    m_pProfile->WriteInt(kSection, "MODEL", static_cast<int>(m_doc.m_nModel));
    m_pProfile->WriteInt(kSection, "COMPORT", m_doc.m_nComPort);
    m_pProfile->WriteInt(kSection, "FUNTION", m_doc.m_nRadioFunction);
}

void CZorvexView::OnProgramming() {
    m_dlgProgWrite->SetDocument(&m_doc);
    m_dlgProgWrite->DoModal();
}

void CZorvexView::OnRxAutoEdit() { RunRangeTool(*m_dlgRxAutoEdit); }

void CZorvexView::OnTxAutoEdit() { RunRangeTool(*m_dlgTxAutoEdit); }

void CZorvexView::OnSelectCopy() { RunRangeTool(*m_dlgChannelCopy); }

void CZorvexView::RunRangeTool(CDialog& dialog) {
    if (dialog.DoModal() == IDOK) m_doc.UpdateAllViews(nullptr);
}

void CZorvexView::OnEditCopy() {
    const int row = m_wndChannelList->GetFirstSelected();
    m_bPasteValid = row >= 0;
    if (m_bPasteValid) m_nCopiedRow = row;
}

void CZorvexView::OnEditPaste() {
    const int row = m_wndChannelList->GetFirstSelected();
    if (!m_bPasteValid || row < 0 || row >= CZorvexDoc::kChannelCount || m_nCopiedRow >= CZorvexDoc::kChannelCount) {
        return;
    }
    // A paste onto another row marks the document, changed or not.
    zorvex::CommitEdit(
        m_doc,
        [&] {
            if (row == m_nCopiedRow) return false;
            m_doc.m_aChannels[row] = m_doc.m_aChannels[m_nCopiedRow];
            return true;
        },
        zorvex::CommitMark::Always);
    m_doc.UpdateAllViews(nullptr);
}

void CZorvexView::OnManual() {
    // Looked for in the program's own folders only; nothing goes through a
    // shell. A missing manual shows nothing.
    if (std::optional<wxString> manual = FindManual()) wxLaunchDefaultApplication(*manual);
}

void CZorvexView::OnFilePrint() {
    LayoutPrintout printout(FrequencyTableLayout(m_doc));
    if (m_printRunner) m_printRunner(printout);
}

void CZorvexView::OnTunerPrint() {
    LayoutPrintout printout(TunePrintLayout(m_doc));
    if (m_printRunner) m_printRunner(printout);
}
