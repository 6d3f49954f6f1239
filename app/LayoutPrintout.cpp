#include "app/LayoutPrintout.h"

#include <wx/dc.h>

#include "platform/wx/WxText.h"

namespace zorvex {

namespace {

constexpr const char* kDocumentName = "Pc programmer";
// Text height in 0.1 mm: the lines are 5 mm apart and the narrowest column
// 15 mm wide.
constexpr double kTextHeight = 32;
constexpr double kUnitsPerInch = 254;

// A font whose lines are kTextHeight logical units high on `dc`.
void SetTextFont(wxDC& dc) {
    wxFont font(wxFontInfo(10).Family(wxFONTFAMILY_SWISS));
    dc.SetFont(font);
    const int height = dc.GetCharHeight();
    if (height <= 0) return;
    font.SetFractionalPointSize(10.0 * kTextHeight / height);
    dc.SetFont(font);
}

}  // namespace

LayoutPrintout::LayoutPrintout(PrintLayout layout) : wxPrintout(kDocumentName), m_layout(std::move(layout)) {}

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
    // y grows upwards in the layout and downwards on the DC.
    for (const PrintText& text : m_layout[static_cast<size_t>(page - 1)]) {
        dc->DrawText(TextToWx(text.text), text.x, -text.y);
    }
    return true;
}

void PrintWithDialog(wxWindow* parent, wxPrintData& printData, wxPrintout& printout) {
    wxPrintDialogData dialogData(printData);
    dialogData.EnablePageNumbers(false);
    dialogData.EnableSelection(false);
    dialogData.EnablePrintToFile(false);
    wxPrinter printer(&dialogData);
    // A cancelled dialog prints nothing; printer errors are the printing
    // system's to report.
    if (printer.Print(parent, &printout, true)) printData = printer.GetPrintDialogData().GetPrintData();
}

}  // namespace zorvex
