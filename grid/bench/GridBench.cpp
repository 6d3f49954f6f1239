// Times full repaints of a channel-sized grid (255 rows x 14 columns) and,
// with --show <seconds>, keeps the window on screen for a look.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/timer.h>

#include "grid/GfxColumnManager.h"
#include "grid/wx/GfxListCtrl.h"

namespace {

const char* const kHeaders[14] = {"Ch",    "Name",    "Tx Freq", "Tx Tone", "Invert", "Rx Freq", "Rx Tone",
                                  "Invert", "Scan",   "Selcall", "Band",    "Power",  "Monitor", "Scramble"};
const int kWidths[14] = {46, 150, 70, 70, 50, 70, 70, 50, 50, 70, 60, 60, 60, 80};

std::string CellText(int row, int id) {
    switch (id) {
        case 0: return std::to_string(row + 1);
        case 1: return "CHANNEL NAME " + std::to_string(row + 1);
        case 2:
        case 5: return "3" + std::to_string(10 + row % 27) + ".12500";
        case 3:
        case 6: return row % 3 ? "Off" : "012:100.0";
        case 4:
        case 7: return row % 5 ? "" : "Invert";
        case 8: return row % 2 ? "Add" : "Del";
        case 9: return "Table " + std::to_string(row % 8);
        case 10: return row % 2 ? "Wide" : "Narrow";
        case 11: return row % 2 ? "High" : "Low";
        default: return row % 4 ? "Off" : "On";
    }
}

class BenchFrame : public wxFrame {
public:
    BenchFrame() : wxFrame(nullptr, wxID_ANY, "Grid", wxPoint(0, 0), wxSize(1100, 800)) {
        list = new CGfxListCtrl(this, 1000, wxPoint(2, 2), GetClientSize() - wxSize(4, 4));
        list->SetSingleSelection(true);
        CGfxColumnManager* manager = list->CreateColumnManager();
        for (int id = 0; id < 14; ++id) {
            uint32_t flags = id == 0 ? GFXCOL_NOSORTMARK | GFXCOL_FIXEDWIDTH : GFXCOL_SORTABLE;
            manager->DefineColumn(id, kHeaders[id], nullptr, LVCFMT_CENTER, kWidths[id], flags);
        }
        manager->SetShownColumns({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
        list->SubclassHeader();
        list->ModifyExStyle(0, GFXLS_FULLROWBKGND | GFXLS_VERTGRID | GFXLS_HORZGRID);
        list->ApplyColumns();
        list->SetItemCount(255);
        for (int r = 0; r < 255; ++r) list->InsertItemEx(r, r + 1);
        list->SetRowHeight(20);
        m_bold = list->GetFont().Bold();
        list->SetCellInfoCallback([this](CGfxCellInfo* info) {
            if (info->m_nKind != GFXCELL_FORMAT) return false;
            if (info->m_nColumn == 5 || info->m_nColumn == 9) {
                info->m_dwFormat |= GFXCF_TEXTCOLOR;
                info->m_crText = zorvex::Rgb(0, 150, 150);
            } else {
                info->m_hFont = &m_bold;
                info->m_dwFormat |= GFXCF_FONT;
            }
            return true;
        });
        Bind(GFX_EVT_GETDISPINFO, [this](CGfxDispInfoEvent& event) {
            event.SetText(CellText(event.GetItem(), list->GetColumnId(event.GetSubItem())));
        });
    }
    CGfxListCtrl* list;

private:
    wxFont m_bold;
};

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

double MillisecondsSince(std::chrono::steady_clock::time_point start, int runs) {
    auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::milli>(elapsed).count() / runs;
}

}  // namespace

int main(int argc, char** argv) {
    int showSeconds = 0;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--show") == 0) showSeconds = std::atoi(argv[i + 1]);
    }
    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "cannot start wxWidgets (no display?)\n");
        return 2;
    }
    auto* frame = new BenchFrame;
    frame->Show();
    for (int i = 0; i < 20; ++i) wxTheApp->Yield();
    CGfxListCtrl* list = frame->list;
    list->SetFocus();
    list->GetModel().SetHasFocus(true);
    list->SetItemState(3, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list->GetModel().SetCurColumn(2);
    for (int i = 0; i < 20; ++i) wxTheApp->Yield();

    const int visible = std::min(255, list->GetModel().RowsPerPage() + 1);
    const int runs = 200;
    {
        wxBitmap bitmap(list->GetClientSize(), 24);
        wxMemoryDC dc(bitmap);
        const wxRect all(list->GetClientSize());
        list->PaintList(dc, all);
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < runs; ++i) list->PaintList(dc, all);
        std::printf("paint of %d visible rows x 14 columns into a bitmap: %.3f ms\n", visible,
                    MillisecondsSince(start, runs));
    }
    {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < runs; ++i) {
            list->Refresh(false);
            list->Update();
        }
        std::printf("full window repaint (refresh and update): %.3f ms\n", MillisecondsSince(start, runs));
    }
    {
        // What the platform alone costs: the same window painting one fill.
        auto* plain = new wxWindow(frame, wxID_ANY, list->GetPosition(), list->GetSize());
        plain->SetBackgroundStyle(wxBG_STYLE_PAINT);
        plain->Bind(wxEVT_PAINT, [plain](wxPaintEvent&) {
            wxPaintDC dc(plain);
            dc.SetBrush(*wxWHITE_BRUSH);
            dc.DrawRectangle(plain->GetClientSize());
        });
        list->Hide();
        for (int i = 0; i < 20; ++i) wxTheApp->Yield();
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < runs; ++i) {
            plain->Refresh(false);
            plain->Update();
        }
        std::printf("same-sized window painting one fill (platform cost): %.3f ms\n",
                    MillisecondsSince(start, runs));
        plain->Destroy();
        list->Show();
    }
    if (showSeconds > 0) {
        // On show, the selection stays visible whichever window has the focus.
        list->SetShowSelAlways(true);
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [](wxTimerEvent&) { wxTheApp->ExitMainLoop(); });
        timer.StartOnce(showSeconds * 1000);
        wxTheApp->OnRun();
    }
    frame->Destroy();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
