// When the entry counts a session bus as there: only then may Qt's accessibility bridge ask
// for it, since otherwise libdbus would start one that outlives the program.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>

#include "app/AccessibilityBus.h"
#include "tests/support/TemporaryFolder.h"

namespace app {

namespace {

using test_support::TemporaryFolder;

// A listening-capable socket file at `path`, as a session bus daemon leaves in the runtime
// folder.
bool MakeSocketFile(const std::string& path) {
    const int socketFile = socket(AF_UNIX, SOCK_STREAM, 0);
    if (socketFile < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const bool bound =
        bind(socketFile, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socketFile);
    return bound;
}

TEST(SessionBus, IsThereWhenNamedInTheEnvironment) {
    EXPECT_TRUE(SessionBusIsThere("unix:path=/run/user/1000/bus", nullptr));
    EXPECT_TRUE(SessionBusIsThere("disabled:", "/nowhere"));
}

TEST(SessionBus, IsThereWhenItsSocketIsInTheRuntimeFolder) {
    TemporaryFolder runtime;
    ASSERT_TRUE(MakeSocketFile(runtime.Child("bus")));
    EXPECT_TRUE(SessionBusIsThere(nullptr, runtime.Path().c_str()));
    EXPECT_TRUE(SessionBusIsThere("", runtime.Path().c_str()));
}

TEST(SessionBus, IsNotThereOtherwise) {
    TemporaryFolder runtime;
    EXPECT_FALSE(SessionBusIsThere(nullptr, nullptr));
    EXPECT_FALSE(SessionBusIsThere("", runtime.Path().c_str()));
    // A plain file named "bus" is no bus.
    std::ofstream(runtime.Child("bus")) << "not a socket";
    EXPECT_FALSE(SessionBusIsThere(nullptr, runtime.Path().c_str()));
    // A relative runtime folder is not one libdbus would look in.
    EXPECT_FALSE(SessionBusIsThere(nullptr, "relative"));
}

}  // namespace

}  // namespace app
