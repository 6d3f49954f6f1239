/*
 * Supplies the grid toolbar as constant data: a word table built at compile time from the command
 * ids, in the form ParseToolBarResource reads, and an XPM image strip. Both accessors return views
 * of static arrays that live for the whole program.
 */
#include "grid/GfxToolbar.h"

#include <array>

#include "grid/GfxDefs.h"
#include "resources/Commands.h"

namespace zorvex {

namespace {

// These split a 16-bit word into bytes, and ZORVEX_WORD puts the low byte first to give
// little-endian order (0x1234 becomes 0x34, 0x12). Bits above 16 are lost.
constexpr uint8_t Lo(int word) { return static_cast<uint8_t>(word & 0xFF); }
constexpr uint8_t Hi(int word) { return static_cast<uint8_t>((word >> 8) & 0xFF); }
// When the id list changes, the count word (7) and the array size 2 * (4 + 7) have to change with
// it.
#define ZORVEX_WORD(w) Lo(w), Hi(w)

// clang-format off
constexpr std::array<uint8_t, 2 * (4 + 7)> kWords = {
    ZORVEX_WORD(1),  ZORVEX_WORD(16), ZORVEX_WORD(15), ZORVEX_WORD(7),
    ZORVEX_WORD(ID_EDIT_CUT), ZORVEX_WORD(ID_EDIT_COPY), ZORVEX_WORD(ID_EDIT_PASTE), ZORVEX_WORD(ID_EDIT_UNDO),
    ZORVEX_WORD(ID_GFX_CUSTOMIZE_COLUMNS), ZORVEX_WORD(ID_GFX_SORT_ASCENDING), ZORVEX_WORD(ID_GFX_SORT_DESCENDING),
};
// clang-format on
#undef ZORVEX_WORD

// AddToolBarIds pairs the i-th non-zero id with image firstImage + i, so the pictures must stay in
// the ids' left-to-right order. Each pixel row must be as long as the width the first line gives.
const char* const kImages[] = {
    "112 15 7 1",
    ". c #C0C0C0",
    "k c #000000",
    "w c #FFFFFF",
    "b c #000080",
    "r c #800000",
    "y c #808000",
    "g c #808080",
    "......................................kkk.......................................................................",
    "....k.....k.....kkkkkk............kkkkkwkkkkk...................kkkkkkkkkkkkkkk...k.......rrr.....k......rrrrr..",
    "....k.....k.....kwwwwkk..........kyyykwwwkyyyk.....b............kbbbbkbbbbkbbbk..kkk.....r...r....k.........r...",
    "....k.....k.....kwkkwkwk.........kyykkkkkkkyyk....bb............kkkkkkkkkkkkkkk.kkkkk....rrrrr....k........r....",
    "....kk...kk.....kwwwwkkkkkkk.....kyyyyyyyyyyyk...bbbbbbbbb......kwwwwkwwwwkwwwk...k......r...r....k.......r.....",
    ".....k...k......kwkkkkwwwwkwk....kyyyyykkkkkkkk.bbbbbbbbbbb.....kwwwwkwwwwkwwwk...k......r...r....k......rrrrr..",
    ".....kk.kk......kwwwwkwkkwkwwk...kyyyyykwwwwwkwk.bbbbbbbbbbb....kkkkkkkkkkkkkkk...k...............k.............",
    "......k.k.......kwkkkkwwwwkkkkk..kyyyyykwkkkwkkk..bb......bbb...kwwwwkwwwwkwwwk...k......rrrrr....k.......rrr...",
    ".......k........kwwwwkwkkkkkkwk..kyyyyykwwwwwwwk...b.......bb...kwwwwkwwwwkwwwk...k.........r.....k......r...r..",
    "......b.b.......kkkkkkwwwwwwwwk..kyyyyykwkkkkkwk...........bb...kkkkkkkkkkkkkkk...k........r....kkkkk....rrrrr..",
    "....bbb.bbb..........kwkkkkkkwk..kyyyyykwwwwwwwk...........bb...kwwwwkwwwwkwwwk...k.......r......kkk.....r...r..",
    "...b..b.b..b.........kwwwwwwwwk..kyyyyykwkkkkkwk..........bbb...kwwwwkwwwwkwwwk...k......rrrrr....k......r...r..",
    "...b..b.b..b.........kwkkkkkkwk...kkkkkkwwwwwwwk.....bbbbbbb....kkkkkkkkkkkkkkk.................................",
    "...b..b.b..b.........kwwwwwwwwk........kkkkkkkkk.....bbbbbb.....................................................",
    "....bb...bb..........kkkkkkkkkk................................................................................."};

}  // namespace

std::span<const uint8_t> GfxToolbarWords() { return kWords; }

// The array has no end marker; an XPM reader takes the number of lines from the counts in the
// first line.
const char* const* GfxToolbarImages() { return kImages; }

}  // namespace zorvex
