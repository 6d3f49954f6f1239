// The shell's decisions that need no window: channel labels, the command
// line, the toolkit environment and the accelerator lookup.
#pragma once

#include <optional>
#include <string>
#include <vector>

class CZorvexDoc;

namespace zorvex {

// The "Ch" text of grid row `row` (0-based): the channel number, or
// "group-channel" when channel groups are on; both count from 0 when the
// channel start is zero.
std::string ChannelLabel(const CZorvexDoc& doc, int row);

struct CommandLine {
    std::string fileToOpen;  // empty: start with a new document
    bool showSplash = true;
};

// The program's command line (arguments after the program name): a data file
// to open, and the switches that suppress the splash window (--nosplash and
// the framework's /Embedding, /Automation, -Embedding, -Automation). Any
// other argument starting with '/' is a path; the last file named wins.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// Toolkit settings made before the toolkit starts, each unless the user
// has set it: scroll bars that stay on screen (GTK_OVERLAY_SCROLLING=0) and
// no OpenGL probe at start-up (GDK_GL=disable; the program draws no GL).
void PrepareToolkitEnvironment();

// The command bound to a key in the main window's accelerator table, if any.
// `modifiers` are KeyModifier bits, `key` an AccelKey or upper-case letter.
std::optional<int> FindAccelerator(int modifiers, int key);

}  // namespace zorvex
