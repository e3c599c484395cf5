/*
 * Checks which desktop CurrentDesktop returns, which addresses reach it, and which window is kept
 * as the main one. A RecordingDesktop installs itself when constructed and gives way to the
 * previous one when destroyed, so the blocks' scopes set the order.
 */
#include "Desktop.h"

#include <gtest/gtest.h>

#include "BuildInfo.h"
#include "PlateResources.h"
#include "RecordingDesktop.h"
#include "WebAddresses.h"

namespace {

TEST(Desktop, TheSystemDesktopServesUntilAnotherIsInstalledAndAfterItIsRemoved) {
    // The pointer cast gives null for any other kind of desktop.
    EXPECT_NE(dynamic_cast<SystemDesktop*>(&CurrentDesktop()), nullptr);
    {
        RecordingDesktop outer;
        EXPECT_EQ(&CurrentDesktop(), &outer);
        {
            RecordingDesktop inner;
            EXPECT_EQ(&CurrentDesktop(), &inner);
        }
        EXPECT_EQ(&CurrentDesktop(), &outer);
    }
    EXPECT_NE(dynamic_cast<SystemDesktop*>(&CurrentDesktop()), nullptr);
}

TEST(Desktop, LinksReachTheDesktopAsBuiltWithNothingEscaped) {
    RecordingDesktop desktop;
    const std::string base = BuildInfo::SiteBaseAddress;
    // Goes through CurrentDesktop and not the local object, so the installation is tested as well.
    CurrentDesktop().OpenAddress(
        form::UpdateAddress(base, BuildInfo::ApplicationId, BuildInfo::VersionText));
    CurrentDesktop().OpenAddress(form::OnlineTestAddress(base));
    EXPECT_EQ(desktop.addresses, (std::vector<std::string>{base + "?v=Orlavinta1.0.20160127",
                                                           base + "ChaXun/Orlavinta/"}));
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_TRUE(desktop.errors.empty());
}

TEST(Desktop, BoxesAreOwnedByTheMainWindowOnceItIsSet) {
    EXPECT_EQ(MainWindow(), nullptr);
    HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 10, 10, HWND_MESSAGE, nullptr,
                                  nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    SetMainWindow(window);
    EXPECT_EQ(MainWindow(), window);
    // The main window outlasts a single test, so it is reset before its handle becomes invalid.
    SetMainWindow(nullptr);
    DestroyWindow(window);
}

}  // namespace
