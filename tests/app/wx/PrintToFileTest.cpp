// Printing to a file: as a Linux user keeps a table (Ctrl+P, GTK's print
// dialog, "Print to File", read back with poppler's pdftotext), and through
// wx's PostScript output.
#include <gtest/gtest.h>
#include <stdio.h>

#include <wx/eventfilter.h>
#include <wx/generic/printps.h>
#include <wx/gtk/print.h>
#include <wx/paper.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "RunningShell.h"
#include "app/PrintLayout.h"
#include "app/wx/LayoutPrintout.h"
#include "grid/GfxDefs.h"
#include "grid/GridModel.h"
#include "grid/wx/GridPrintout.h"
#include "platform/wx/PagePrintout.h"
#include "resources/Commands.h"
#include "support/wx/GtkWindows.h"

#include <gtk/gtkunixprint.h>

using namespace zorvex;
using namespace zorvex::gui_test;
namespace fs = std::filesystem;

namespace {

struct PdfWord {
    double xMin, yMin, xMax, yMax;  // points from the page's top-left corner
    std::string text;
};

// What a shell command writes to its standard output.
std::string OutputOf(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
        pclose(pipe);
    }
    return output;
}

// The words of page `page` with their boxes.
std::vector<PdfWord> WordsOf(const fs::path& pdf, int page) {
    const std::string html = OutputOf("pdftotext -bbox -f " + std::to_string(page) + " -l " + std::to_string(page) +
                                      " '" + pdf.string() + "' - 2>/dev/null");
    static const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::vector<PdfWord> words;
    for (std::sregex_iterator at(html.begin(), html.end(), word), end; at != end; ++at) {
        words.push_back({std::stod((*at)[1]), std::stod((*at)[2]), std::stod((*at)[3]), std::stod((*at)[4]), (*at)[5]});
    }
    return words;
}

// The size of the document's first page in points, as pdfinfo reads it.
wxRealPoint PageSizeOf(const fs::path& pdf) {
    const std::string info = OutputOf("pdfinfo '" + pdf.string() + "' 2>/dev/null");
    static const std::regex size(R"re(Page size:\s+([0-9.]+) x ([0-9.]+) pts)re");
    std::smatch match;
    if (!std::regex_search(info, match, size)) return {};
    return {std::stod(match[1]), std::stod(match[2])};
}

int PageCountOf(const fs::path& pdf) {
    const std::string info = OutputOf("pdfinfo '" + pdf.string() + "' 2>/dev/null");
    static const std::regex pages(R"re(Pages:\s+([0-9]+))re");
    std::smatch match;
    return std::regex_search(info, match, pages) ? std::stoi(match[1]) : 0;
}

constexpr double kPointsPerMm = 72 / 25.4;

bool HasPoppler() { return std::system("pdftotext -v >/dev/null 2>&1") == 0; }

// A print dialog that has a printer selected (its Print button answers).
bool OnAPrinter(GtkWidget* dialog) {
    return gtk_print_unix_dialog_get_selected_printer(GTK_PRINT_UNIX_DIALOG(dialog)) != nullptr;
}

class PrintToFile : public RunningShellTest {
protected:
    void SetUp() override {
        UseOnlyThePrintToFileBackend();
        RunningShellTest::SetUp();
    }

    // Points the page setup's printer at "Print to File", writing `pdf` on
    // `paper` (wxPAPER_NONE: a paper of `size` millimetres).
    void PrintToPdf(const fs::path& pdf, wxPaperSize paper = wxPAPER_A4, wxSize size = {}) {
        wxPrintData& data = shell->PageSetup().GetPrintData();
        data.SetPaperId(paper);
        if (paper == wxPAPER_NONE) data.SetPaperSize(size);
        AimAtFile(pdf);
    }

    // The same on the page setup's own paper.
    void AimAtFile(const fs::path& pdf) {
        wxPrintData& data = shell->PageSetup().GetPrintData();
        data.SetPrinterName("Print to File");
        data.ConvertToNative();
        auto* native = static_cast<wxGtkPrintNativeData*>(data.GetNativeData());
        gtk_print_settings_set(native->GetPrintConfig(), "output-uri", ("file://" + pdf.string()).c_str());
        gtk_print_settings_set(native->GetPrintConfig(), "output-file-format", "pdf");
    }

    // Ctrl+P, `choose` (when given) and OK in GTK's print dialog, and the
    // PDF of `pages` pages written.
    ::testing::AssertionResult PrintFrequencyTable(const fs::path& pdf, int pages,
                                                   const std::function<void(GtkWidget*)>& choose = {}) {
        GtkWindowWatch watch("GtkPrintUnixDialog", &OnAPrinter, [&](GtkWidget* dialog) {
            if (choose) choose(dialog);
            RespondToGtkDialog(dialog, GTK_RESPONSE_OK);
        });
        PressKey('P', wxMOD_CONTROL);
        if (!YieldUntil([&] { return watch.Done(); }, 30)) return ::testing::AssertionFailure() << "no print dialog";
        // The file backend writes the file from the event loop.
        if (!YieldUntil([&] { return PageCountOf(pdf) == pages && !WordsOf(pdf, pages).empty(); }, 30))
            return ::testing::AssertionFailure() << "no PDF of " << pages << " pages: " << pdf;
        return ::testing::AssertionSuccess();
    }
};

