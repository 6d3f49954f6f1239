// Text and colour conversions at the grid's GUI edge. Texts in the core are
// 8-bit Windows-1252; colours are 0x00BBGGRR.
#pragma once

#include <string>

#include <wx/colour.h>
#include <wx/string.h>

#include "grid/GfxDefs.h"
#include "grid/GridScheme.h"

namespace zorvex {

wxString GridTextToWx(const std::string& text);
std::string GridTextFromWx(const wxString& text);

inline wxColour ToWxColour(ColorRef c) { return wxColour(RedOf(c), GreenOf(c), BlueOf(c)); }
inline ColorRef FromWxColour(const wxColour& c) { return Rgb(c.Red(), c.Green(), c.Blue()); }

// The desktop's colours.
GridScheme SystemGridScheme();

// Maps a wx key code to the virtual key the grid's decisions use (letters
// and digits map to themselves); 0 for keys the grid does not know.
int VirtualKeyFromWx(int wxKeyCode);

}  // namespace zorvex
