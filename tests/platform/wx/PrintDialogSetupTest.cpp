/*
 * Tests PrepareForPrintDialog against real GTK print settings. Each case builds wxPrintData for
 * the "Print to File" printer with a custom landscape paper, converts it to native data, writes
 * the case's format and URI straight into the GtkPrintSettings, runs the function, and then reads
 * the same settings object back.
 */
#include <gtest/gtest.h>

#include <wx/cmndata.h>
#include <wx/gtk/print.h>

#include <string>

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include "platform/wx/PrintDialogSetup.h"

using namespace zorvex;

namespace {

// A missing key reads as "(none)", so the expected values in the table can state that a setting is
// absent as a plain string.
std::string SettingOf(GtkPrintSettings* settings, const char* key) {
    const char* value = gtk_print_settings_get(settings, key);
    return value ? value : "(none)";
}

// The settings a printout to "Print to File" leaves, readied for the next
// print dialog: only the Postscript format goes, its file taking PDF's
// extension; every other format and file, the printer, the paper and the
// rest stay as they were.
TEST(PrintDialogSetup, OnlyThePostscriptFormatIsDroppedFromTheSettings) {
    // A null format or uri leaves that key unset before the call. This is how the "Postscript, no
    // file" and "no format" cases arise.
    struct Case {
        const char* what;
        const char* format;  // null: none
        const char* uri;     // null: none
        std::string expectedFormat;
        std::string expectedUri;
    } cases[] = {
        {"Postscript to a .ps file", "ps", "file:///tmp/table.ps", "(none)", "file:///tmp/table.pdf"},
        {"Postscript to a .PS file", "ps", "file:///tmp/TABLE.PS", "(none)", "file:///tmp/TABLE.pdf"},
        {"Postscript to a .Ps file", "ps", "file:///tmp/table.Ps", "(none)", "file:///tmp/table.pdf"},
        {"Postscript to a file without extension", "ps", "file:///tmp/print.ps/table", "(none)",
         "file:///tmp/print.ps/table"},
        {"Postscript, no file", "ps", nullptr, "(none)", "(none)"},
        {"PDF", "pdf", "file:///tmp/table.pdf", "pdf", "file:///tmp/table.pdf"},
        {"SVG", "svg", "file:///tmp/table.svg", "svg", "file:///tmp/table.svg"},
        {"no format", nullptr, "file:///tmp/table.ps", "(none)", "file:///tmp/table.ps"},
    };
    // Each case starts from fresh wxPrintData, so no setting carries over from an earlier case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxPrintData data;
        data.SetPrinterName("Print to File");
        data.SetPaperId(wxPAPER_NONE);
        data.SetPaperSize(wxSize(180, 200));
        data.SetOrientation(wxLANDSCAPE);
        data.ConvertToNative();
        // The test keeps this pointer across PrepareForPrintDialog(data), so it expects the
        // function to change this same settings object.
        GtkPrintSettings* settings = static_cast<wxGtkPrintNativeData*>(data.GetNativeData())->GetPrintConfig();
        ASSERT_NE(settings, nullptr);
        if (c.format) gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, c.format);
        if (c.uri) gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, c.uri);
        // A setting unrelated to format or file, used to check that the call leaves the rest
        // alone.
        gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_NUMBER_UP, "2");

        PrepareForPrintDialog(data);

        EXPECT_EQ(SettingOf(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT), c.expectedFormat);
        EXPECT_EQ(SettingOf(settings, GTK_PRINT_SETTINGS_OUTPUT_URI), c.expectedUri);
        EXPECT_EQ(SettingOf(settings, GTK_PRINT_SETTINGS_PRINTER), "Print to File");
        EXPECT_EQ(SettingOf(settings, GTK_PRINT_SETTINGS_NUMBER_UP), "2");
        EXPECT_EQ(gtk_print_settings_get_orientation(settings), GTK_PAGE_ORIENTATION_LANDSCAPE);
        // The returned paper size belongs to the caller, hence the free below; 180x200 comes from
        // SetPaperSize, which takes millimetres.
        GtkPaperSize* paper = gtk_print_settings_get_paper_size(settings);
        ASSERT_NE(paper, nullptr);
        EXPECT_TRUE(gtk_paper_size_is_custom(paper));
        EXPECT_NEAR(gtk_paper_size_get_width(paper, GTK_UNIT_MM), 180, 0.01);
        EXPECT_NEAR(gtk_paper_size_get_height(paper, GTK_UNIT_MM), 200, 0.01);
        gtk_paper_size_free(paper);
    }
}

}  // namespace
