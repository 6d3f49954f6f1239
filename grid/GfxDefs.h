// Constants of the grid list control: style flags, column flags, cell
// formats and request kinds, private message numbers and command ids.
//
// The values are those the owners of the grids and the saved column layouts
// in the profile rely on, so they must not change.
#pragma once

#include <cstdint>

// ---- Style flags of the list (m_dwGfxStyle) --------------------------------
inline constexpr uint32_t GFXLS_FULLROWBKGND = 0x0001;
inline constexpr uint32_t GFXLS_VERTGRID = 0x0002;
inline constexpr uint32_t GFXLS_HORZGRID = 0x0004;
inline constexpr uint32_t GFXLS_SORT = 0x0008;
inline constexpr uint32_t GFXLS_CELLINFO = 0x0010;
inline constexpr uint32_t GFXLS_IMAGECOLUMNS = 0x0020;
inline constexpr uint32_t GFXLS_EDITALLSELECTED = 0x0040;
inline constexpr uint32_t GFXLS_ROWPOSTPAINT = 0x0080;
inline constexpr uint32_t GFXLS_LISTTIP = 0x0100;
inline constexpr uint32_t GFXLS_ROWFORMAT = 0x0200;
inline constexpr uint32_t GFXLS_ENTERDBLCLK = 0x0800;
inline constexpr uint32_t GFXLS_ENTEREDIT = 0x1000;
inline constexpr uint32_t GFXLS_SCROLLBARS = 0x2000;
inline constexpr uint32_t GFXLS_CURRENTCELL = 0x4000;
inline constexpr uint32_t GFXLS_DEFAULT = 0x7937;

// ---- Column flags (CGfxColumn::m_dwFlags) ----------------------------------
inline constexpr uint32_t GFXCOL_DROPLIST = 0x001;
inline constexpr uint32_t GFXCOL_DROPDOWN = 0x002;
inline constexpr uint32_t GFXCOL_EDIT = 0x004;
inline constexpr uint32_t GFXCOL_NUMERIC = 0x008;
inline constexpr uint32_t GFXCOL_VALUE = 0x010;
inline constexpr uint32_t GFXCOL_SORTABLE = 0x020;
inline constexpr uint32_t GFXCOL_IMAGE = 0x040;
inline constexpr uint32_t GFXCOL_NOSORTMARK = 0x080;
inline constexpr uint32_t GFXCOL_FIXEDWIDTH = 0x100;
inline constexpr uint32_t GFXCOL_HEADERIMAGE = 0x200;
inline constexpr uint32_t GFXCOL_ALLFLAGS = 0x3FF;

// ---- Column alignment (list-view column format) ----------------------------
inline constexpr int LVCFMT_LEFT = 0;
inline constexpr int LVCFMT_RIGHT = 1;
inline constexpr int LVCFMT_CENTER = 2;
inline constexpr int LVCFMT_JUSTIFYMASK = 3;
// Format bit of a column whose header item the header paints itself.
inline constexpr int HDF_OWNERDRAW = 0x8000;
inline constexpr int HDF_RIGHT = 1;
inline constexpr int HDF_CENTER = 2;

// ---- Row states ------------------------------------------------------------
inline constexpr unsigned LVIS_FOCUSED = 0x0001;
inline constexpr unsigned LVIS_SELECTED = 0x0002;
inline constexpr unsigned LVIS_CUT = 0x0004;
inline constexpr unsigned LVIS_DROPHILITED = 0x0008;
// The row's overlay image (bits 8-11) and state image (bits 12-15, image
// index + 1; 0 none).
inline constexpr unsigned LVIS_OVERLAYMASK = 0x0F00;
inline constexpr unsigned LVIS_STATEIMAGEMASK = 0xF000;
constexpr unsigned INDEXTOOVERLAYMASK(unsigned overlay) { return (overlay & 0xF) << 8; }
constexpr unsigned INDEXTOSTATEIMAGEMASK(unsigned image) { return (image & 0xF) << 12; }

// ---- Image lists of the list ----------------------------------------------
inline constexpr int LVSIL_NORMAL = 0;
inline constexpr int LVSIL_SMALL = 1;
inline constexpr int LVSIL_STATE = 2;

// ---- Cell-information requests (CGfxCellInfo::m_nKind) ---------------------
inline constexpr int GFXCELL_FORMAT = 0;
inline constexpr int GFXCELL_CHOICES = 1;
inline constexpr int GFXCELL_ENDEDIT = 2;
inline constexpr int GFXCELL_ROWPAINT = 3;
inline constexpr int GFXCELL_PREVIEW = 4;

// ---- Cell formats (CGfxCellInfo::m_dwFormat) -------------------------------
inline constexpr uint32_t GFXCF_BOLD = 0x01;
inline constexpr uint32_t GFXCF_ITALIC = 0x02;
inline constexpr uint32_t GFXCF_UNDERLINE = 0x04;
inline constexpr uint32_t GFXCF_FONT = 0x08;
inline constexpr uint32_t GFXCF_TEXTCOLOR = 0x10;

// ---- Private messages and commands -----------------------------------------
inline constexpr int WM_GFX_CELLINFO = 1025;
inline constexpr int WM_GFX_COMBOSELECT = 1026;
inline constexpr int WM_GFX_NAVIGATE = 1027;

inline constexpr int ID_GFX_CUSTOMIZE_COLUMNS = 32776;
inline constexpr int ID_GFX_SORT_ASCENDING = 32777;
inline constexpr int ID_GFX_SORT_DESCENDING = 32778;
inline constexpr int ID_GFX_FORMAT_COLUMN = 61446;

// Notification code of a double click (also sent for Enter).
inline constexpr int NM_DBLCLK = -3;

namespace zorvex {

// A colour as the system stores it: 0x00BBGGRR.
using ColorRef = uint32_t;
constexpr ColorRef Rgb(unsigned r, unsigned g, unsigned b) {
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}
constexpr unsigned RedOf(ColorRef c) { return c & 0xFF; }
constexpr unsigned GreenOf(ColorRef c) { return (c >> 8) & 0xFF; }
constexpr unsigned BlueOf(ColorRef c) { return (c >> 16) & 0xFF; }

// Whether a per-column mask holds the column id. Ids outside 0-31 (and -1,
// "no column") are in no mask.
constexpr bool MaskHasId(uint32_t mask, int id) { return id >= 0 && id < 32 && (mask & (uint32_t{1} << id)) != 0; }
constexpr uint32_t IdBit(int id) { return id >= 0 && id < 32 ? uint32_t{1} << id : 0; }

// Virtual key codes the list's key decisions are written in.
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyPageUp = 33;
inline constexpr int kKeyPageDown = 34;
inline constexpr int kKeyEnd = 35;
inline constexpr int kKeyHome = 36;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyDelete = 46;

// The grid line colour.
inline constexpr ColorRef kGridLineColor = Rgb(192, 192, 192);

}  // namespace zorvex
