/*
 * Shows the document's channels in a grid of fixed columns and handles the view's commands:
 * Programming, Copy, Paste and the manual. The constructor builds the grid and binds the events.
 * OnInitialUpdate then fills the rows, and on its first run only it defines the columns and reads
 * the model, port and radio function from the profile, which the destructor writes back. Each
 * row's item data is its channel number, from which GetCellText fetches the cell's text, while
 * ListCallback picks the colour and font per column.
 */
#include "app/ZorvexView.h"

#include <algorithm>
#include <optional>

#include <wx/filename.h>
#include <wx/fontenum.h>
#include <wx/mimetype.h>
#include <wx/settings.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "app/MainFrame.h"
#include "app/RdxCtrl.h"
#include "app/ShellLogic.h"
#include "document/ZorvexDoc.h"
#include "grid/GfxDefs.h"
#include "link/wx/ProgWrite.h"
#include "platform/NumText.h"
#include "platform/Profile.h"
#include "resources/Commands.h"

using namespace zorvex;

namespace {

// The profile section that holds MODEL, COMPORT and FUNTION, read in LoadProfileSettings and
// written in SaveProfileSettings.
constexpr const char* kSection = "Zorvex";
constexpr ColorRef kTeal = Rgb(0, 150, 150);

struct ChannelColumn {
    const char* header;
    int width;
    uint32_t flags;
};

// A column's index in this table is its id. GetCellText's switch and ListCallback's columns 5 and
// 9 depend on this order, so reordering the table means changing both.
constexpr ChannelColumn kColumns[CZorvexView::kColumnCount] = {
    {"Ch", 46, GFXCOL_NOSORTMARK | GFXCOL_FIXEDWIDTH},
    {"Name", 150, GFXCOL_SORTABLE},
    {"Tx Freq", 70, GFXCOL_SORTABLE},
    {"Tx Tone", 70, GFXCOL_SORTABLE},
    {"Invert", 50, GFXCOL_SORTABLE},
    {"Rx Freq", 70, GFXCOL_SORTABLE},
    {"Rx Tone", 70, GFXCOL_SORTABLE},
    {"Invert", 50, GFXCOL_SORTABLE},
    {"Scan", 50, GFXCOL_SORTABLE},
    {"Selcall", 70, GFXCOL_SORTABLE},
    {"Band", 60, GFXCOL_SORTABLE},
    {"Power", 60, GFXCOL_SORTABLE},
    {"Monitor", 60, GFXCOL_SORTABLE},
    {"Scramble", 80, GFXCOL_SORTABLE},
};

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

// The grid is created as a child window of this panel. The document and profile are referred to,
// not owned, and the one programming dialog built here is reused by every Programming command.
CZorvexView::CZorvexView(CMainFrame* frame, CZorvexDoc& doc, Profile* profile)
    : wxPanel(frame, wxID_ANY),
      m_pFrame(frame),
      m_doc(doc),
      m_pProfile(profile),
      m_wndChannelList(new CRdxCtrl(this, kChannelListId)),
      m_dlgProgWrite(std::make_unique<CProgWrite>(doc, profile)),
      m_fontList(ChannelListFont()) {
    // Grid notifications such as GFX_EVT_GETDISPINFO come to this panel, where the Bind calls
    // below catch them.
    m_wndChannelList->SetNotifyWindow(this);
    Bind(GFX_EVT_GETDISPINFO, &CZorvexView::OnGetdispinfoList, this);
    Bind(wxEVT_SIZE, &CZorvexView::OnSize, this);
    Bind(wxEVT_MENU, &CZorvexView::OnProgramming, this, ID_PROGRAMMING);
    Bind(wxEVT_MENU, &CZorvexView::OnEditCopy, this, ID_EDIT_COPY);
    Bind(wxEVT_MENU, &CZorvexView::OnEditPaste, this, ID_EDIT_PASTE);
    Bind(wxEVT_MENU, &CZorvexView::OnManual, this, ID_MANUAL);
    m_doc.AddView(this);
}

CZorvexView::~CZorvexView() {
    // Unregisters before the profile write; SaveProfileSettings still reads the document's model,
    // port and function through the reference.
    m_doc.RemoveView(this);
    SaveProfileSettings();
}

void CZorvexView::OnInitialUpdate() {
    // The grid receives its rows before it has columns.
    OnUpdate(nullptr, 0, nullptr);
    // The row fill above runs on every call, but the column setup and the profile read happen
    // once, so a later initial update neither defines the columns again nor overwrites the
    // document's model with the profile's.
    if (m_bFirstUpdateDone) return;
    m_bFirstUpdateDone = true;
    SetUpChannelList();
    LoadProfileSettings();
}

void CZorvexView::SetUpChannelList() {
    CRdxCtrl& list = *m_wndChannelList;
    list.m_pDoc = &m_doc;
    CGfxColumnManager* columns = list.CreateColumnManager();
    // The widths are meant for a small font; with a wider desktop font every
    // column grows by the same factor, so that a frequency still fits its
    // 70-pixel column.
    const double scale = std::max(1.0, (list.GetTextExtent("301.01250").x + 12) / 70.0);
    int shown[kColumnCount];
    for (int id = 0; id < kColumnCount; ++id) {
        const ChannelColumn& column = kColumns[id];
        const int width = static_cast<int>(column.width * scale + 0.5);
        columns->DefineColumn(id, column.header, nullptr, LVCFMT_CENTER, width, column.flags, -1, nullptr);
        shown[id] = id;
    }
    // Every column is shown, in table order.
    columns->SetShownColumns(kColumnCount, shown);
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
    // Adds only the rows the grid still lacks, so a repeated update inserts nothing. Row n gets
    // item data n + 1, the one-based channel number that GetCellText expects.
    for (int row = list.GetItemCount(); row < CZorvexDoc::kChannelCount; ++row) {
        list.InsertItemEx(row, row + 1);
    }
    list.Refresh();
}

void CZorvexView::OnGetdispinfoList(CGfxDispInfoEvent& event) {
    std::string text;
    GetCellText(event.GetItem(), event.GetSubItem(), event.GetItemData(), text);
    event.SetText(text);
}

void CZorvexView::GetCellText(int row, int position, intptr_t data, std::string& text) const {
    // A row outside the channel range, or item data that names no channel, leaves the text empty.
    text.clear();
    if (row < 0 || row >= CZorvexDoc::kChannelCount) return;
    const int id = m_wndChannelList->GetColumnId(position);
    // Item data n stands for channel n; anything else shows nothing.
    if (data < 1 || data > CZorvexDoc::kChannelCount) return;
    const CChData& channel = m_doc.m_aChannels[static_cast<size_t>(data - 1)];
    switch (id) {
    // The Ch label is taken from the row, not from the item data.
    case 0: text = ChannelLabel(m_doc, row); break;
    case 1: text = channel.m_strName; break;
    case 2: text = channel.m_strTxFreq; break;
    case 3: text = channel.m_strTxTone; break;
    case 4: text = channel.m_strTxInvert; break;
    case 5: text = channel.m_strRxFreq; break;
    case 6: text = channel.m_strRxTone; break;
    case 7: text = channel.m_strRxInvert; break;
    case 8: text = channel.m_strScan; break;
    case 9: text = channel.m_strSelcallTable; break;
    case 10: text = channel.m_strBand; break;
    case 11: text = channel.m_strPower; break;
    case 12: text = channel.m_bMonitor ? "On" : "Off"; break;
    case 13: text = channel.m_bScramble ? "On" : "Off"; break;
    // A column id beyond the 14 known ones shows the item data and the id, e.g. "3, 14".
    default: text = FormatText("%d, %d", static_cast<int>(data), id); break;
    }
}

// Reports format and end-of-edit requests as handled; an end of edit writes nothing to the
// document.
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
    case GFXCELL_ENDEDIT:
        return true;
    default:
        return false;
    }
}

