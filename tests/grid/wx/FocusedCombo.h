// The in-place combo editor that has the focus (in itself, its text part or
// its open drop list), or nullptr.
#pragma once

#include <wx/window.h>

#include "grid/wx/GfxInCombo.h"

inline CGfxInCombo* FocusedCombo() {
    wxWindow* focus = wxWindow::FindFocus();
    if (auto* combo = dynamic_cast<CGfxInCombo*>(focus)) return combo;
    if (auto* edit = dynamic_cast<CGfxInComboEdit*>(focus)) return edit->m_pCombo;
    if (auto* drop = dynamic_cast<CGfxInComboList*>(focus)) return drop->m_pCombo;
    return nullptr;
}
