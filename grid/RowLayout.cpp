#include "grid/RowLayout.h"

#include <algorithm>

#include "grid/GridModel.h"
#include "grid/GridScheme.h"
#include "platform/NumText.h"

namespace zorvex {

namespace {

// Builds one row's layout, keeping the text colour and font a paint would
// carry from cell to cell.
class RowLayouter {
public:
    RowLayouter(const GridModel& model, const RowColours& colours, const RowImages& images, RowLayout& layout)
        : m_model(model), m_colours(colours), m_images(images), m_layout(layout), m_style(model.GetStyle()) {}

    void Build(int row, int ctrlId, int clipLeft, int clipRight);

private:
    void Fill(const GridRect& rect, ColorRef colour) {
        RowPiece piece;
        piece.rect = rect;
        piece.colour = colour;
        m_layout.pieces.push_back(std::move(piece));
    }
    // A text in the colour carried so far; on the highlight fill (not on
    // the current cell's) the more readable of it and the highlight text
    // colour, unless it reads there itself.
    void Text(const GridRect& rect, std::string text, int format, bool ellipsis, bool onCurrentCell) {
        RowPiece piece;
        piece.kind = RowPiece::Kind::Text;
        piece.rect = rect;
        piece.colour = m_layout.highlighted && !onCurrentCell
                           ? ReadableTextColour(m_colour, m_layout.highlightFill, m_colours.highlightText)
                           : m_colour;
        piece.text = std::move(text);
        piece.format = format;
        piece.ellipsis = ellipsis;
        piece.font = m_font;
        piece.recordFont = m_recordFont;
        m_layout.pieces.push_back(std::move(piece));
    }
    // An image at (left, top), `width` x `height` of it drawn.
    RowPiece& Image(RowImageSource source, int index, int left, int top, int width, int height) {
        RowPiece piece;
        piece.kind = RowPiece::Kind::Image;
        piece.source = source;
        piece.index = index;
        piece.rect = GridRect{left, top, left + width, top + height};
        m_layout.pieces.push_back(std::move(piece));
        return m_layout.pieces.back();
    }
    // A small or cell image: blended as the row asks, with the row's overlay.
    void RowImage(RowImageSource source, int index, int left, int top, int width, int height, bool firstColumn) {
        RowPiece& piece = Image(source, index, left, top, width, height);
        piece.blend = m_imageBlend;
        piece.colour = m_imageColour;
        piece.overlay = m_overlay;
        piece.firstColumn = firstColumn;
    }
    void Tiles(const GridRect& area, ImageBlend blend, ColorRef colour);
    void LayoutBackground(bool highlighted, int clipLeft, int clipRight);
    void LayoutRowImages(unsigned state);
    // A vertical grid line at x over [top, bottom); a horizontal one at y
    // from left up to (not including) right - 1.
    void VertLine(int x, int top, int bottom) { m_layout.lines.push_back(GridRect{x, top, x + 1, bottom}); }
    static GridRect HorzLine(int left, int right, int y) { return GridRect{left, y, right - 1, y + 1}; }
    // Asks the owner for the cell's format; its answer sets font and colour.
    void ApplyCellInfo() {
        m_info.m_dwFormat = 0;
        if (!m_model.SendCellInfo(&m_info)) return;
        m_font = ChooseCellFont(m_info.m_dwFormat);
        m_recordFont = m_font == CellFont::Record ? m_info.m_hFont : nullptr;
        if (m_font == CellFont::Record && !m_recordFont) m_font = CellFont::Normal;
        if (m_info.m_dwFormat & GFXCF_TEXTCOLOR) m_colour = m_info.m_crText;
    }
    bool OwnerColour() const { return (m_style & GFXLS_CELLINFO) && (m_info.m_dwFormat & GFXCF_TEXTCOLOR); }
    void LayoutFirstColumn(int clipLeft, int clipRight);
    void LayoutOtherColumns(int clipLeft, int clipRight);