void CZorvexView::OnSize(wxSizeEvent& event) {
    const wxSize size = event.GetSize();
    // Leaves a 2-pixel border on every side; a panel under 4 pixels wide or high gives the grid a
    // size of zero, not a negative one.
    m_wndChannelList->SetSize(2, 2, std::max(0, size.x - 4), std::max(0, size.y - 4));
}

void CZorvexView::LoadProfileSettings() {
    if (m_pProfile) {
        // Read with the fallbacks 0, 1 and 1. Only a successful read sets m_bProfileRead, which
        // SaveProfileSettings needs.
        m_doc.m_nModel = static_cast<uint32_t>(m_pProfile->GetInt(kSection, "MODEL", 0));
        m_doc.m_nComPort = m_pProfile->GetInt(kSection, "COMPORT", 1);
        m_doc.m_nRadioFunction = m_pProfile->GetInt(kSection, "FUNTION", 1);
        m_bProfileRead = true;
    }
    // Called with or without a profile, so the frame matches whatever model the document holds.
    m_pFrame->UpdateModel();
}

void CZorvexView::SaveProfileSettings() {
    // Written back only when it was read, so a failed start leaves it alone.
    if (!m_pProfile || !m_bProfileRead) return;
    m_pProfile->WriteInt(kSection, "MODEL", static_cast<int>(m_doc.m_nModel));
    m_pProfile->WriteInt(kSection, "COMPORT", m_doc.m_nComPort);
    m_pProfile->WriteInt(kSection, "FUNTION", m_doc.m_nRadioFunction);
}

void CZorvexView::OnProgramming(wxCommandEvent&) {
    // The document is handed over again before each modal run.
    m_dlgProgWrite->SetDocument(&m_doc);
    m_dlgProgWrite->DoModal();
}

void CZorvexView::OnEditCopy(wxCommandEvent&) {
    const int row = m_wndChannelList->GetFirstSelected();
    // A Copy with no selection cancels a pending paste. Only the row index is kept, so Paste
    // copies that row as it is at paste time, edits made after the Copy included.
    m_bPasteValid = row >= 0;
    if (m_bPasteValid) m_nCopiedRow = row;
}

void CZorvexView::OnEditPaste(wxCommandEvent&) {
    const int row = m_wndChannelList->GetFirstSelected();
    if (!m_bPasteValid || row < 0 || row >= CZorvexDoc::kChannelCount ||
        m_nCopiedRow >= CZorvexDoc::kChannelCount) {
        return;
    }
    // Pasting a row onto itself copies nothing and leaves the modified flag alone, but every view
    // is still refreshed.
    if (row != m_nCopiedRow) {
        m_doc.m_aChannels[row] = m_doc.m_aChannels[m_nCopiedRow];
        m_doc.SetModifiedFlag();
    }
    m_doc.UpdateAllViews(nullptr);
}

void CZorvexView::OnManual(wxCommandEvent&) {
    // Looked for in the program's own folders only; nothing goes through a
    // shell. A missing manual shows nothing.
    if (std::optional<wxString> manual = FindManual()) wxLaunchDefaultApplication(*manual);
}