// The table starts at the page setup's margins: nothing inside them, the
// first column and the title right at them.
TEST_F(PrintToFile, TheFrequencyTableKeepsToThePageSetupsMargins) {
    ASSERT_TRUE(HasPoppler()) << "pdftotext (poppler-utils) is missing: scripts/install-deps.sh";
    for (CChData& channel : Doc().m_aChannels) channel.m_strRxFreq = "301.01250";
    const fs::path pdf = fs::temp_directory_path() / "frequency-table.pdf";
    fs::remove(pdf);
    PrintToPdf(pdf);
    const PageMargins margins{15, 12, 6, 6};
    shell->PageSetup().SetMarginTopLeft(wxPoint(margins.left, margins.top));

    GtkWindowWatch watch("GtkPrintUnixDialog", &OnAPrinter, [&](GtkWidget* dialog) {
        CaptureRect(GtkWindowRect(dialog), "print-dialog-to-file");
        RespondToGtkDialog(dialog, GTK_RESPONSE_OK);
    });
    PressKey('P', wxMOD_CONTROL);
    ASSERT_TRUE(YieldUntil([&] { return watch.Done(); }));
    // The file backend writes the file from the event loop.
    ASSERT_TRUE(YieldUntil([&] { return WordsOf(pdf, 6).size() > 0; })) << pdf;

    const double left = margins.left * kPointsPerMm, top = margins.top * kPointsPerMm;
    const std::vector<PdfWord> words = WordsOf(pdf, 1);
    ASSERT_GT(words.size(), 100u);
    double minX = 1e9, minY = 1e9;
    std::string inside;
    for (const PdfWord& word : words) {
        // A glyph's box may start a hair before the text's position.
        if (word.xMin < left - 0.5 || word.yMin < top - 0.5) inside += " " + word.text;
        minX = std::min(minX, word.xMin);
        minY = std::min(minY, word.yMin);
    }
    EXPECT_EQ(inside, "") << "words inside the margins";
    EXPECT_LT(minX, left + kPointsPerMm) << "\"Channel\" and \"CH:\" start at the margin";
    EXPECT_LT(minY, top + kPointsPerMm) << "the title starts at the margin";
    EXPECT_EQ(words.front().text, "Frequency");

    if (const char* shots = getenv("ZORVEX_SCREENSHOTS")) {
        // Page 1 as an image, to look at.
        std::system(("pdftoppm -png -r 60 -f 1 -l 1 -singlefile '" + pdf.string() + "' '" + shots +
                     "/frequency-table-page1' 2>/dev/null")
                        .c_str());
    }
}

// How far the words of `pdf`'s pages keep from each edge of the paper, in
// millimetres, and the words themselves in page order.
struct PrintedPages {
    double left = 1e9, top = 1e9, right = 1e9, bottom = 1e9;
    std::vector<std::string> words;
};

PrintedPages Measure(const fs::path& pdf, int pages) {
    const wxRealPoint paper = PageSizeOf(pdf);
    PrintedPages printed;
    for (int page = 1; page <= pages; ++page) {
        for (const PdfWord& word : WordsOf(pdf, page)) {
            printed.left = std::min(printed.left, word.xMin / kPointsPerMm);
            printed.top = std::min(printed.top, word.yMin / kPointsPerMm);
            printed.right = std::min(printed.right, (paper.x - word.xMax) / kPointsPerMm);
            printed.bottom = std::min(printed.bottom, (paper.y - word.yMax) / kPointsPerMm);
            printed.words.push_back(word.text);
        }
    }
    return printed;
}

// The channel numbers of the "CH:" lines ("CH: 7" is two words).
std::vector<int> ChannelNumbers(const std::vector<std::string>& words) {
    std::vector<int> numbers;
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i].rfind("CH:", 0) != 0) continue;
        const std::string number =
            words[i].size() > 3 ? words[i].substr(3) : (i + 1 < words.size() ? words[i + 1] : "");
        numbers.push_back(std::atoi(number.c_str()));
    }
    return numbers;
}

enum class Printed { FrequencyTable, TunePrintout, Grid };

