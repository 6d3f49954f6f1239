#include "app/ShellLogic.h"

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <numeric>

#include "document/ZorvexDoc.h"
#include "platform/NumText.h"
#include "resources/MainMenu.h"

namespace zorvex {

std::string ChannelLabel(const CZorvexDoc& doc, int row) {
    const int base = doc.m_bChannelStartZero ? 0 : 1;
    if (!doc.m_bGroupEnable) return FormatText("%d", row + base);

    const std::array<int32_t, 10> sizes = {
        doc.m_nGroup1Size, doc.m_nGroup2Size, doc.m_nGroup3Size, doc.m_nGroup4Size, doc.m_nGroup5Size,
        doc.m_nGroup6Size, doc.m_nGroup7Size, doc.m_nGroup8Size, doc.m_nGroup9Size, doc.m_nGroup10Size,
    };
    // The row belongs to the first group whose running total exceeds it; a
    // row beyond all ten groups belongs to group 10.
    long long before = 0;
    int group = 10;
    for (int k = 0; k < 10; ++k) {
        if (before + sizes[k] > row) {
            group = k + 1;
            break;
        }
        if (k < 9) before += sizes[k];
    }
    const long long channel = row + 1 - before;
    return FormatText("%d-%lld", group, channel - 1 + base);
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    static const char* const kNoSplash[] = {"--nosplash", "/nosplash",   "-nosplash",  "/Embedding",
                                            "-Embedding", "/Automation", "-Automation"};
    CommandLine line;
    for (const std::string& arg : args) {
        bool isSwitch = false;
        for (const char* option : kNoSplash) {
            if (arg.size() == std::char_traits<char>::length(option) &&
                std::equal(arg.begin(), arg.end(), option, [](char a, char b) {
                    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                })) {
                isSwitch = true;
            }
        }
        if (isSwitch) {
            line.showSplash = false;
        } else if (!arg.empty() && !(arg.size() > 1 && arg[0] == '-')) {
            line.fileToOpen = arg;  // a path, even when it starts with '/'
        }
    }
    return line;
}

void PrepareToolkitEnvironment() {
    // GTK's overlay scroll bars only appear while the pointer moves over
    // them; the grid's must stay on screen.
    setenv("GTK_OVERLAY_SCROLLING", "0", 0);
    // Without this GTK probes OpenGL on the display and loads libGL and its
    // driver stack (about 30 libraries, 50 MB) for nothing.
    setenv("GDK_GL", "disable", 0);
}

std::optional<int> FindAccelerator(int modifiers, int key) {
    for (const AcceleratorDef& accel : MainAccelerators()) {
        if (accel.modifiers == modifiers && accel.key == key) return accel.command;
    }
    return std::nullopt;
}

}  // namespace zorvex
