// Every command of the program in one table: its handler and, where it has
// them, its enable and check rules. A command without an entry has no
// handler and is shown greyed; a command whose enable rule says no is
// greyed too and does not run.
//
//     commands.Add(ID_RADIO_OPTIONS, [&doc] { doc.OnRadioOptions(); });
//     commands.Add(ID_PORT_COM1, [&] { SetPort(1); }, {}, [&] { return doc.m_nComPort == 1; });
#pragma once

#include <functional>
#include <map>
#include <optional>

namespace zorvex {

class CommandTable {
public:
    using Handler = std::function<void()>;
    using Rule = std::function<bool()>;

    // Adds or replaces the entry of `id`.
    void Add(int id, Handler handler, Rule enable = {}, Rule check = {});
    void Remove(int id);

    bool Has(int id) const { return m_entries.count(id) != 0; }
    // Handled and allowed by its enable rule.
    bool IsEnabled(int id) const;
    // The check mark its check rule gives; nothing for a command without one.
    std::optional<bool> IsChecked(int id) const;
    // Runs the handler of an enabled command; false when it did not run.
    bool Run(int id) const;

private:
    struct Entry {
        Handler handler;
        Rule enable;
        Rule check;
    };
    std::map<int, Entry> m_entries;
};

}  // namespace zorvex
