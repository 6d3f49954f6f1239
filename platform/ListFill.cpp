/*
 * Builds list entry vectors from a format, a generator or several parts, and appends them to a
 * list control. Each value is counted in long long, so a last of INT_MAX still ends the loop
 * instead of overflowing.
 */
#include "platform/ListFill.h"

#include "platform/DialogControls.h"
#include "platform/NumText.h"

namespace zorvex {

ListEntries NumberedEntries(int first, int last, const char* format, int step) {
    ListEntries entries;
    // A step of zero or less would never reach last, so it yields no entries.
    if (step <= 0) return entries;
    // The counter is long long so i += step cannot overflow past INT_MAX; first greater than last
    // yields an empty list.
    for (long long i = first; i <= last; i += step) entries.push_back(FormatText(format, static_cast<int>(i)));
    return entries;
}

ListEntries GeneratedEntries(int first, int last, const std::function<std::string(int)>& text) {
    ListEntries entries;
    for (long long i = first; i <= last; ++i) entries.push_back(text(static_cast<int>(i)));
    return entries;
}

ListEntries JoinEntries(std::initializer_list<ListEntries> parts) {
    ListEntries entries;
    for (const ListEntries& part : parts) entries.insert(entries.end(), part.begin(), part.end());
    return entries;
}

void FillList(DialogControls& controls, int id, std::span<const std::string> entries) {
    // Index -1 asks InsertString to append, which keeps entry order.
    for (const std::string& entry : entries) controls.InsertString(id, -1, entry);
}

void FillList(DialogControls& controls, int id, std::initializer_list<const char*> entries) {
    for (const char* entry : entries) controls.InsertString(id, -1, entry);
}

}  // namespace zorvex
