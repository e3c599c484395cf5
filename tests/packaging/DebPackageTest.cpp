// Builds the Debian package with CPack, checks its control data and lintian's verdict, then
// installs it on this machine, starts the installed program and removes the package again.
#include "generated/PackagingConfig.h"
#include "tests/packaging/MachineLock.h"
#include "tests/support/Command.h"
#include "tests/support/VirtualDisplay.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace packaging {

namespace {

using test_support::Arguments;
using test_support::BackgroundProcess;
using test_support::CommandResult;
using test_support::Describe;
using test_support::RunCommand;
using test_support::TemporaryFolder;
using test_support::VirtualDisplay;

namespace fs = std::filesystem;
using std::chrono::seconds;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Package names of a Depends field, without versions or alternatives' details.
std::set<std::string> DependedPackages(const std::string& depends) {
    std::set<std::string> packages;
    std::istringstream stream(depends);
    for (std::string item; std::getline(stream, item, ',');) {
        const auto start = item.find_first_not_of(' ');
        const auto end = item.find_first_of(" (|", start);
        packages.insert(item.substr(start, end - start));
    }
    return packages;
}

// The Debian package that ships the shared library the binary needs under `soname`.
std::string PackageOwning(const std::string& soname) {
    const CommandResult owner = RunCommand({"dpkg", "-S", "*/" + soname}, seconds(60));
    const auto line = Lines(owner.output);
    if (owner.exitCode != 0 || line.empty()) return "(no package owns " + soname + ")";
    return line.front().substr(0, line.front().find_first_of(":,"));
}

// Prefix that runs dpkg with root rights, or nullopt when this user cannot get them.
std::optional<Arguments> RootPrefix() {
    if (geteuid() == 0) return Arguments{};
    if (RunCommand({"sudo", "-n", "true"}, seconds(10)).exitCode == 0)
        return Arguments{"sudo", "-n"};
    return std::nullopt;
}

Arguments Joined(Arguments prefix, const Arguments& command) {
    prefix.insert(prefix.end(), command.begin(), command.end());
    return prefix;
}

// dpkg refuses to run while another dpkg holds its lock: wait a bounded time for it.
CommandResult RunDpkg(const Arguments& command) {
    CommandResult result;
    for (int attempt = 0; attempt < 24; ++attempt) {
        result = RunCommand(command, seconds(300));
        const bool locked = result.exitCode != 0 && result.output.find("lock") != std::string::npos;
        if (!locked) break;
        std::this_thread::sleep_for(seconds(5));
    }
    return result;
}

// Offscreen, as the other window tests run: the program must come up and stay up, since it
// only ends when its window closes.
void ExpectStaysUpOffscreen(const fs::path& program) {
    TemporaryFolder runtime;
    BackgroundProcess started({program.string()}, {{"QT_QPA_PLATFORM", "offscreen"},
                                                   {"XDG_RUNTIME_DIR", runtime.Path()}});
    ASSERT_TRUE(started.Started());
    std::this_thread::sleep_for(seconds(4));
    EXPECT_TRUE(started.Running()) << "the installed program ended on its own";
}

// On a private X server the main window can be seen by its caption.
void ExpectMainWindowOnPrivateDisplay(const fs::path& program) {
    VirtualDisplay display;
    ASSERT_TRUE(display.Started()) << "Xvfb did not start";
    TemporaryFolder runtime;
    BackgroundProcess started({program.string()}, {{"QT_QPA_PLATFORM", "xcb"},
                                                   {"DISPLAY", display.Name()},
                                                   {"XDG_RUNTIME_DIR", runtime.Path()}});
    const std::string caption = std::string("Quenvoria") + config::ProgramVersion;
    EXPECT_TRUE(display.WaitForWindowTitled(caption, seconds(30)))
        << "no window titled " << caption;
}

class DebianPackage : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<TemporaryFolder>();
        const std::string cpackConfig = std::string(config::BuildDir) + "/CPackConfig.cmake";
        const Arguments cpack{config::CPack, "-G", "DEB",          "--config",
                              cpackConfig,   "-B", folder_->Path()};
        const CommandResult result = RunCommand(cpack, seconds(600));
        for (const auto& entry : fs::directory_iterator(folder_->Path()))
            if (entry.path().extension() == ".deb") deb_ = entry.path().string();
        if (result.exitCode != 0 || deb_.empty())
            packFailure_ = Describe(cpack) + "\n" + result.output;
    }
    static void TearDownTestSuite() { folder_.reset(); }

    // A failure in SetUpTestSuite would only skip the tests; each test fails instead.
    void SetUp() override { ASSERT_EQ(packFailure_, "") << "cpack made no package"; }

    // The package's files, unpacked once into the suite's folder.
    static std::string Unpacked() {
        const std::string unpacked = folder_->Path() + "/unpacked";
        if (!fs::exists(unpacked)) {
            const CommandResult result =
                RunCommand({"dpkg-deb", "-x", deb_, unpacked}, seconds(120));
            EXPECT_EQ(result.exitCode, 0) << result.output;
        }
        return unpacked;
    }

    static std::string Field(const std::string& name) {
        const CommandResult result = RunCommand({"dpkg-deb", "-f", deb_, name}, seconds(60));
        const auto lines = Lines(result.output);
        return lines.empty() ? "" : lines.front();
    }

    static inline std::unique_ptr<TemporaryFolder> folder_;
    static inline std::string deb_;
    static inline std::string packFailure_;
};

