// The cell-information record through which a grid asks its owner for a
// cell's font and text colour, a combo's choices, whether an edited text is
// accepted, and lets the owner paint over a row or its preview strip.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grid/GfxDefs.h"

class wxDC;
class wxFont;

class CGfxCellInfo {
public:
    CGfxCellInfo() = default;
    virtual ~CGfxCellInfo() = default;
    CGfxCellInfo(const CGfxCellInfo&) = delete;
    CGfxCellInfo& operator=(const CGfxCellInfo&) = delete;

    int m_nKind = -1;
    int m_nCtrlId = -1;
    int m_nItem = 0;
    int m_nColumn = 0;      // column id, not its display position
    intptr_t m_lParam = 0;  // the row's item data
    int m_nParam = 0;
    uint32_t m_dwFormat = 0;
    zorvex::ColorRef m_crText = 0;
    int m_nReserved = 0;
    const wxFont* m_hFont = nullptr;  // with GFXCF_FONT; must outlive the paint
    std::string m_strText;
    // A choice request's list, made by the list and filled by the owner. The
    // list keeps it until a combo takes it; refused, it goes with the record.
    std::unique_ptr<std::vector<std::string>> m_pChoices;
};

class CGfxCellPaintInfo : public CGfxCellInfo {
public:
    // Copies kind, control id, row, column id and item data of `info`.
    explicit CGfxCellPaintInfo(const CGfxCellInfo& info);

    wxDC* m_pDC = nullptr;
    struct Rect {
        int left = 0, top = 0, right = 0, bottom = 0;
    } m_rect;
};

// The owner's callback: answers one request.
using GFXCELLINFOFN = std::function<bool(CGfxCellInfo*)>;

namespace zorvex {

// Whether the cell at a column position is asked for its format.
bool NeedCellInfo(uint32_t style, uint32_t cellInfoMask, int position, int columnId);

enum class CellFont { Normal, Record, Bold, Italic, Underline };

// The font a format answer selects: the record's font, then bold, italic,
// underline; with none of them the list's normal font.
CellFont ChooseCellFont(uint32_t format);

}  // namespace zorvex