// Each printout, through GTK's print dialog to a PDF, on papers and margins
// that the layout at its own size overruns or not: every line is on the
// sheet, nothing lies inside any of the four margins, and the page is the
// paper's size.
TEST_F(PrintToFile, EveryPrintoutKeepsInsideAllFourMarginsOnAnyPaper) {
    ASSERT_TRUE(HasPoppler()) << "pdftotext (poppler-utils) is missing: scripts/install-deps.sh";
    for (size_t i = 0; i < Doc().m_aChannels.size(); ++i) {
        CChData& channel = Doc().m_aChannels[i];
        channel.m_strRxFreq = "301.01250";
        channel.m_strTxFreq = "300.50000";
        channel.m_strRxTone = "012:100.0";
        channel.m_strBand = i % 2 ? "Narrow" : "Wide";
    }
    GridModel grid;
    grid.InsertColumn(0, {0, LVCFMT_LEFT, 100, "Channel"});
    grid.InsertColumn(1, {1, LVCFMT_LEFT, 200, "Frequency"});
    for (int row = 0; row < 255; ++row) grid.InsertItemEx(row, row);
    grid.SetGetCellTextCallback([](int row, int position, intptr_t, std::string& text) {
        text = position == 0 ? "G" + std::to_string(row + 1) : "301.01250";
    });
    struct Case {
        const char* what;
        Printed printed;
        wxPaperSize paper;
        wxSize size;  // millimetres, for wxPAPER_NONE
        int margin;   // on all four sides, millimetres
        int pages;    // the grid's: as many as it lays out
    } cases[] = {
        {"table, A4, 6 mm", Printed::FrequencyTable, wxPAPER_A4, {}, 6, 6},
        {"table, A4, 15 mm", Printed::FrequencyTable, wxPAPER_A4, {}, 15, 6},
        {"table, Letter, 6 mm", Printed::FrequencyTable, wxPAPER_LETTER, {}, 6, 6},
        {"table, Letter, 15 mm", Printed::FrequencyTable, wxPAPER_LETTER, {}, 15, 6},
        {"table, custom 180 x 200 mm, 15 mm", Printed::FrequencyTable, wxPAPER_NONE, {180, 200}, 15, 6},
        {"tune, Letter, 15 mm", Printed::TunePrintout, wxPAPER_LETTER, {}, 15, 1},
        {"grid, custom 180 x 200 mm, 15 mm", Printed::Grid, wxPAPER_NONE, {180, 200}, 15, 0},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path pdf = fs::temp_directory_path() / ("margins-" + std::to_string(++round) + ".pdf");
        fs::remove(pdf);
        PrintToPdf(pdf, c.paper, c.size);
        shell->PageSetup().SetMarginTopLeft(wxPoint(c.margin, c.margin));
        shell->PageSetup().SetMarginBottomRight(wxPoint(c.margin, c.margin));

        GtkWindowWatch watch("GtkPrintUnixDialog", &OnAPrinter,
                             [&](GtkWidget* dialog) { RespondToGtkDialog(dialog, GTK_RESPONSE_OK); });
        std::unique_ptr<PagePrintout> printout;
        int pages = c.pages;
        switch (c.printed) {
        case Printed::FrequencyTable: PressKey('P', wxMOD_CONTROL); break;
        case Printed::TunePrintout: printout = std::make_unique<LayoutPrintout>(TunePrintLayout(Doc())); break;
        case Printed::Grid: printout = std::make_unique<GridPrintout>(grid, GFXPRINT_PAGENUMBER); break;
        }
        if (printout) PrintWithDialog(shell->MainFrame(), shell->PageSetup(), *printout);
        ASSERT_TRUE(YieldUntil([&] { return watch.Done(); }));
        if (c.printed == Printed::Grid) pages = GridPageCount(static_cast<GridPrintout&>(*printout).Job());
        ASSERT_GT(pages, 0);
        // The file backend writes the file from the event loop.
        ASSERT_TRUE(YieldUntil([&] { return PageCountOf(pdf) == pages && !WordsOf(pdf, pages).empty(); })) << pdf;

        const wxRealPoint paper = PageSizeOf(pdf);
        const wxSize tenths = c.paper == wxPAPER_NONE ? c.size * 10 : wxThePrintPaperDatabase->GetSize(c.paper);
        const wxRealPoint expected(tenths.x / 10.0, tenths.y / 10.0);
        EXPECT_NEAR(paper.x, expected.x * kPointsPerMm, 1);
        EXPECT_NEAR(paper.y, expected.y * kPointsPerMm, 1);
        const PrintedPages printed = Measure(pdf, pages);
        std::printf("%-36s margins left %.1f, top %.1f, right %.1f, bottom %.1f mm\n", c.what, printed.left,
                    printed.top, printed.right, printed.bottom);
        if (const char* shots = getenv("ZORVEX_SCREENSHOTS")) {
            std::system(("pdftoppm -png -r 40 -f 1 -l 1 -singlefile '" + pdf.string() + "' '" + shots + "/margins-" +
                         std::to_string(round) + "' 2>/dev/null")
                            .c_str());
        }
        // A glyph's box may reach a hair beyond the text's own box.
        constexpr double kHair = 0.2;
        EXPECT_GE(printed.left, c.margin - kHair);
        EXPECT_GE(printed.top, c.margin - kHair);
        EXPECT_GE(printed.right, c.margin - kHair);
        EXPECT_GE(printed.bottom, c.margin - kHair);
        if (c.printed == Printed::FrequencyTable) {
            const std::vector<int> channels = ChannelNumbers(printed.words);
            std::string missing;
            for (int channel = 1; channel <= 255; ++channel) {
                if (std::find(channels.begin(), channels.end(), channel) == channels.end())
                    missing += " " + std::to_string(channel);
            }
            EXPECT_EQ(missing, "") << "channels missing from the printout";
            EXPECT_EQ(channels.size(), 255u);
        }
        if (c.printed == Printed::TunePrintout) {
            EXPECT_EQ(std::count(printed.words.begin(), printed.words.end(), "BD"), 2);  // "RX BD", "TX BD"
        }
        if (c.printed == Printed::Grid) {
            EXPECT_EQ(std::count(printed.words.begin(), printed.words.end(), "G255"), 1);
        }
    }
}

