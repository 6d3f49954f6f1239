// Runners for the binding pins of the option pages: a page alone in a
// sheet, the way the "Radio Options" command runs it.
#pragma once

#include <utility>

#include "BindingPins.h"
#include "document/ZorvexDoc.h"
#include "platform/PropertySheet.h"

namespace zorvex::pins {

// `Page` copied in from the document, shown and, after OK, copied back.
template <class Page>
Runner<CZorvexDoc> RunPageOnDoc() {
    return [](CZorvexDoc& doc, ScriptedDialogs::Script script) {
        ScriptedDialogs dialogs;
        Page page;
        CopyIn(page, doc);
        CPropertySheet sheet("Options");
        sheet.AddPage(&page);
        dialogs.Expect(std::move(script));
        if (sheet.DoModal() == IDOK) CopyBack(page, doc);
    };
}

// A page that carries no document value is its own source: it is shown
// with its members as they are, and holds what OK read back.
template <class Page>
Runner<Page> RunPageAlone() {
    return [](Page& page, ScriptedDialogs::Script script) {
        ScriptedDialogs dialogs;
        CPropertySheet sheet("Options");
        sheet.AddPage(&page);
        dialogs.Expect(std::move(script));
        sheet.DoModal();
    };
}

// Programs these channels (1-based): the receive or the transmit frequency.
inline void ProgramChannels(CZorvexDoc& doc, std::initializer_list<int> channels, std::string CChData::*frequency) {
    for (int channel : channels) doc.m_aChannels[static_cast<size_t>(channel - 1)].*frequency = "300.00000";
}

}  // namespace zorvex::pins
