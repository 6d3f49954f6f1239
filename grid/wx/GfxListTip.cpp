/*
 * A popup tip window that belongs to a list window. Create makes it hidden and routes its mouse
 * and key input to OnMouse and OnKey. Show turns a cell given in list client coordinates into
 * screen coordinates, measures the text in the list's font, and stores the two rectangles
 * ComputeListTip returns. Input the tip receives hides it and is queued to the list as a copy,
 * with mouse positions moved into the list's client coordinates.
 */
#include "grid/wx/GfxListTip.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

#include "grid/wx/GridText.h"

bool CGfxListTip::Create(wxWindow* list) {
    m_pListWnd = list;
    if (!wxPopupWindow::Create(list, wxBORDER_SIMPLE)) return false;
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK));
    Bind(wxEVT_LEFT_DOWN, &CGfxListTip::OnMouse, this);
    Bind(wxEVT_LEFT_DCLICK, &CGfxListTip::OnMouse, this);
    Bind(wxEVT_RIGHT_DOWN, &CGfxListTip::OnMouse, this);
    Bind(wxEVT_MIDDLE_DOWN, &CGfxListTip::OnMouse, this);
    Bind(wxEVT_MOTION, &CGfxListTip::OnMouse, this);
    Bind(wxEVT_KEY_DOWN, &CGfxListTip::OnKey, this);
    wxPopupWindow::Show(false);
    return true;
}

void CGfxListTip::Show(const zorvex::GridRect& rect, const std::string& text, int offset) {
    // Nothing happens when the window was never created, the cell or text is empty, the tip is
    // already shown, or no window of the program has the focus.
    if (!GetHandle() || !m_pListWnd || rect.IsEmpty() || text.empty() || IsShown() || !wxWindow::FindFocus()) {
        return;
    }
    const wxPoint screen = m_pListWnd->ClientToScreen(wxPoint(rect.left, rect.top));
    const zorvex::GridRect onScreen{screen.x, screen.y, screen.x + rect.Width(), screen.y + rect.Height()};
    wxClientDC dc(this);
    dc.SetFont(m_pListWnd->GetFont());
    const int textWidth = dc.GetTextExtent(zorvex::TextToWx(text)).x;
    zorvex::ListTipGeometry geometry = zorvex::ComputeListTip(onScreen, offset, textWidth);
    m_rcTip = geometry.tip;
    m_rcDisplay = geometry.display;
    // The tip stays hidden, whether or not the text fits its cell.
}

void CGfxListTip::HideTip() {
    if (HasCapture()) ReleaseMouse();
    if (IsShown()) wxPopupWindow::Show(false);
}

void CGfxListTip::OnMouse(wxMouseEvent& event) {
    // A motion inside m_rcTip keeps the tip as it is; clicks, other motions and keys go through
    // PassOn.
    if (event.GetEventType() == wxEVT_MOTION && m_rcTip.Contains(event.GetX(), event.GetY())) return;
    PassOn(event);
}

void CGfxListTip::OnKey(wxKeyEvent& event) { PassOn(event); }

void CGfxListTip::PassOn(wxEvent& event) {
    HideTip();
    if (!m_pListWnd) return;
    // The copy is queued and the list handles it later; QueueEvent takes ownership of the heap
    // copy.
    wxEvent* copy = event.Clone();
    if (auto* mouse = dynamic_cast<wxMouseEvent*>(copy)) {
        // Tip client point to screen to list client: a click at (5, 4) in a tip whose origin lies
        // at list point (100, 40) reaches the list at (105, 44).
        const wxPoint inList = m_pListWnd->ScreenToClient(ClientToScreen(mouse->GetPosition()));
        mouse->SetPosition(inList);
    }
    copy->SetEventObject(m_pListWnd);
    copy->SetId(m_pListWnd->GetId());
    m_pListWnd->GetEventHandler()->QueueEvent(copy);
}