// File > Print Setup, where the user makes a custom paper of `width` x
// `height` mm with `margins` (as "Manage Custom Sizes" makes one) and
// applies it.
::testing::AssertionResult SetUpCustomPaper(AppShell& shell, double width, double height, const PageMargins& margins) {
    GtkWindowWatch watch("GtkPageSetupUnixDialog", nullptr, [&](GtkWidget* dialog) {
        GtkPaperSize* paper = gtk_paper_size_new_custom("custom-test", "Test paper", width, height, GTK_UNIT_MM);
        GtkPageSetup* page = gtk_page_setup_new();
        gtk_page_setup_set_paper_size(page, paper);
        gtk_page_setup_set_left_margin(page, margins.left, GTK_UNIT_MM);
        gtk_page_setup_set_top_margin(page, margins.top, GTK_UNIT_MM);
        gtk_page_setup_set_right_margin(page, margins.right, GTK_UNIT_MM);
        gtk_page_setup_set_bottom_margin(page, margins.bottom, GTK_UNIT_MM);
        gtk_page_setup_unix_dialog_set_page_setup(GTK_PAGE_SETUP_UNIX_DIALOG(dialog), page);
        g_object_unref(page);
        gtk_paper_size_free(paper);
        CaptureRect(GtkWindowRect(dialog), "page-setup-custom-paper");
        RespondToGtkDialog(dialog, GTK_RESPONSE_OK);
    });
    wxCommandEvent printSetup(wxEVT_MENU, ID_FILE_PRINT_SETUP);
    shell.MainFrame()->GetEventHandler()->ProcessEvent(printSetup);
    if (!watch.Done()) return ::testing::AssertionFailure() << "no page setup dialog";
    return ::testing::AssertionSuccess();
}

// File > Print Setup cancelled: the paper its dialog opened on, in mm.
wxRealPoint PaperShownInPrintSetup(AppShell& shell) {
    wxRealPoint shown;
    GtkWindowWatch watch("GtkPageSetupUnixDialog", nullptr, [&](GtkWidget* dialog) {
        GtkPageSetup* page = gtk_page_setup_unix_dialog_get_page_setup(GTK_PAGE_SETUP_UNIX_DIALOG(dialog));
        shown = {gtk_page_setup_get_paper_width(page, GTK_UNIT_MM), gtk_page_setup_get_paper_height(page, GTK_UNIT_MM)};
        g_object_unref(page);
        RespondToGtkDialog(dialog, GTK_RESPONSE_CANCEL);
    });
    wxCommandEvent printSetup(wxEVT_MENU, ID_FILE_PRINT_SETUP);
    shell.MainFrame()->GetEventHandler()->ProcessEvent(printSetup);
    return shown;
}

// File > Print Setup with a custom paper made in GTK's page setup dialog,
// then Ctrl+P: the PDF's page is that paper, and the paper's own margins
// hold, also for a custom paper as large as A4.
TEST_F(PrintToFile, ACustomPaperFromPrintSetupPrintsOnItsOwnSizeWithinItsOwnMargins) {
    ASSERT_TRUE(HasPoppler()) << "pdftotext (poppler-utils) is missing: scripts/install-deps.sh";
    for (CChData& channel : Doc().m_aChannels) channel.m_strRxFreq = "301.01250";
    struct Case {
        const char* what;
        double width, height;  // millimetres
        PageMargins margins;
    } cases[] = {
        {"210 x 295 mm", 210, 295, {15, 12, 10, 14}},
        {"210 x 297 mm, as large as A4", 210, 297, {15, 15, 15, 15}},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path pdf = fs::temp_directory_path() / ("custom-paper-" + std::to_string(++round) + ".pdf");
        fs::remove(pdf);
        PrintToPdf(pdf);
        ASSERT_TRUE(SetUpCustomPaper(*shell, c.width, c.height, c.margins));
        EXPECT_EQ(MarginsOf(shell->PageSetup()), c.margins);

        AimAtFile(pdf);
        ASSERT_TRUE(PrintFrequencyTable(pdf, 6));
        const wxRealPoint paper = PageSizeOf(pdf);
        EXPECT_NEAR(paper.x, c.width * kPointsPerMm, 1);
        EXPECT_NEAR(paper.y, c.height * kPointsPerMm, 1);
        const PrintedPages printed = Measure(pdf, 6);
        std::printf("custom %-30s page %.1f x %.1f mm, margins left %.1f, top %.1f, right %.1f, bottom %.1f mm\n",
                    c.what, paper.x / kPointsPerMm, paper.y / kPointsPerMm, printed.left, printed.top, printed.right,
                    printed.bottom);
        EXPECT_NEAR(printed.left, c.margins.left, 0.5);
        EXPECT_NEAR(printed.top, c.margins.top, 0.5);
        EXPECT_GE(printed.right, c.margins.right - 0.2);
        EXPECT_GE(printed.bottom, c.margins.bottom - 0.2);
    }
}

std::string SizeText(const wxSize& size) { return std::to_string(size.x) + " x " + std::to_string(size.y); }

// A custom paper as GTK keeps those made with "Manage Custom Sizes", in the
// test's own configuration folder (run-test.sh gives each run a fresh one);
// false where the folder is not a scratch one.
bool AddGtkCustomPaper(const char* name, const wxSize& millimetres, int margin) {
    const char* config = getenv("XDG_CONFIG_HOME");
    const char* scratch = getenv("TMPDIR");
    if (!config || !scratch || std::string(config).rfind(scratch, 0) != 0) return false;
    const fs::path folder = fs::path(config) / "gtk-3.0";
    fs::create_directories(folder);
    std::ofstream papers(folder / "custom-papers");
    papers << "[Paper1]\nName=" << name << "\nDisplayName=" << name << "\nWidth=" << millimetres.x
           << "\nHeight=" << millimetres.y << "\nMarginTop=" << margin << "\nMarginBottom=" << margin
           << "\nMarginLeft=" << margin << "\nMarginRight=" << margin << "\n";
    return papers.good();
}

