// Runners for the binding pins of the option pages: a page alone in a
// sheet, the way the "Radio Options" command runs it.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "BindingPins.h"
#include "document/ZorvexDoc.h"
#include "platform/PropertySheet.h"

namespace zorvex::pins {

// `Page` copied in from the document by `copyIn`, shown and, after OK,
// stored back by `store`.
template <class Page>
Runner<CZorvexDoc> RunPageWith(std::function<void(Page&, const CZorvexDoc&)> copyIn,
                               std::function<void(const Page&, CZorvexDoc&)> store) {
    return [copyIn, store](CZorvexDoc& doc, ScriptedDialogs::Script script) {
        ScriptedDialogs dialogs;
        Page page;
        copyIn(page, doc);
        CPropertySheet sheet("Options");
        sheet.AddPage(&page);
        dialogs.Expect(std::move(script));
        if (sheet.DoModal() == IDOK) store(page, doc);
    };
}

// The same by the page's CopyIn and CopyBack.
template <class Page>
Runner<CZorvexDoc> RunPageOnDoc() {
    return RunPageWith<Page>([](Page& page, const CZorvexDoc& doc) { CopyIn(page, doc); },
                             [](const Page& page, CZorvexDoc& doc) { CopyBack(page, doc); });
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