    const GridModel& m_model;
    const RowColours& m_colours;
    const RowImages& m_images;
    RowLayout& m_layout;
    const uint32_t m_style;
    CGfxCellInfo m_info;
    ColorRef m_colour = 0;
    CellFont m_font = CellFont::Normal;
    const wxFont* m_recordFont = nullptr;
    bool m_focusedRow = false;
    bool m_currentCell = false;
    GridRect m_cell;
    // The style of small and cell images (cut and highlighted rows blend).
    ImageBlend m_imageBlend = ImageBlend::None;
    ColorRef m_imageColour = 0;
    int m_overlay = 0;
    int m_clipLeft = 0;
    int m_clipRight = 0;
};

// The first multiple of `step` from `origin` whose tile [x, x + step)
// reaches past `from`.
int FirstTile(int origin, int step, int from) {
    int n = (from - origin) / step;
    if (origin + n * step > from) --n;  // division rounds toward zero
    return origin + n * step;
}

// The background tiles, from row 0's top-left corner, that meet `area` and
// the paint's clip; they are cut to `area`.
void RowLayouter::Tiles(const GridRect& area, ImageBlend blend, ColorRef colour) {
    const int width = m_images.background.width, height = m_images.background.height;
    if (width <= 0 || height <= 0) return;
    const GridRect origin = m_model.GetItemRect(0);
    const int left = std::max(area.left, m_clipLeft), right = std::min(area.right, m_clipRight);
    for (int y = FirstTile(origin.top, height, area.top); y < area.bottom; y += height) {
        for (int x = FirstTile(origin.left, width, left); x < right; x += width) {
            RowPiece& tile = Image(RowImageSource::Background, 0, x, y, width, height);
            tile.clip = area;
            tile.blend = blend;
            tile.colour = colour;
        }
    }
}

// The background bitmap under the row (the row's whole width and its
// preview strip; the last row down to the client area's bottom), then the
// row's fill or, highlighted, the bitmap blended with the highlight.
void RowLayouter::LayoutBackground(bool highlighted, int clipLeft, int clipRight) {
    m_clipLeft = clipLeft;
    m_clipRight = clipRight;
    const GridRect& bounds = m_layout.bounds;
    const bool bitmap = m_images.background.present;
    if (bitmap) {
        GridRect area = bounds;
        area.right = std::max(area.right, m_model.ClientWidth());
        area.bottom += m_model.PreviewHeight();
        if (m_layout.row == m_model.GetItemCount() - 1) area.bottom = std::max(area.bottom, m_model.ClientHeight());
        Tiles(area, ImageBlend::None, 0);
    }
    if (highlighted) {
        if (bitmap && m_images.blendSelection) {
            // Cut to the row without its preview strip.
            Tiles(bounds, ImageBlend::Blend25, m_colours.highlight);
            m_layout.highlightFill =
                Blend(m_images.backgroundMean, m_colours.highlight, PercentOf(ImageBlend::Blend25));
        } else {
            Fill(bounds, m_colours.highlight);
            m_layout.highlightFill = m_colours.highlight;
        }
    } else if (!bitmap) {
        Fill(bounds, m_colours.textBk);
    }
}

// The row's state image at its top-left corner and its small image after
// it; the image style every small and cell image of the row gets.
void RowLayouter::LayoutRowImages(unsigned state) {
    const GridRect& bounds = m_layout.bounds;
    const unsigned stateImage = (state & LVIS_STATEIMAGEMASK) >> 12;
    if (stateImage != 0 && m_images.state.present) {
        Image(RowImageSource::State, static_cast<int>(stateImage) - 1, bounds.left, bounds.top, m_images.state.width,
              m_images.state.height)
            .firstColumn = true;
    }
    if (m_images.smallIcons.present && bounds.Width() > 1) {
        const int left = bounds.left + (m_images.state.present ? m_images.state.width : 0);
        RowImage(RowImageSource::Small, m_model.GetItemImage(m_layout.row), left, bounds.top, 16, bounds.Height() - 1,
                 true);
    }
}

void RowLayouter::Build(int row, int ctrlId, int clipLeft, int clipRight) {
    const unsigned state = m_model.GetItemState(row, ~0u);
    m_focusedRow = (state & LVIS_FOCUSED) != 0;
    const bool selected = (m_model.HasFocus() || m_model.ShowsSelectionAlways()) && (state & LVIS_SELECTED);
    const bool highlighted = selected || (state & LVIS_DROPHILITED);
    m_currentCell = (m_style & GFXLS_CURRENTCELL) && m_focusedRow;

    RowLayout& out = m_layout;
    out.row = row;
    out.ctrlId = ctrlId;
    out.itemData = m_model.GetItemData(row);
    out.rowText = highlighted ? m_colours.highlightText : m_colours.btnText;
    out.rowFill = highlighted ? m_colours.highlight : m_colours.textBk;
    out.highlighted = highlighted;
    out.highlightFill = 0;
    out.currentCellColumn = -1;

    GridRect bounds = m_model.GetItemRect(row);
    bounds.bottom -= m_model.PreviewHeight();
    if ((m_style & GFXLS_FULLROWBKGND) && bounds.right < m_model.ClientWidth()) bounds.right = m_model.ClientWidth();
    out.bounds = bounds;
    LayoutBackground(highlighted, clipLeft, clipRight);
    if (state & LVIS_CUT) {
        m_imageBlend = ImageBlend::Blend50;
        m_imageColour = m_colours.bk;
    } else if (highlighted) {
        m_imageBlend = ImageBlend::Blend50;
        m_imageColour = m_colours.highlight;
    }
    m_overlay = static_cast<int>((state & LVIS_OVERLAYMASK) >> 8);
    LayoutRowImages(state);

    // The row's record; the row and preview paint records copy it, so it
    // names the row whether or not cell formats are asked.
    m_info.m_nKind = GFXCELL_FORMAT;
    m_info.m_nCtrlId = ctrlId;
    m_info.m_nItem = row;
    m_info.m_nColumn = m_model.GetColumnId(0);
    m_info.m_dwFormat = 0;
    m_info.m_lParam = out.itemData;
    m_colour = out.rowText;

    LayoutFirstColumn(clipLeft, clipRight);
    LayoutOtherColumns(clipLeft, clipRight);

    const int preview = m_model.PreviewHeight();
    if (preview > 0) {
        out.preview = true;
        out.previewRect = GridRect{bounds.left, bounds.bottom, bounds.right, bounds.bottom + preview};
        if (!m_images.background.present) Fill(out.previewRect, m_colours.textBk);
        out.lines.push_back(HorzLine(bounds.left, bounds.right, out.previewRect.bottom - 1));
    }
    out.rowPostPaint = (m_style & GFXLS_ROWPOSTPAINT) != 0;
    if (m_style & GFXLS_HORZGRID) {
        out.horzLine = true;
        out.horzLineRect = HorzLine(bounds.left, bounds.right, m_cell.bottom - 1);
    }
    out.recordColumn = m_info.m_nColumn;
    if (m_focusedRow) {
        out.focusFrame = true;
        out.focusRect = GridRect{bounds.left, bounds.top, bounds.right, bounds.bottom - 1};
    }
}

// Column position 0: its label (right of the state and small images),
// 2-pixel margins and no ellipsis.
void RowLayouter::LayoutFirstColumn(int clipLeft, int clipRight) {
    const int count = m_model.GetColumnCount();
    m_cell = m_layout.bounds;
    m_cell.right = m_cell.left + (count > 0 ? m_model.GetColumn(0).width : 0);
    if (count == 0) return;
    if (m_images.state.present) m_cell.left += m_images.state.width;
    if (m_images.smallIcons.present) m_cell.left += m_images.smallIcons.width;
    const GridRect textRect{m_cell.left + 2, m_cell.top, m_cell.right - 2, m_cell.bottom};
    std::string text;
    m_model.GetCellText(m_layout.row, 0, text, &m_layout.itemData);
    if (m_model.NeedCellInfo(0)) ApplyCellInfo();
    const bool isCurrent = m_currentCell && m_model.GetCurColumn() == 0;
    if (isCurrent) {
        if (!OwnerColour()) m_colour = m_colours.btnText;
        if (textRect.Width() > 4) {
            Fill(textRect, m_colours.textBk);
            m_layout.currentCellColumn = m_model.GetColumnId(0);
        }
    }
    // An image column's text is an image index: the image at the text's
    // top-left corner.
    if (m_cell.right > clipLeft && m_cell.left < clipRight && !m_cell.IsEmpty() && !text.empty()) {
        if (!m_model.IsImageColumn(0)) {
            Text(textRect, std::move(text), m_model.GetColumn(0).format, false, isCurrent && textRect.Width() > 4);
        } else if (m_images.cell.present && textRect.Width() > 1) {
            RowImage(RowImageSource::Cell, ClassicAtoi(text), textRect.left, textRect.top, 16, textRect.Height() - 1,
                     true);
        }
    }
    if (OwnerColour() && !(m_style & GFXLS_ROWFORMAT)) m_colour = m_layout.rowText;
    if (m_style & GFXLS_VERTGRID) VertLine(textRect.right - 1, textRect.top, textRect.bottom);
}

// The other columns: 6-pixel margins and an end ellipsis; only cells within
// the clip are laid out.
void RowLayouter::LayoutOtherColumns(int clipLeft, int clipRight) {
    const int count = m_model.GetColumnCount();
    const GridRect& bounds = m_layout.bounds;
    const int current = m_model.GetCurColumn();
    // Named whether or not the paint's clip reaches the cell: a row
    // post-paint covers the whole row.
    if (m_currentCell && current > 0 && current < count) m_layout.currentCellColumn = m_model.GetColumnId(current);
    std::string text;
    int left = m_cell.right;
    for (int position = 1; position < count; ++position) {
        const GridColumn& column = m_model.GetColumn(position);
        const GridRect c{left, bounds.top, left + column.width, bounds.bottom};
        left = c.right;
        if (c.right <= clipLeft || c.left >= clipRight) {
            if (c.left >= clipRight) break;
            continue;
        }
        const bool isCurrent = m_currentCell && current == position;
        m_model.GetCellText(m_layout.row, position, text, &m_layout.itemData);
        if (text.empty()) {
            if (isCurrent) Fill(c, m_colours.textBk);
        } else {
            m_colour = isCurrent ? m_colours.btnText : m_layout.rowText;
            if (m_model.NeedCellInfo(position)) {
                m_info.m_nKind = GFXCELL_FORMAT;
                m_info.m_nColumn = column.id;
                ApplyCellInfo();
            }
            if (isCurrent) {
                // The current cell's fill covers the line on its left.
                Fill(GridRect{c.left - 1, c.top, c.right, c.bottom}, m_colours.textBk);
                if (!m_layout.lines.empty() && m_layout.lines.back().left == c.left - 1) m_layout.lines.pop_back();
            }
            const GridRect textRect{c.left + 6, c.top, c.right - 6, c.bottom};
            if (!m_model.IsImageColumn(position)) {
                Text(textRect, text, column.format, true, isCurrent);
            } else if (m_images.cell.present && textRect.Width() > 1) {
                // Centred in the text rectangle.
                const ImageListSize& image = m_images.cell;
                RowImage(RowImageSource::Cell, ClassicAtoi(text), textRect.left + (textRect.Width() - image.width) / 2,
                         textRect.top + (textRect.Height() - image.height) / 2, image.width, image.height - 1, false);
            }
            if (OwnerColour() || (current >= 0 && m_focusedRow)) m_colour = m_layout.rowText;
        }
        if (m_style & GFXLS_VERTGRID) VertLine(c.right - 1, c.top, c.bottom);
    }
}

}  // namespace

int PercentOf(ImageBlend blend) {
    switch (blend) {
    case ImageBlend::Blend25: return 25;
    case ImageBlend::Blend50: return 50;
    case ImageBlend::None: break;
    }
    return 0;
}

unsigned BlendChannel(unsigned value, unsigned mix, int percent) {
    const auto share = static_cast<unsigned>(percent);
    return (value * (100 - share) + mix * share + 50) / 100;
}

ColorRef Blend(ColorRef colour, ColorRef mix, int percent) {
    return Rgb(BlendChannel(RedOf(colour), RedOf(mix), percent), BlendChannel(GreenOf(colour), GreenOf(mix), percent),
               BlendChannel(BlueOf(colour), BlueOf(mix), percent));
}

void LayoutRow(const GridModel& model, int row, int ctrlId, const RowColours& colours, const RowImages& images,
               int clipLeft, int clipRight, RowLayout& layout) {
    layout.pieces.clear();
    layout.lines.clear();
    layout.preview = false;
    layout.rowPostPaint = false;
    layout.horzLine = false;
    layout.focusFrame = false;
    RowLayouter(model, colours, images, layout).Build(row, ctrlId, clipLeft, clipRight);
}

RowLayout LayoutRow(const GridModel& model, int row, int ctrlId, const RowColours& colours, int clipLeft, int clipRight,
                    const RowImages& images) {
    RowLayout layout;
    LayoutRow(model, row, ctrlId, colours, images, clipLeft, clipRight, layout);
    return layout;
}

}  // namespace zorvex