// Widgets of GTK type `type` inside `container`, depth first.
void CollectGtkChildren(GtkWidget* container, GType type, std::vector<GtkWidget*>& found) {
    if (G_TYPE_CHECK_INSTANCE_TYPE(container, type)) found.push_back(container);
    if (!GTK_IS_CONTAINER(container)) return;
    struct Search {
        GType type;
        std::vector<GtkWidget*>& found;
    } search{type, found};
    gtk_container_forall(
        GTK_CONTAINER(container),
        [](GtkWidget* child, gpointer data) {
            auto* s = static_cast<Search*>(data);
            CollectGtkChildren(child, s->type, s->found);
        },
        &search);
}

// Chooses the paper named `name` in the "Paper size" list of the print
// dialog's "Page Setup" tab (the list whose rows hold page setups); false
// when it is not listed.
bool ChoosePaperInPrintDialog(GtkWidget* dialog, const char* name) {
    std::vector<GtkWidget*> combos;
    CollectGtkChildren(dialog, GTK_TYPE_COMBO_BOX, combos);
    for (GtkWidget* combo : combos) {
        GtkTreeModel* rows = gtk_combo_box_get_model(GTK_COMBO_BOX(combo));
        if (!rows || gtk_tree_model_get_n_columns(rows) < 1 || gtk_tree_model_get_column_type(rows, 0) != G_TYPE_OBJECT)
            continue;
        GtkTreeIter iter{};
        for (bool more = gtk_tree_model_get_iter_first(rows, &iter); more;
             more = gtk_tree_model_iter_next(rows, &iter)) {
            GObject* page = nullptr;
            gtk_tree_model_get(rows, &iter, 0, &page, -1);
            if (!page) continue;  // a separator
            const bool isPage = GTK_IS_PAGE_SETUP(page);
            GtkPaperSize* paper = isPage ? gtk_page_setup_get_paper_size(GTK_PAGE_SETUP(page)) : nullptr;
            const bool wanted = paper && std::string(gtk_paper_size_get_display_name(paper)) == name;
            g_object_unref(page);
            if (!isPage) break;
            if (wanted) {
                gtk_combo_box_set_active_iter(GTK_COMBO_BOX(combo), &iter);
                return true;
            }
        }
    }
    return false;
}

// A custom paper of 180 x 200 mm, chosen in File > Print Setup or in the
// print dialog's own "Page Setup" tab, printed twice in a row with nothing
// changed in between: both pages are that paper, the page setup holds it in
// millimetres after each printout (its margins as they were), and Print
// Setup opens on it.
TEST_F(PrintToFile, ACustomPaperKeepsItsSizeFromOnePrintoutToTheNext) {
    ASSERT_TRUE(HasPoppler()) << "pdftotext (poppler-utils) is missing: scripts/install-deps.sh";
    for (CChData& channel : Doc().m_aChannels) channel.m_strRxFreq = "301.01250";
    const wxSize custom(180, 200);
    ASSERT_TRUE(AddGtkCustomPaper("Test paper", custom, 10)) << "run through tests/run-test.sh";
    enum class Road { PrintSetup, PrintDialogTab };
    for (const Road road : {Road::PrintSetup, Road::PrintDialogTab}) {
        SCOPED_TRACE(road == Road::PrintSetup ? "Print Setup" : "the print dialog's Page Setup tab");
        PrintToPdf(fs::temp_directory_path() / "unused.pdf");  // A4
        if (road == Road::PrintSetup) {
            ASSERT_TRUE(SetUpCustomPaper(*shell, custom.x, custom.y, {10, 10, 10, 10}));
        }
        const PageMargins margins = MarginsOf(shell->PageSetup());
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(round);
            const fs::path pdf = fs::temp_directory_path() / ("custom-again-" + std::to_string(round) + ".pdf");
            fs::remove(pdf);
            AimAtFile(pdf);
            bool chosen = true;
            std::function<void(GtkWidget*)> choose;
            if (road == Road::PrintDialogTab && round == 1)
                choose = [&](GtkWidget* dialog) { chosen = ChoosePaperInPrintDialog(dialog, "Test paper"); };
            ASSERT_TRUE(PrintFrequencyTable(pdf, 6, choose));
            ASSERT_TRUE(chosen) << "the custom paper is not listed in the print dialog";
            const wxRealPoint paper = PageSizeOf(pdf);
            EXPECT_NEAR(paper.x / kPointsPerMm, custom.x, 0.5);
            EXPECT_NEAR(paper.y / kPointsPerMm, custom.y, 0.5);
            const wxPrintData& data = shell->PageSetup().GetPrintData();
            EXPECT_EQ(data.GetPaperId(), wxPAPER_NONE);
            EXPECT_EQ(SizeText(data.GetPaperSize()), SizeText(custom));
            EXPECT_EQ(SizeText(shell->PageSetup().GetPaperSize()), SizeText(custom));
            EXPECT_EQ(MarginsOf(shell->PageSetup()), margins);
        }
        const wxRealPoint shown = PaperShownInPrintSetup(*shell);
        EXPECT_NEAR(shown.x, custom.x, 0.5);
        EXPECT_NEAR(shown.y, custom.y, 0.5);
    }
}

