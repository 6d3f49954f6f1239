// The list tip: a small popup window of a grid list that would show a cell's
// whole text under the mouse. The list creates it hidden; Show works out the
// tip's area and the text's extent but leaves the window hidden. Input that
// reaches it hides it and goes on to the list.
#pragma once

#include <string>

#include <wx/popupwin.h>

#include "grid/ListTip.h"

class CGfxListTip : public wxPopupWindow {
public:
    CGfxListTip() = default;
    // Creates the (hidden) tip window of `list`.
    bool Create(wxWindow* list);
    // `rect`: the cell in the list's client coordinates.
    void Show(const zorvex::GridRect& rect, const std::string& text, int offset);
    // Hides the tip (wxWindow's Show(false)).
    void HideTip();

    const zorvex::GridRect& TipRect() const { return m_rcTip; }
    const zorvex::GridRect& DisplayRect() const { return m_rcDisplay; }

private:
    void OnMouse(wxMouseEvent& event);
    void OnKey(wxKeyEvent& event);
    // Hides the tip and hands `event` to the list, in its coordinates.
    void PassOn(wxEvent& event);

    wxWindow* m_pListWnd = nullptr;
    zorvex::GridRect m_rcTip;
    zorvex::GridRect m_rcDisplay;
};
