// The simulator's link to its terminal goes only while it still points at
// that terminal.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tools/radiosim/DeviceLink.h"

namespace zorvex {
namespace {

namespace fs = std::filesystem;

TEST(DeviceLink, RemovesOnlyALinkToItsOwnDevice) {
    const fs::path dir = fs::temp_directory_path() / ("device-link-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string link = (dir / "radio").string();
    const std::string own = "/dev/pts/own-terminal";  // gone by the time the link goes
    const struct {
        const char* what;
        void (*put)(const std::string& link);  // what stands at the link
        bool removed;
    } cases[] = {
        {"its own device", [](const std::string& at) { fs::create_symlink("/dev/pts/own-terminal", at); }, true},
        {"a newer simulator's device", [](const std::string& at) { fs::create_symlink("/dev/pts/newer", at); }, false},
        {"a file", [](const std::string& at) { std::ofstream(at) << "not a link"; }, false},
        {"nothing", [](const std::string&) {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(link);
        c.put(link);
        const bool existed = fs::exists(fs::symlink_status(link));
        EXPECT_EQ(RemoveLinkTo(link, own), c.removed);
        EXPECT_EQ(fs::exists(fs::symlink_status(link)), existed && !c.removed);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace zorvex