// The format of a file "Print to File" has finished writing ("pdf", "ps",
// "svg"), or "" while it is missing or unfinished.
std::string FinishedFormatOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto endsWith = [&](const char* tail) {
        return text.find(tail, text.size() > 64 ? text.size() - 64 : 0) != std::string::npos;
    };
    if (text.rfind("%PDF-", 0) == 0 && endsWith("%%EOF")) return "pdf";
    if (text.rfind("%!PS-Adobe", 0) == 0 && endsWith("%%EOF")) return "ps";
    if (text.rfind("<?xml", 0) == 0 && endsWith("</svg>")) return "svg";
    return "";
}

// Clicks the print dialog's output format `label` ("PDF", "Postscript",
// "SVG"); false when the dialog has no such choice or it did not take.
bool ChooseOutputFormat(GtkWidget* dialog, const std::string& label) {
    std::vector<GtkWidget*> radios;
    CollectGtkChildren(dialog, GTK_TYPE_RADIO_BUTTON, radios);
    for (GtkWidget* radio : radios) {
        const char* text = gtk_button_get_label(GTK_BUTTON(radio));
        if (!text || label != text) continue;
        gtk_button_clicked(GTK_BUTTON(radio));
        return gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(radio)) != 0;
    }
    return false;
}

// What a print dialog is on: its printer, output format and file, and the
// paper in millimetres.
struct DialogState {
    std::string printer, format, uri;
    wxRealPoint paper;
};

DialogState StateOf(GtkWidget* widget) {
    auto* dialog = GTK_PRINT_UNIX_DIALOG(widget);
    DialogState state;
    if (GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(dialog))
        state.printer = gtk_printer_get_name(printer);
    GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(dialog);
    const char* format = gtk_print_settings_get(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT);
    const char* uri = gtk_print_settings_get(settings, GTK_PRINT_SETTINGS_OUTPUT_URI);
    state.format = format ? format : "";
    state.uri = uri ? uri : "";
    g_object_unref(settings);
    GtkPageSetup* page = gtk_print_unix_dialog_get_page_setup(dialog);  // the dialog's
    state.paper = {gtk_page_setup_get_paper_width(page, GTK_UNIT_MM),
                   gtk_page_setup_get_paper_height(page, GTK_UNIT_MM)};
    return state;
}

// An output format chosen in the print dialog, printed to a file, then Ctrl+P
// again on the settings that printout left: the next dialog opens (GTK 3.24
// read freed memory building it after a Postscript printout) on "Print to
// File" and the same paper, its file named for the format it offers, and
// prints that format on that paper. After Postscript it offers PDF, in the
// folder and name the Postscript file had.
TEST_F(PrintToFile, TheNextPrintDialogOpensOnThePaperAndPrinterAfterAnyOutputFormat) {
    ASSERT_TRUE(HasPoppler()) << "pdftotext (poppler-utils) is missing: scripts/install-deps.sh";
    for (CChData& channel : Doc().m_aChannels) channel.m_strRxFreq = "301.01250";
    struct Case {
        const char* what;
        const char* choice;  // the dialog's label for the format
        std::string format;  // the first printout's
        std::string next;    // the one the next dialog is on
        wxPaperSize paper;
        wxSize size;  // millimetres, for wxPAPER_NONE
    } cases[] = {
        {"Postscript, custom 180 x 200 mm", "Postscript", "ps", "pdf", wxPAPER_NONE, {180, 200}},
        {"Postscript, Letter", "Postscript", "ps", "pdf", wxPAPER_LETTER, {}},
        {"SVG, A4", "SVG", "svg", "svg", wxPAPER_A4, {}},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path base = fs::temp_directory_path() / ("format-again-" + std::to_string(++round));
        auto fileOf = [&](const std::string& format) { return fs::path(base.string() + "." + format); };
        for (const char* format : {"pdf", "ps", "svg"}) fs::remove(fileOf(format));
        PrintToPdf(fileOf("pdf"), c.paper, c.size);
        const wxSize tenths = c.paper == wxPAPER_NONE ? c.size * 10 : wxThePrintPaperDatabase->GetSize(c.paper);
        const wxRealPoint paper(tenths.x / 10.0, tenths.y / 10.0);

        bool chosen = false;
        GtkWindowWatch first("GtkPrintUnixDialog", &OnAPrinter, [&](GtkWidget* dialog) {
            chosen = ChooseOutputFormat(dialog, c.choice);
            RespondToGtkDialog(dialog, GTK_RESPONSE_OK);
        });
        PressKey('P', wxMOD_CONTROL);
        ASSERT_TRUE(YieldUntil([&] { return first.Done(); })) << "no print dialog";
        ASSERT_TRUE(chosen) << "the dialog offers no " << c.choice;
        // The file backend writes the file from the event loop.
        ASSERT_TRUE(YieldUntil([&] { return FinishedFormatOf(fileOf(c.format)) == c.format; })) << fileOf(c.format);
        fs::remove(fileOf(c.format));

        DialogState shown;
        GtkWindowWatch next("GtkPrintUnixDialog", &OnAPrinter, [&](GtkWidget* dialog) {
            shown = StateOf(dialog);
            RespondToGtkDialog(dialog, GTK_RESPONSE_OK);
        });
        PressKey('P', wxMOD_CONTROL);
        ASSERT_TRUE(YieldUntil([&] { return next.Done(); })) << "no second print dialog";
        EXPECT_EQ(shown.printer, "Print to File");
        EXPECT_EQ(shown.format, c.next);
        EXPECT_EQ(shown.uri, "file://" + fileOf(c.next).string());
        EXPECT_NEAR(shown.paper.x, paper.x, 0.5);
        EXPECT_NEAR(shown.paper.y, paper.y, 0.5);
        ASSERT_TRUE(YieldUntil([&] { return FinishedFormatOf(fileOf(c.next)) == c.next; })) << fileOf(c.next);
        if (c.next == "pdf") {
            const wxRealPoint printed = PageSizeOf(fileOf(c.next));
            EXPECT_NEAR(printed.x / kPointsPerMm, paper.x, 0.5);
            EXPECT_NEAR(printed.y / kPointsPerMm, paper.y, 0.5);
        }
        const wxPrintData& kept = shell->PageSetup().GetPrintData();
        EXPECT_EQ(kept.GetPrinterName(), "Print to File");
        EXPECT_EQ(kept.GetPaperId(), c.paper);
        if (c.paper == wxPAPER_NONE) {
            EXPECT_EQ(SizeText(kept.GetPaperSize()), SizeText(c.size));
        }
    }
}

