// Times full repaints of the channel grid's shape (14 columns, 255 rows, the
// visible page) on screen and into a bitmap, and what the platform alone
// costs for a repaint; with --show <seconds> it keeps the window on screen
// for a look, with --screenshot <file.png> it saves what the screen shows.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/timer.h>

#include "grid/GfxColumnManager.h"
#include "grid/wx/GfxHeaderCtrl.h"
#include "grid/wx/GfxListCtrl.h"

namespace {

// Header texts and starting pixel widths of the 14 columns, both indexed by column id.
const char* const kHeaders[14] = {"Ch",     "Name", "Tx Freq", "Tx Tone", "Invert", "Rx Freq", "Rx Tone",
                                  "Invert", "Scan", "Selcall", "Band",    "Power",  "Monitor", "Scramble"};
const int kWidths[14] = {46, 150, 70, 70, 50, 70, 70, 50, 50, 70, 60, 60, 60, 80};

// Made-up cell text for a row and column id; the modulos vary values from row to row, for example
// row 29, column 2 gives 10 + 29 % 27 = 12, so "312.12500".
std::string CellText(int row, int id) {
    switch (id) {
    case 0: return std::to_string(row + 1);
    case 1: return "CHANNEL NAME " + std::to_string(row + 1);
    case 2:
    case 5: return "3" + std::to_string(10 + row % 27) + ".12500";
    case 3:
    case 6: return row % 3 ? "Off" : "012:100.0";
    case 4:
    // The two Invert columns stay empty in four rows out of five.
    case 7: return row % 5 ? "" : "Invert";
    case 8: return row % 2 ? "Add" : "Del";
    case 9: return "Table " + std::to_string(row % 8);
    case 10: return row % 2 ? "Wide" : "Narrow";
    case 11: return row % 2 ? "High" : "Low";
    default: return row % 4 ? "Off" : "On";
    }
}

// A frame whose list is set up like the channel grid: column 0 has a fixed width and no sort mark,
// the others are sortable, all 255 rows are inserted with item data row + 1, and rows are 20
// pixels high.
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
        // A member because the callback stores its address in each cell info, so the font has to
        // outlive every paint of the list.
        m_bold = list->GetFont().Bold();
        // Only format requests are answered: columns 5 and 9 get a teal text colour and every
        // other column the bold font; other kinds return false untouched.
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
        // Texts are produced on demand, and the subitem is mapped to its column id so each text
        // follows its column wherever it is shown.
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
    // Nothing to set up here; main builds the frame itself after CallOnInit.
    bool OnInit() override { return true; }
};

// Milliseconds per call of `work`, timed over `runs` calls.
template <typename Work>
double TimePerRun(int runs, Work&& work) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) work();
    auto elapsed = std::chrono::steady_clock::now() - start;
    // Averaging over runs gives per-call figures, for example 40 calls in 120 ms give 3 ms.
    return std::chrono::duration<double, std::milli>(elapsed).count() / runs;
}

// Timings of all batches; Min, Max and Median need at least one value.
struct Figures {
    std::vector<double> values;
    double Min() const { return *std::min_element(values.begin(), values.end()); }
    double Max() const { return *std::max_element(values.begin(), values.end()); }
    double Median() const {
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        // The upper middle of a sorted copy: of 9 batches, index 4, the fifth.
        return sorted[sorted.size() / 2];
    }
    void Print(const char* what) const {
        std::printf("%-52s min %6.3f  median %6.3f  max %6.3f ms\n", what, Min(), Median(), Max());
    }
};

