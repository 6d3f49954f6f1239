// The "Radio Options" command (ID_RADIO_OPTIONS, F7): the document's option
// values edited in one property sheet of option and key pages.
//
// The command copies the document's values into its own page objects, runs
// the sheet and, only when the user closes it with OK, stores the pages in a
// fixed order under the checks of editors/RadioOptionRules.h, marks the
// document modified (changed or not) and updates the views. Cancel, Escape
// and the close box store nothing. A page the user never opened gives its
// values back unchanged; the Apply button stays disabled.
#pragma once

#include <string>

#include "platform/PropertySheet.h"

class CZorvexDoc;

class COtherOption : public CPropertySheet {
public:
    explicit COtherOption(std::string caption, void* parentWindow = nullptr, int selectPage = 0)
        : CPropertySheet(std::move(caption), parentWindow, selectPage) {}
};

namespace zorvex {

class CommandTable;

// The document's handler of ID_RADIO_OPTIONS.
void OnRadioOptions(CZorvexDoc& doc);

void RegisterRadioOptionsCommands(CommandTable& commands, CZorvexDoc& doc);

}  // namespace zorvex