// A printout that gives the program `command` while its first page is
// drawn, as a user would while the printout is still being made.
class CommandingPrintout : public LayoutPrintout {
public:
    CommandingPrintout(PrintLayout layout, std::function<void()> command)
        : LayoutPrintout(std::move(layout)), m_command(std::move(command)) {}

    bool OnPrintPage(int page) override {
        if (page == 1 && m_command) std::exchange(m_command, nullptr)();
        return LayoutPrintout::OnPrintPage(page);
    }

private:
    std::function<void()> m_command;
};

// What GLib reports as critical (its failed checks) while it lives.
class GLibCriticals {
public:
    GLibCriticals() : m_previous(g_log_set_default_handler(&Record, this)) {}
    ~GLibCriticals() { g_log_set_default_handler(m_previous, nullptr); }
    GLibCriticals(const GLibCriticals&) = delete;
    GLibCriticals& operator=(const GLibCriticals&) = delete;

    const std::string& Messages() const { return m_messages; }

private:
    static void Record(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer self) {
        auto* criticals = static_cast<GLibCriticals*>(self);
        if (level & G_LOG_LEVEL_CRITICAL)
            criticals->m_messages += std::string(domain ? domain : "") + ": " + message + "\n";
        else criticals->m_previous(domain, level, message, nullptr);
    }

    GLogFunc m_previous;
    std::string m_messages;
};

// Counts the commands `id` the program is given while it lives.
class CommandCounter : public wxEventFilter {
public:
    explicit CommandCounter(int id) : m_id(id) { wxEvtHandler::AddFilter(this); }
    ~CommandCounter() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() == wxEVT_MENU && event.GetId() == m_id) ++count;
        return Event_Skip;
    }

    int count = 0;

private:
    int m_id;
};

// A print command, from whichever road, or Print Setup, given while a
// printout is being made (after its print dialog closed) does nothing: no
// dialog opens over the running printout, GLib reports nothing, and the
// printout is whole; a print command afterwards prints again.
TEST_F(PrintToFile, ACommandGivenWhileAPrintoutIsMadeDoesNothing) {
    ASSERT_TRUE(HasPoppler()) << "pdftotext (poppler-utils) is missing: scripts/install-deps.sh";
    for (CChData& channel : Doc().m_aChannels) channel.m_strRxFreq = "301.01250";
    auto sendCommand = [&](int id) {
        wxCommandEvent command(wxEVT_MENU, id);
        shell->MainFrame()->GetEventHandler()->ProcessEvent(command);
    };
    struct Case {
        const char* what;
        int id;
        const char* dialog;  // the GTK window the command would open
        std::function<void()> give;
    } cases[] = {
        {"Ctrl+P", ID_FILE_PRINT, "GtkPrintUnixDialog", [] { PressKey('P', wxMOD_CONTROL); }},
        {"File > Print, toolbar Print", ID_FILE_PRINT, "GtkPrintUnixDialog", [&] { sendCommand(ID_FILE_PRINT); }},
        {"Tuner Print", ID_TUNER_PRINT, "GtkPrintUnixDialog", [&] { sendCommand(ID_TUNER_PRINT); }},
        {"Print Setup", ID_FILE_PRINT_SETUP, "GtkPageSetupUnixDialog", [&] { sendCommand(ID_FILE_PRINT_SETUP); }},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path pdf = fs::temp_directory_path() / ("while-printing-" + std::to_string(++round) + ".pdf");
        fs::remove(pdf);
        PrintToPdf(pdf);
        const GLibCriticals criticals;
        const CommandCounter given(c.id);
        bool opened = false;
        CommandingPrintout printout(FrequencyTableLayout(Doc()), [&] {
            // Answered should it open, so that the old fault shows as a
            // failure rather than a test that waits for ever.
            GtkWindowWatch second(c.dialog, nullptr, [&](GtkWidget* dialog) {
                opened = true;
                RespondToGtkDialog(dialog, GTK_RESPONSE_CANCEL);
            });
            c.give();
            YieldUntil([&] { return given.count > 0 && (second.Done() || !FindGtkWindow(c.dialog)); });
            // Whatever the command was to do is done: had it opened its
            // window, `second` would have answered it by now.
            gui_test::Settle();
        });
        GtkWindowWatch first("GtkPrintUnixDialog", &OnAPrinter,
                             [&](GtkWidget* dialog) { RespondToGtkDialog(dialog, GTK_RESPONSE_OK); });
        PrintWithDialog(shell->MainFrame(), shell->PageSetup(), printout);
        ASSERT_TRUE(first.Done());
        ASSERT_TRUE(YieldUntil([&] { return PageCountOf(pdf) == 6 && !WordsOf(pdf, 6).empty(); })) << pdf;
        EXPECT_EQ(given.count, 1) << "the command did not reach the program";
        EXPECT_FALSE(opened) << c.dialog << " opened while the printout was made";
        EXPECT_EQ(criticals.Messages(), "");
    }
    // Once the printout is over, Ctrl+P prints again.
    const fs::path pdf = fs::temp_directory_path() / "after-printing.pdf";
    fs::remove(pdf);
    AimAtFile(pdf);
    EXPECT_TRUE(PrintFrequencyTable(pdf, 6));
}

