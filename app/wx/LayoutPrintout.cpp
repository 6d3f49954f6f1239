#include "app/wx/LayoutPrintout.h"

#include <algorithm>
#include <cmath>

#include <wx/dc.h>

#include "platform/wx/PrintDialogSetup.h"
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

bool LayoutPrintout::OnPrintPage(int page) {
    wxDC* dc = GetDC();
    if (!dc || !HasPage(page)) return false;
    // 0.1 mm units; a preview draws the page smaller than the printer would.
    int ppiX = 0, ppiY = 0, pageWidth = 0, pageHeight = 0, dcWidth = 0, dcHeight = 0;
    GetPPIPrinter(&ppiX, &ppiY);
    GetPageSizePixels(&pageWidth, &pageHeight);
    dc->GetSize(&dcWidth, &dcHeight);
    const double fitX = pageWidth > 0 ? static_cast<double>(dcWidth) / pageWidth : 1.0;
    const double fitY = pageHeight > 0 ? static_cast<double>(dcHeight) / pageHeight : 1.0;
    dc->SetUserScale(ppiX / kUnitsPerInch * fitX, ppiY / kUnitsPerInch * fitY);
    dc->SetTextForeground(*wxBLACK);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    SetTextFont(*dc);
    // The layout's origin, moved in to the margins where it lies within them.
    const PrintInsets insets = MarginInsets();
    const int originX = ppiX > 0 ? static_cast<int>(std::lround(insets.left * kUnitsPerInch / ppiX)) : 0;
    const int originY = ppiY > 0 ? static_cast<int>(std::lround(insets.top * kUnitsPerInch / ppiY)) : 0;
    // y grows upwards in the layout and downwards on the DC.
    for (const PrintText& text : m_layout[static_cast<size_t>(page - 1)]) {
        dc->DrawText(TextToWx(text.text), originX + text.x, originY - text.y);
    }
    return true;
}

void PrintWithDialog(wxWindow* parent, wxPageSetupDialogData& pageSetup, PagePrintout& printout) {
    printout.SetPageMargins(MarginsOf(pageSetup));
    wxPrintDialogData dialogData(pageSetup.GetPrintData());
    dialogData.EnablePageNumbers(false);
    dialogData.EnableSelection(false);
    dialogData.EnablePrintToFile(false);
    wxPrinter printer(&dialogData);
    const PrintDialogSetup setup(dialogData.GetPrintData());
    // A cancelled dialog prints nothing; printer errors are the printing
    // system's to report.
    if (printer.Print(parent, &printout, true)) pageSetup.SetPrintData(printer.GetPrintDialogData().GetPrintData());
}

}  // namespace zorvex
