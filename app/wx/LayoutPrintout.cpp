#include "app/wx/LayoutPrintout.h"

#include <algorithm>

#include <wx/dc.h>

#include "platform/wx/PageSetupDialog.h"
#include "platform/wx/PrintDialogSetup.h"
#include "platform/wx/PrintSession.h"
#include "platform/wx/WxText.h"

namespace zorvex {

namespace {

constexpr const char* kDocumentName = "Pc programmer";
// The text's size in 0.1 mm: the lines are 5 mm apart, and the widest
// header must stay clear of the next column 15 mm on.
constexpr double kTextHeight = 32;
constexpr const char* kWidestHeader = "Rx-Invert";
constexpr double kWidestHeaderWidth = 135;
constexpr double kUnitsPerInch = 254;

// A font that keeps to those sizes on `dc`, measured there, since printer
// and preview fonts scale differently.
void SetTextFont(wxDC& dc) {
    constexpr double kTrialPoints = 10;
    wxFont font(wxFontInfo(kTrialPoints).Family(wxFONTFAMILY_SWISS));
    dc.SetFont(font);
    const int height = dc.GetCharHeight();
    const int width = dc.GetTextExtent(kWidestHeader).x;
    if (height <= 0 || width <= 0) return;
    font.SetFractionalPointSize(kTrialPoints * std::min(kTextHeight / height, kWidestHeaderWidth / width));
    dc.SetFont(font);
}

}  // namespace

LayoutPrintout::LayoutPrintout(PrintLayout layout) : PagePrintout(kDocumentName), m_layout(std::move(layout)) {}

bool LayoutPrintout::HasPage(int page) { return page >= 1 && page <= static_cast<int>(m_layout.size()); }

void LayoutPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
    *minPage = *pageFrom = 1;
    *maxPage = *pageTo = static_cast<int>(m_layout.size());
}

void LayoutPrintout::OnBeginPrinting() {
    PagePrintout::OnBeginPrinting();
    m_extent.reset();
}

bool LayoutPrintout::OnPrintPage(int page) {
    wxDC* dc = GetDC();
    if (!dc || !HasPage(page)) return false;
    // 0.1 mm units; a preview draws the page smaller than the printer would.
    int ppiX = 0, ppiY = 0, pageWidth = 0, pageHeight = 0, dcWidth = 0, dcHeight = 0;
    GetPPIPrinter(&ppiX, &ppiY);
    GetPageSizePixels(&pageWidth, &pageHeight);
    dc->GetSize(&dcWidth, &dcHeight);
    if (ppiX <= 0 || ppiY <= 0) ppiX = ppiY = 72;
    const double fitX = pageWidth > 0 ? static_cast<double>(dcWidth) / pageWidth : 1.0;
    const double fitY = pageHeight > 0 ? static_cast<double>(dcHeight) / pageHeight : 1.0;
    const double scaleX = ppiX / kUnitsPerInch * fitX, scaleY = ppiY / kUnitsPerInch * fitY;
    dc->SetUserScale(scaleX, scaleY);
    dc->SetTextForeground(*wxBLACK);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    SetTextFont(*dc);
    if (!m_extent) m_extent = Extent(*dc);

    // The box within all four margins, in 0.1 mm from the printable area's
    // corner; the whole printout takes one scale, so every page alike.
    const PrintInsets insets = MarginInsets();
    const PrintBox box{insets.left * kUnitsPerInch / ppiX, insets.top * kUnitsPerInch / ppiY,
                       (pageWidth - insets.right) * kUnitsPerInch / ppiX,
                       (pageHeight - insets.bottom) * kUnitsPerInch / ppiY};
    const PrintFit fit = FitIntoBox(*m_extent, box);
    if (fit.scale <= 0) return true;
    DrawFitted(*dc, fit, [&] {
        SetTextFont(*dc);
        // y grows upwards in the layout and downwards on the DC.
        for (const PrintText& text : m_layout[static_cast<size_t>(page - 1)]) {
            dc->DrawText(TextToWx(text.text), text.x, -text.y);
        }
    });
    return true;
}

PrintBox LayoutPrintout::Extent(wxDC& dc) const {
    // The layout's origin belongs to it: a printout starts at the box's corner.
    PrintBox extent;
    for (const PrintPage& page : m_layout) {
        for (const PrintText& text : page) {
            const wxSize size = dc.GetTextExtent(TextToWx(text.text));
            Extend(extent, {static_cast<double>(text.x), static_cast<double>(-text.y),
                            static_cast<double>(text.x + size.x), static_cast<double>(-text.y + size.y)});
        }
    }
    return extent;
}

void PrintWithDialog(wxWindow* parent, wxPageSetupDialogData& pageSetup, PagePrintout& printout) {
    // A print command given while a printout is made does nothing.
    const PrintSession session;
    if (!session.Started()) return;
    printout.SetPageMargins(MarginsOf(pageSetup));
    wxPrintDialogData dialogData(pageSetup.GetPrintData());
    dialogData.EnablePageNumbers(false);
    dialogData.EnableSelection(false);
    dialogData.EnablePrintToFile(false);
    PrepareForPrintDialog(dialogData.GetPrintData());
    wxPrinter printer(&dialogData);
    const PrintDialogSetup setup(dialogData.GetPrintData());
    // A cancelled dialog prints nothing; printer errors are the printing
    // system's to report.
    if (printer.Print(parent, &printout, true)) TakePrintData(pageSetup, printer.GetPrintDialogData().GetPrintData());
}

}  // namespace zorvex