// A window of the list's size whose paint is only `paint`: what the
// platform alone costs for one repaint.
template <typename Paint>
double PlatformRepaint(wxWindow* frame, CGfxListCtrl* list, int runs, Paint paint) {
    // The plain window takes the list's place and size while the list is hidden, so the same
    // pixels are exposed and repainted.
    auto* plain = new wxWindow(frame, wxID_ANY, list->GetPosition(), list->GetSize());
    plain->SetBackgroundStyle(wxBG_STYLE_PAINT);
    // paint is captured by reference; the window is destroyed before this function returns, so the
    // reference never outlives it.
    plain->Bind(wxEVT_PAINT, [plain, &paint](wxPaintEvent&) {
        wxPaintDC dc(plain);
        paint(dc, plain->GetClientSize());
    });
    list->Hide();
    // Yielding lets the hide, show and first paints reach the display before timing starts.
    for (int i = 0; i < 20; ++i) wxTheApp->Yield();
    double ms = TimePerRun(runs, [plain] {
        plain->Refresh(false);
        plain->Update();
    });
    plain->Destroy();
    list->Show();
    for (int i = 0; i < 20; ++i) wxTheApp->Yield();
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    int showSeconds = 0;
    const char* screenshot = nullptr;
    // Each option reads the argument after it, so an option given as the last argument is ignored.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--show") == 0) showSeconds = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--screenshot") == 0) screenshot = argv[i + 1];
    }
    // The app instance has to exist before wxEntryStart; the PNG handler is needed to save the
    // screenshot.
    wxApp::SetInstance(new BenchApp);
    wxImage::AddHandler(new wxPNGHandler);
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
    // Row 3 selected and focused and column 2 current, so the timed repaints include selection and
    // focus drawing.
    list->SetItemState(3, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list->GetModel().SetCurColumn(2);
    for (int i = 0; i < 20; ++i) wxTheApp->Yield();

    // Rows per page plus one covers a partly shown last row, capped at the 255 rows there are.
    const int visible = std::min(255, list->GetModel().RowsPerPage() + 1);
    const wxSize client = list->GetClientSize();
    std::printf("channel grid: 14 columns, 255 rows, %d visible, %d x %d pixels\n", visible, client.x, client.y);

    // The same paint both ways, batch by batch in turn so that the load of
    // the machine weighs on both alike: the whole list (rows and header)
    // into a bitmap, and the window repainted on screen.
    const int batches = 9;
    const int runs = 40;
    wxBitmap bitmap(client, 24);
    wxMemoryDC memory(bitmap);
    CGfxHeaderCtrl* header = list->GetHeaderCtrl();
    auto intoBitmap = [&] {
        list->PaintList(memory, wxRect(client));
        header->PaintItems(memory);
    };
    auto onScreen = [&] {
        list->Refresh(false);
        list->Update();
    };
    // One untimed paint each way first, so first-paint costs stay out of the figures.
    intoBitmap();
    onScreen();
    Figures bitmapFigures, screenFigures, ratios;
    for (int batch = 0; batch < batches; ++batch) {
        double b = TimePerRun(runs, intoBitmap);
        double s = TimePerRun(runs, onScreen);
        bitmapFigures.values.push_back(b);
        screenFigures.values.push_back(s);
        // The ratio is taken within each batch, so both timings in it share that moment's machine
        // load.
        ratios.values.push_back(s / b);
    }
    // The bitmap is deselected from the memory device context once the timed loops are done.
    memory.SelectObject(wxNullBitmap);
    bitmapFigures.Print("paint into a bitmap (rows and header):");
    screenFigures.Print("full repaint on screen (refresh and update):");
    std::printf("%-52s min %6.2f  median %6.2f  max %6.2f\n", "on screen / into a bitmap, per batch:", ratios.Min(),
                ratios.Median(), ratios.Max());
    // Goals are judged on medians: at most 5 ms on screen, and at most 1.5 times the bitmap paint.
    std::printf("goals: on screen <= 5 ms: %s; <= 1.5 x the bitmap paint: %s\n",
                screenFigures.Median() <= 5.0 ? "met" : "NOT met", ratios.Median() <= 1.5 ? "met" : "NOT met");

    const int platformRuns = 100;
    std::printf("%-52s %6.3f ms\n", "platform: same-sized window painting one fill:",
                PlatformRepaint(frame, list, platformRuns, [](wxDC& dc, wxSize size) {
                    dc.SetBrush(*wxWHITE_BRUSH);
                    dc.DrawRectangle(size);
                }));
    // A snapshot of the list painted once; it is the source of the copy-only platform figure
    // below.
    wxBitmap picture(client, 24);
    {
        wxMemoryDC dc(picture);
        list->PaintList(dc, wxRect(client));
    }
    wxMemoryDC source(picture);
    std::printf("%-52s %6.3f ms\n", "platform: same-sized window copying one bitmap:",
                PlatformRepaint(frame, list, platformRuns,
                                [&source](wxDC& dc, wxSize size) { dc.Blit(0, 0, size.x, size.y, &source, 0, 0); }));
    source.SelectObject(wxNullBitmap);

    if (screenshot) {
        // What the display shows of the list, read back from the screen.
        list->Refresh(false);
        list->Update();
        wxScreenDC screen;
        wxBitmap shot(list->GetSize(), 24);
        wxMemoryDC dc(shot);
        const wxPoint origin = list->GetScreenPosition();
        dc.Blit(0, 0, shot.GetWidth(), shot.GetHeight(), &screen, origin.x, origin.y);
        // Deselected before saving, so the memory device context no longer holds the bitmap.
        dc.SelectObject(wxNullBitmap);
        shot.SaveFile(screenshot, wxBITMAP_TYPE_PNG);
    }
    if (showSeconds > 0) {
        // On show, the selection stays visible whichever window has the focus.
        list->SetShowSelAlways(true);
        // The one-shot timer ends the main loop after showSeconds seconds.
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [](wxTimerEvent&) { wxTheApp->ExitMainLoop(); });
        timer.StartOnce(showSeconds * 1000);
        wxTheApp->OnRun();
    }
    // The frame is destroyed before OnExit and wxEntryCleanup shut wxWidgets down.
    frame->Destroy();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
