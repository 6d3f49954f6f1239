/*
 * Supports the cell-information requests. The paint record copies only the identifying fields of a
 * request. NeedCellInfo decides from the list style and column mask whether a cell is asked at
 * all, and ChooseCellFont maps format bits to a font choice.
 */
#include "grid/GfxCellInfo.h"

CGfxCellPaintInfo::CGfxCellPaintInfo(const CGfxCellInfo& info) {
    m_nKind = info.m_nKind;
    m_nCtrlId = info.m_nCtrlId;
    m_nItem = info.m_nItem;
    m_nColumn = info.m_nColumn;
    m_lParam = info.m_lParam;
}

namespace zorvex {

bool NeedCellInfo(uint32_t style, uint32_t cellInfoMask, int position, int columnId) {
    if ((style & GFXLS_CELLINFO) == 0) return false;
    // With row formatting, only the cell at position 0 is asked, whatever the mask says.
    if (style & GFXLS_ROWFORMAT) return position == 0;
    // A mask limits the asked columns only when it names any.
    if (cellInfoMask != 0) return MaskHasId(cellInfoMask, columnId);
    return true;
}

CellFont ChooseCellFont(uint32_t format) {
    // Checked in priority order: bold | italic gives Bold, and the record's font beats all the
    // others.
    if (format & GFXCF_FONT) return CellFont::Record;
    if (format & GFXCF_BOLD) return CellFont::Bold;
    if (format & GFXCF_ITALIC) return CellFont::Italic;
    if (format & GFXCF_UNDERLINE) return CellFont::Underline;
    return CellFont::Normal;
}

}  // namespace zorvex
