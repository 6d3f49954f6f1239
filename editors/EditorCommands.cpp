#include "editors/EditorCommands.h"

#include "editors/ChannelRangeTools.h"
#include "editors/RadioOptions.h"
#include "editors/SignallingDialogs.h"
#include "platform/CommandTable.h"

namespace zorvex {

void RegisterEditorCommands(CommandTable& commands, CZorvexDoc& doc) {
    // Each editor module adds its commands here, one line each.
    RegisterChannelCommands(commands, doc);
    RegisterSignallingCommands(commands, doc);
    RegisterRadioOptionsCommands(commands, doc);
}

}  // namespace zorvex
