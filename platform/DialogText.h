// Text rules shared by both control implementations, so that the real and
// the in-memory controls select, sort and filter exactly alike. Texts are
// the program's 8-bit Windows-1252 text.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zorvex {

// Case mapping of Windows-1252 letters (ASCII, the accented letters and the
// four letter pairs in 0x8A..0x9F); every other byte maps to itself.
char ToUpper1252(char c);
char ToLower1252(char c);
std::string ToUpper1252(std::string_view text);

int CompareNoCase(std::string_view a, std::string_view b);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

// Finds a list entry: the first one after `startAfter` whose text begins with
// `text` (or equals it, for `exact`), ignoring case, searching to the end and
// then from the top up to `startAfter`. `startAfter` -1 (or out of range)
// searches the whole list from the top. An empty `text` matches nothing, so
// an empty value never picks an entry at random. Returns -1 when none.
int FindListEntry(int count, const std::function<std::string(int)>& entryAt, int startAfter, std::string_view text,
                  bool exact);

// Where a new entry goes in a sorted list: after every entry that is not
// greater (ignoring case).
int SortedInsertPosition(int count, const std::function<std::string(int)>& entryAt, std::string_view text);

// Control characters (below 0x20, and 0x7F) enter no edit, typed or pasted.
constexpr bool IsControlCharacter(unsigned code) { return code < 0x20 || code == 0x7F; }

// What an edit box keeps of text the user types or pastes: edits for
// digits, selcall digits, hex digits, frequencies, display characters, DTMF
// digits or digits and letters drop every other character (a frequency takes
// one point: `hasPoint` says the text around the insertion has one already;
// the sets are the radio's own, platform/FieldText.h), all of them but
// digits and frequencies turn letters into capitals first, as upper-case
// edits do, and the rest is cut to `room` characters (-1: no limit).
std::string FilterUserText(std::string_view typed, std::uint32_t controlFlags, int room, bool hasPoint = false);

}  // namespace zorvex
