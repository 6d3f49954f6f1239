// The editors' commands: each editor module adds its own entries to the
// command table (the document's dialogs: "Radio Options", the user tone
// table, the two-tone timing, ...). The shell calls this once at start-up.
#pragma once

class CZorvexDoc;

namespace zorvex {

class CommandTable;
class Profile;

// `profile` holds settings editors read (the tuner access code); null: the
// defaults.
void RegisterEditorCommands(CommandTable& commands, CZorvexDoc& doc, const Profile* profile = nullptr);

}  // namespace zorvex
