/*
 * Collects every editor module's commands into one command table, passing the document to each and
 * the profile only to the tuner commands.
 */
#include "editors/EditorCommands.h"

#include "editors/ChannelRangeTools.h"
#include "editors/FiveToneEditors.h"
#include "editors/RadioOptions.h"
#include "editors/SignallingDialogs.h"
#include "editors/TunerEditors.h"
#include "platform/CommandTable.h"

namespace zorvex {

// The profile reaches only the tuner commands; a null one is passed on unchanged.
void RegisterEditorCommands(CommandTable& commands, CZorvexDoc& doc, const Profile* profile) {
    // Each editor module adds its commands here, one line each.
    RegisterChannelCommands(commands, doc);
    RegisterSignallingCommands(commands, doc);
    RegisterRadioOptionsCommands(commands, doc);
    RegisterTunerCommands(commands, doc, profile);
    RegisterFiveToneCommands(commands, doc);
}

}  // namespace zorvex
