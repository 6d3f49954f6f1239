/*
 * Checks where ResolveComPort finds a device path for a port number. A profile entry under
 * kPortsSection overrides the built-in default, and a ZORVEX_COMn environment variable overrides
 * both. Only ports 1 and 2 resolve.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ComPorts.h"
#include "platform/Profile.h"

using namespace zorvex;

class ComPorts : public ::testing::Test {
protected:
    // Clearing both variables before and after each test stops a value from the shell or an
    // earlier test from changing the defaults.
    void SetUp() override {
        unsetenv("ZORVEX_COM1");
        unsetenv("ZORVEX_COM2");
    }
    void TearDown() override { SetUp(); }
};

TEST_F(ComPorts, DefaultsProfileAndEnvironmentInThatOrder) {
    EXPECT_EQ(ResolveComPort(1, nullptr), "/dev/ttyS0");
    EXPECT_EQ(ResolveComPort(2, nullptr), "/dev/ttyS1");

    MemoryProfile profile;
    profile.WriteString(kPortsSection, "COM2", "/dev/ttyUSB0");
    EXPECT_EQ(ResolveComPort(1, &profile), "/dev/ttyS0");
    EXPECT_EQ(ResolveComPort(2, &profile), "/dev/ttyUSB0");

    setenv("ZORVEX_COM2", "/dev/pts/7", 1);
    EXPECT_EQ(ResolveComPort(2, &profile), "/dev/pts/7");
}

TEST_F(ComPorts, OnlyComOneAndTwoExist) {
    MemoryProfile profile;
    profile.WriteString(kPortsSection, "COM3", "/dev/ttyS2");
    setenv("ZORVEX_COM3", "/dev/ttyS2", 1);
    // Port 3 is refused even with both a profile entry and a variable set.
    for (int port : {0, 3, -1, 255}) EXPECT_FALSE(ResolveComPort(port, &profile)) << port;
    unsetenv("ZORVEX_COM3");
}