TEST_F(DebianPackage, ControlDataNamesTheProgramItsVersionAndSection) {
    ASSERT_FALSE(deb_.empty());
    EXPECT_EQ(Field("Package"), "quenvoria");
    EXPECT_EQ(Field("Version"), config::ProgramVersion);
    EXPECT_EQ(Field("Section"), "education");
    EXPECT_NE(Field("Maintainer").find("@quenvoria.example>"), std::string::npos);
}

TEST_F(DebianPackage, DependsOnEveryLinkedLibraryTheChineseFontAndQtsChineseTexts) {
    ASSERT_FALSE(deb_.empty());
    const CommandResult dynamic =
        RunCommand({"objdump", "-p", Unpacked() + "/usr/bin/quenvoria"}, seconds(60));
    ASSERT_EQ(dynamic.exitCode, 0) << dynamic.output;

    const std::set<std::string> depends = DependedPackages(Field("Depends"));
    std::set<std::string> needed{"fonts-arphic-uming", "qt6-translations-l10n"};
    for (const auto& line : Lines(dynamic.output)) {
        std::istringstream words(line);
        std::string tag, soname;
        if (words >> tag >> soname && tag == "NEEDED") needed.insert(PackageOwning(soname));
    }
    EXPECT_TRUE(needed.contains("libqt6widgets6")) << "the window is a Qt Widgets program";
    for (const auto& package : needed)
        EXPECT_TRUE(depends.contains(package)) << package << " missing from " << Field("Depends");
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// What Debian's hardening flags leave in the binary's headers, read back with readelf. The
// stack protector and fortified calls only show where the code has something to protect;
// lintian's verdict below covers the latter.
TEST_F(DebianPackage, ProgramCarriesDebiansHardening) {
    ASSERT_FALSE(deb_.empty());
    const std::string program = Unpacked() + "/usr/bin/quenvoria";
    const CommandResult header = RunCommand({"readelf", "-h", "-l", "-d", program}, seconds(60));
    ASSERT_EQ(header.exitCode, 0) << header.output;

    EXPECT_TRUE(Contains(header.output, "DYN (Position-Independent Executable file)"))
        << "not a position-independent executable";
    EXPECT_TRUE(Contains(header.output, "GNU_RELRO")) << "no read-only relocations";
    EXPECT_TRUE(Contains(header.output, "BIND_NOW")) << "symbols are bound lazily";
}

TEST_F(DebianPackage, LintianFindsNoErrors) {
    ASSERT_FALSE(deb_.empty());
    const CommandResult lintian = RunCommand({"lintian", "--allow-root", deb_}, seconds(600));
    for (const auto& line : Lines(lintian.output)) {
        EXPECT_FALSE(line.starts_with("E:")) << line;
        // hardening-no-bindnow, hardening-no-fortify-functions, hardening-no-pie, ...
        EXPECT_EQ(line.find(" hardening-"), std::string::npos) << line;
    }
    EXPECT_EQ(lintian.exitCode, 0) << lintian.output;
    std::cout << lintian.output;
}

TEST_F(DebianPackage, InstallsStartsAndUninstallsCleanly) {
    ASSERT_FALSE(deb_.empty());
    const auto root = RootPrefix();
    if (!root) GTEST_SKIP() << "installing a package needs root or password-less sudo";
    const MachineLock onlyInstaller("quenvoria-package-install", seconds(900));
    ASSERT_TRUE(onlyInstaller.Held()) << "another run kept the package installed for 15 minutes";
    const fs::path program = "/usr/bin/quenvoria";

    const CommandResult install = RunDpkg(Joined(*root, {"dpkg", "-i", deb_}));
    ASSERT_EQ(install.exitCode, 0) << install.output;
    EXPECT_TRUE(fs::is_regular_file(program));

    ExpectStaysUpOffscreen(program);
    ExpectMainWindowOnPrivateDisplay(program);

    const CommandResult remove = RunDpkg(Joined(*root, {"dpkg", "-r", "quenvoria"}));
    EXPECT_EQ(remove.exitCode, 0) << remove.output;
    EXPECT_FALSE(fs::exists(program));
    const CommandResult status =
        RunCommand({"dpkg-query", "-W", "-f=${db:Status-Status}", "quenvoria"}, seconds(60));
    EXPECT_NE(status.output, "installed");
}

}  // namespace

}  // namespace packaging
