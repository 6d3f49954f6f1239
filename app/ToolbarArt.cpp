/*
 * Draws the toolbar icons in code, one 16 by 15 picture per command id, instead of loading them.
 * ToolbarImage paints a magenta background on a memory bitmap, and DrawImage draws the shapes or
 * letters for the command. The result becomes an image whose magenta pixels are masked out, so any
 * pixel left unpainted is transparent. The helpers each set their own pen, brush or font, so
 * drawing order within a case decides which shape lies on top.
 */
#include "app/ToolbarArt.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include "resources/Commands.h"

namespace {

constexpr int kWidth = 16;
constexpr int kHeight = 15;

// A sheet of paper with a folded corner.
void DrawPage(wxDC& dc, int x, int y) {
    // The corner is cut at (7,0) to (10,3) to suggest a fold; the two lines below draw the fold's
    // crease.
    const wxPoint outline[] = {{x, y}, {x + 7, y}, {x + 10, y + 3}, {x + 10, y + 13}, {x, y + 13}};
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawPolygon(5, outline);
    dc.DrawLine(x + 7, y, x + 7, y + 3);
    dc.DrawLine(x + 7, y + 3, x + 10, y + 3);
}

void DrawArrow(wxDC& dc, int x1, int y, int x2, const wxColour& colour) {
    dc.SetPen(wxPen(colour, 2));
    dc.DrawLine(x1, y, x2, y);
    // dir points back toward the start, so the two head strokes open behind the tip. Example: from
    // 3 to 13 they run from x 13 to x 10.
    const int dir = x2 > x1 ? -1 : 1;
    dc.DrawLine(x2, y, x2 + 3 * dir, y - 3);
    dc.DrawLine(x2, y, x2 + 3 * dir, y + 3);
}

void DrawLetters(wxDC& dc, const wxString& text, const wxColour& colour) {
    wxFont font(wxFontInfo(7).Bold().Family(wxFONTFAMILY_SWISS));
    dc.SetFont(font);
    dc.SetTextForeground(colour);
    wxSize extent = dc.GetTextExtent(text);
    // Centred by integer division. Text wider or taller than the icon gets a negative offset and
    // is clipped at both edges.
    dc.DrawText(text, (kWidth - extent.x) / 2, (kHeight - extent.y) / 2);
}

void DrawImage(wxDC& dc, int command) {
    const wxColour blue(0, 0, 160), teal(0, 128, 128), red(176, 0, 0), yellow(240, 200, 64);
    switch (command) {
    case ID_FILE_NEW:
        DrawPage(dc, 3, 1);
        break;
    case ID_FILE_OPEN: {
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(wxBrush(yellow));
        dc.DrawRectangle(1, 4, 13, 9);
        dc.DrawRectangle(1, 2, 5, 3);
        break;
    }
    case ID_FILE_SAVE:
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(wxBrush(blue));
        dc.DrawRectangle(1, 1, 14, 13);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(4, 1, 8, 5);
        dc.SetBrush(*wxLIGHT_GREY_BRUSH);
        dc.DrawRectangle(4, 9, 8, 5);
        break;
    case ID_FILE_PRINT:
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(4, 1, 8, 6);
        dc.SetBrush(*wxLIGHT_GREY_BRUSH);
        dc.DrawRectangle(1, 6, 14, 6);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(4, 10, 8, 4);
        break;
    case ID_PROGRAMMING:
        // A radio with its antenna and a cable arrow.
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(wxBrush(wxColour(64, 64, 64)));
        dc.DrawRectangle(8, 4, 6, 10);
        dc.DrawLine(12, 0, 12, 4);
        DrawArrow(dc, 0, 9, 7, red);
        break;
    case ID_SELCALL_DATA:
        DrawLetters(dc, "5T", teal);
        break;
    case ID_RADIO_OPTIONS:
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxLIGHT_GREY_BRUSH);
        dc.DrawCircle(8, 7, 6);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawCircle(8, 7, 2);
        break;
    case ID_TX_TO_RX:
        DrawLetters(dc, "T", red);
        DrawArrow(dc, 3, 12, 13, blue);
        break;
    case ID_RX_TO_TX:
        DrawLetters(dc, "R", blue);
        DrawArrow(dc, 3, 12, 13, red);
        break;
    case ID_RX_AUTO_EDIT:
        DrawLetters(dc, "RA", blue);
        break;
    case ID_TX_AUTO_EDIT:
        DrawLetters(dc, "TA", red);
        break;
    case ID_APP_ABOUT:
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(wxBrush(wxColour(255, 255, 200)));
        dc.DrawEllipse(1, 1, 14, 13);
        DrawLetters(dc, "?", blue);
        break;
    case ID_MANUAL:
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(wxBrush(teal));
        dc.DrawRectangle(2, 1, 12, 13);
        dc.SetPen(*wxWHITE_PEN);
        dc.DrawLine(5, 4, 11, 4);
        dc.DrawLine(5, 7, 11, 7);
        break;
    default:
        // An unknown command draws nothing, so its icon is fully transparent.
        break;
    }
}

}  // namespace

wxBitmap ToolbarImage(int command) {
    wxImage image(kWidth, kHeight);
    image.InitAlpha();
    // Draw on a magenta key, then make the key transparent.
    wxBitmap bitmap(kWidth, kHeight, 24);
    {
        // The memory DC is scoped so it releases the bitmap before the bitmap is converted to an
        // image.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(wxColour(255, 0, 255)));
        dc.Clear();
        DrawImage(dc, command);
    }
    image = bitmap.ConvertToImage();
    // Every pure magenta pixel turns transparent, so the drawing colours above must avoid exactly
    // 255, 0, 255.
    image.SetMaskColour(255, 0, 255);
    return wxBitmap(image);
}
