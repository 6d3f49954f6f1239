// List contents as data: entries written out, or generated from a rule, and
// added to a drop-down or list box in one call. The order of a list is part
// of what its selection means, so a list is always filled in entry order.
//
//     FillList(*Controls(), 1026, NumberedEntries(0, 255, "%dms"));
//     FillList(*Controls(), 1027, {"Off", "On"});
//     FillList(*Controls(), 1028, GeneratedEntries(4, 59, [](int i) { return FormatText("%d", 82 * i / 10); }));
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace zorvex {

class DialogControls;

using ListEntries = std::vector<std::string>;

// FormatText(format, i) for i = first, first + step, ... up to last.
ListEntries NumberedEntries(int first, int last, const char* format = "%d", int step = 1);
// text(i) for i = first to last.
ListEntries GeneratedEntries(int first, int last, const std::function<std::string(int)>& text);
// The entries of `parts` one after the other.
ListEntries JoinEntries(std::initializer_list<ListEntries> parts);

// Adds `entries` to list control `id` at its end, in order.
void FillList(DialogControls& controls, int id, std::span<const std::string> entries);
void FillList(DialogControls& controls, int id, std::initializer_list<const char*> entries);

}  // namespace zorvex
