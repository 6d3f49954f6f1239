// The toolbar's thirteen images, cut from the bitmap strip in resources/.
#pragma once

#include <wx/bitmap.h>

// The image of a toolbar command (16 x 15 pixels); a blank image for a
// command without one.
wxBitmap ToolbarImage(int command);
