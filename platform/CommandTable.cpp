/*
 * Keeps one map from command id to its handler and optional enable and check rules. IsEnabled and
 * IsChecked consult those rules, and Run calls the handler only after IsEnabled agrees.
 */
#include "platform/CommandTable.h"

namespace zorvex {

void CommandTable::Add(int id, Handler handler, Rule enable, Rule check) {
    m_entries[id] = Entry{std::move(handler), std::move(enable), std::move(check)};
}

void CommandTable::Remove(int id) { m_entries.erase(id); }

bool CommandTable::IsEnabled(int id) const {
    auto it = m_entries.find(id);
    // An entry whose handler is empty counts as disabled, whatever its enable rule would say.
    if (it == m_entries.end() || !it->second.handler) return false;
    return !it->second.enable || it->second.enable();
}

std::optional<bool> CommandTable::IsChecked(int id) const {
    auto it = m_entries.find(id);
    if (it == m_entries.end() || !it->second.check) return std::nullopt;
    return it->second.check();
}

bool CommandTable::Run(int id) const {
    if (!IsEnabled(id)) return false;
    // A copy: the handler may replace its own entry.
    Handler handler = m_entries.at(id).handler;
    handler();
    return true;
}

}  // namespace zorvex
