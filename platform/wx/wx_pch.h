// Precompiled header for every wxWidgets translation unit.
#pragma once
#include <wx/wx.h>