// `layout` printed through wx's PostScript output on A4, with the
// printout's default margins.
std::string PrintedPostScript(const PrintLayout& layout, const fs::path& file) {
    wxPrintData data;
    data.SetPrintMode(wxPRINT_MODE_FILE);
    data.SetFilename(file.string());
    data.SetPaperId(wxPAPER_A4);
    wxPrintDialogData dialogData(data);
    dialogData.SetFromPage(1);
    dialogData.SetToPage(99);  // all the printout has
    wxPostScriptPrinter printer(&dialogData);
    LayoutPrintout printout(layout);
    if (!printer.Print(nullptr, &printout, false)) return "";
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(PrintToPostScript, TheFrequencyTableHasItsTextsOnItsPages) {
    CZorvexDoc doc;
    for (auto& channel : doc.m_aChannels) channel.m_strRxFreq.clear();
    for (int i = 0; i < 47; ++i) {
        CChData& channel = doc.m_aChannels[static_cast<size_t>(i + 2)];
        channel.m_strRxFreq = "30" + std::to_string(i % 10) + ".01250";
        channel.m_strTxFreq = "300.50000";
        channel.m_strRxTone = "012:100.0";
        channel.m_strBand = "Wide";
    }
    const fs::path file = fs::temp_directory_path() / "table.ps";
    const std::string postscript = PrintedPostScript(FrequencyTableLayout(doc), file);
    size_t pageCount = 0;
    for (size_t at = postscript.find("%%Page:"); at != std::string::npos; at = postscript.find("%%Page:", at + 1)) {
        ++pageCount;
    }
    EXPECT_EQ(pageCount, 2u);  // 46 lines, then the 47th alone
    for (const char* text : {"( Frequency Table )", "(Rx-Invert)", "(N/W)", "(CH: 3)", "(CH:48)", "(CH:49)",
                             "(301.01250)", "(012:100.0)"}) {
        EXPECT_NE(postscript.find(text), std::string::npos) << text;
    }
    EXPECT_GT(postscript.find("(CH:49)"), postscript.rfind("%%Page:"));  // on the second page
    if (const char* shots = getenv("ZORVEX_SCREENSHOTS"))
        fs::copy_file(file, fs::path(shots) / "frequency-table.ps", fs::copy_options::overwrite_existing);
}

// Where wx's PostScript output puts each text: x from the left edge and the
// baseline from the bottom edge, in points.
std::vector<std::pair<double, double>> TextPositions(const std::string& postscript) {
    static const std::regex text(R"re(([0-9.]+) ([0-9.]+) moveto\n\()re");
    std::vector<std::pair<double, double>> positions;
    for (std::sregex_iterator at(postscript.begin(), postscript.end(), text), end; at != end; ++at) {
        positions.emplace_back(std::stod((*at)[1]), std::stod((*at)[2]));
    }
    return positions;
}

// Both printouts, with the default margins, on a device that reports the
// whole sheet printable: the layout's left column starts at the margin and
// the top line is below it.
TEST(PrintToPostScript, BothPrintoutsStartAtTheDefaultMargins) {
    CZorvexDoc doc;
    for (CChData& channel : doc.m_aChannels) channel.m_strRxFreq = "301.01250";
    constexpr double kA4Height = 841.89;
    const double margin = kDefaultPageMargins.left * kPointsPerMm;
    for (const auto& [name, layout] :
         {std::pair{"frequency", FrequencyTableLayout(doc)}, std::pair{"tune", TunePrintLayout(doc)}}) {
        SCOPED_TRACE(name);
        const std::string postscript =
            PrintedPostScript(layout, fs::temp_directory_path() / (std::string(name) + ".ps"));
        const auto positions = TextPositions(postscript.substr(0, postscript.find("%%Page: 2")));
        ASSERT_FALSE(positions.empty());
        double minX = 1e9, topBaseline = 0;
        for (const auto& [x, y] : positions) {
            minX = std::min(minX, x);
            topBaseline = std::max(topBaseline, y);
        }
        EXPECT_NEAR(minX, margin, 0.1);
        EXPECT_LT(topBaseline, kA4Height - margin - 1);
    }
}

}  // namespace
