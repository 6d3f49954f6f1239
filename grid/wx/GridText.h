// Colour and key conversions at the grid's GUI edge (texts convert with
// platform/wx/WxText.h); colours are 0x00BBGGRR.
#pragma once

#include <string>

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "grid/GfxDefs.h"
#include "grid/GridScheme.h"
#include "grid/GridTypes.h"
#include "platform/wx/WxText.h"

namespace zorvex {

inline wxColour ToWxColour(ColorRef c) { return wxColour(RedOf(c), GreenOf(c), BlueOf(c)); }
inline ColorRef FromWxColour(const wxColour& c) { return Rgb(c.Red(), c.Green(), c.Blue()); }
inline wxRect ToWxRect(const GridRect& r) { return wxRect(r.left, r.top, r.Width(), r.Height()); }

// The desktop's colours.
GridScheme SystemGridScheme();

// Maps a wx key code to the virtual key the grid's decisions use (letters
// and digits map to themselves); 0 for keys the grid does not know.
int VirtualKeyFromWx(int wxKeyCode);

}  // namespace zorvex
