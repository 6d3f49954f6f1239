#include "editors/EditorCommands.h"

#include "platform/CommandTable.h"

namespace zorvex {

void RegisterEditorCommands(CommandTable& /*commands*/, CZorvexDoc& /*doc*/) {
    // Each editor module adds its commands here, one line each.
}

}  // namespace zorvex
