// Installs the build into a staging folder, as a package build does, and checks that the
// desktop entry, the icon and the AppStream metadata land where desktops look for them and
// pass their validators.
#include "generated/PackagingConfig.h"
#include "tests/packaging/ResFile.h"
#include "tests/support/Command.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

namespace packaging {

namespace {

using test_support::Arguments;
using test_support::CommandResult;
using test_support::Describe;
using test_support::RunCommand;
using test_support::TemporaryFolder;

namespace fs = std::filesystem;

// A file that can't be opened raises no error here: the result is empty, and the callers notice by
// the text they miss.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Key → value of the [Desktop Entry] group.
std::map<std::string, std::string> DesktopEntryKeys(const std::string& text) {
    std::map<std::string, std::string> keys;
    std::istringstream lines(text);
    bool inMainGroup = false;
    for (std::string line; std::getline(lines, line);) {
        // Each header line switches the state, so a Name key in a later group can't overwrite the
        // one of the main group.
        if (line.starts_with("[")) inMainGroup = line == "[Desktop Entry]";
        // Splits at the first '=', so a value may hold more of them. A localised key keeps its
        // brackets: "Name[zh_CN]=x" is stored under "Name[zh_CN]".
        const auto equals = line.find('=');
        if (inMainGroup && equals != std::string::npos)
            keys[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return keys;
}

// Looks at the start of each line, so an "E:" in the middle of a message doesn't count.
bool HasLineStartingWith(const std::string& text, const std::string& prefix) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(prefix)) return true;
    return false;
}

// Width and height of a PNG picture, from its first chunk; {0, 0} when it is no PNG.
std::pair<std::uint32_t, std::uint32_t> PngSize(const fs::path& path) {
    const Bytes png = ReadWholeFile(path.string());
    const Bytes signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The 24 bytes are the signature (8), the chunk's length and type (4 + 4), and the width and
    // height (4 + 4). The size is tested first, which keeps the comparison and the reads below
    // inside the data.
    if (png.size() < 24 || !std::equal(signature.begin(), signature.end(), png.begin()))
        return {0, 0};
    // IHDR, the first chunk, holds the big-endian width and height.
    const auto bigEndian = [&](std::size_t at) {
        // Each shifted byte is widened to 32 unsigned bits first, so a high top byte can't
        // overflow a signed int. The bytes 00 00 00 80 in hex give 128.
        return std::uint32_t{png[at]} << 24 | std::uint32_t{png[at + 1]} << 16 |
               std::uint32_t{png[at + 2]} << 8 | png[at + 3];
    };
    return {bigEndian(16), bigEndian(20)};
}

// The tests share one staged installation, made before the first of them and deleted with its
// folder after the last.
class Installation : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<TemporaryFolder>();
        // DESTDIR is put in front of the prefix, so the files land in the temporary folder's usr
        // and the machine's own /usr stays untouched.
        const Arguments install{config::CMake, "--install", config::BuildDir, "--prefix", "/usr"};
        const CommandResult result =
            RunCommand(install, std::chrono::seconds(120), {{"DESTDIR", folder_->Path()}});
        // Stays empty on success, which is what SetUp tests for.
        if (result.exitCode != 0) installFailure_ = Describe(install) + "\n" + result.output;
    }
    static void TearDownTestSuite() { folder_.reset(); }

    // A failure in SetUpTestSuite would only skip the tests; each test fails instead.
    void SetUp() override { ASSERT_EQ(installFailure_, "") << "installation failed"; }

    // `relative` must not begin with a slash: joining an absolute path would drop the staging
    // folder and point at the real system.
    static fs::path Installed(const std::string& relative) {
        return fs::path(folder_->Path()) / "usr" / relative;
    }
    static fs::path DesktopFile() {
        return Installed("share/applications/" + std::string(config::AppId) + ".desktop");
    }
    static fs::path MetainfoFile() {
        return Installed("share/metainfo/" + std::string(config::AppId) + ".metainfo.xml");
    }
    static fs::path IconFile() {
        return Installed("share/icons/hicolor/128x128/apps/" + std::string(config::AppId) + ".png");
    }

    static inline std::unique_ptr<TemporaryFolder> folder_;
    static inline std::string installFailure_;
};

TEST_F(Installation, PutsEveryFileInItsStandardFolder) {
    const fs::path expected[] = {
        Installed("bin/quenvoria"),
        DesktopFile(),
        IconFile(),
        Installed("share/icons/hicolor/48x48/apps/" + std::string(config::AppId) + ".png"),
        Installed("share/icons/hicolor/scalable/apps/" + std::string(config::AppId) + ".svg"),
        MetainfoFile(),
        Installed("share/doc/quenvoria/copyright"),
        Installed("share/doc/quenvoria/changelog.gz"),
        Installed("share/man/man1/quenvoria.1.gz"),
    };
    // EXPECT goes on after a failure, so one run names every missing file.
    for (const auto& path : expected) EXPECT_TRUE(fs::is_regular_file(path)) << path;
    const auto permissions = fs::status(Installed("bin/quenvoria")).permissions();
    // Whoever installs the program owns it, so other users need the execute bit for "others" to
    // start it.
    EXPECT_NE(permissions & fs::perms::others_exec, fs::perms::none);
}

TEST_F(Installation, DesktopEntryPassesItsValidator) {
    const Arguments validate{"desktop-file-validate", DesktopFile().string()};
    const CommandResult result = RunCommand(validate, std::chrono::seconds(60));
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output, "") << "hints and warnings count as faults too";
}

TEST_F(Installation, DesktopEntryStartsTheInstalledProgramUnderItsChineseNameAndIcon) {
    // Keys are read with at(), so a missing one throws and fails the test instead of passing as an
    // empty value.
    const auto keys = DesktopEntryKeys(ReadText(DesktopFile()));
    EXPECT_EQ(keys.at("Name"), "Quenvoria");
    // A desktop shell matches the window to its launcher by the window's class.
    EXPECT_EQ(keys.at("StartupWMClass"), "Quenvoria");
    EXPECT_FALSE(keys.at("Name[zh_CN]").empty());
    EXPECT_NE(keys.at("Name[zh_CN]"), keys.at("Name")) << "the localised name is Chinese";
    // Takes the whole Exec value as a file name; one with arguments, such as "quenvoria %f", would
    // name no file and fail.
    EXPECT_TRUE(fs::exists(Installed("bin/" + keys.at("Exec"))));
    // Icon must be the bare name: a folder or a ".png" in it would give a path other than the
    // icon's.
    EXPECT_EQ(Installed("share/icons/hicolor/128x128/apps/" + keys.at("Icon") + ".png"),
              IconFile());
    // The added semicolon encloses the first category like the others, so
    // "Education;MedicalSoftware;" matches ";Education;" while a longer name that merely contains
    // the word doesn't.
    const std::string categories = ";" + keys.at("Categories");
    for (const char* category : {";Education;", ";MedicalSoftware;"})
        EXPECT_NE(categories.find(category), std::string::npos) << category;
}

TEST_F(Installation, IconIsA128PixelPngWithA48PixelOneBeside) {
    EXPECT_EQ(PngSize(IconFile()), (std::pair<std::uint32_t, std::uint32_t>{128, 128}));
    EXPECT_EQ(
        PngSize(Installed("share/icons/hicolor/48x48/apps/" + std::string(config::AppId) + ".png")),
        (std::pair<std::uint32_t, std::uint32_t>{48, 48}));
}

TEST_F(Installation, MetainfoPassesAppstreamValidationWithoutErrorsOrWarnings) {
    // Without the network the result doesn't depend on whether the site can be reached. The
    // pedantic hints are printed but not counted below, where the exit code and the E: and W:
    // lines decide.
    const Arguments validate{"appstreamcli", "validate", "--no-net", "--pedantic",
                             MetainfoFile().string()};
    const CommandResult result = RunCommand(validate, std::chrono::seconds(120));
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_FALSE(HasLineStartingWith(result.output, "E:")) << result.output;
    EXPECT_FALSE(HasLineStartingWith(result.output, "W:")) << result.output;
}

TEST_F(Installation, MetainfoLaunchesTheInstalledEntryAndNamesThisRelease) {
    const std::string metainfo = ReadText(MetainfoFile());
    // The id has to equal the desktop file's name with its ending, so it is taken from the path
    // and follows a change of AppId.
    const std::string launchable =
        "<launchable type=\"desktop-id\">" + DesktopFile().filename().string() + "</launchable>";
    EXPECT_NE(metainfo.find(launchable), std::string::npos) << metainfo;
    // The closing quote is part of the search, so version 1.0 isn't satisfied by a release 1.0.1.
    EXPECT_NE(metainfo.find("<release version=\"" + std::string(config::ProgramVersion) + "\""),
              std::string::npos);
    const std::string screenshot = std::string(config::SiteBaseAddress) + "screenshots/";
    EXPECT_NE(metainfo.find("<image type=\"source\""), std::string::npos);
    EXPECT_NE(metainfo.find(screenshot), std::string::npos) << "screenshot on the web site";
}

TEST_F(Installation, MetainfoScreenshotHasTheSizeOfTheShippedPicture) {
    // Measures the picture in the source tree, as the metadata names its screenshot by a web
    // address.
    const auto [width, height] =
        PngSize(fs::path(config::SourceDir) / "docs" / "screenshot-main.png");
    ASSERT_GT(width, 0u) << "docs/screenshot-main.png is no PNG";
    // Compared as plain text, so the order and spacing of the attributes count: a picture of 800
    // by 600 needs the type, then width="800", then height="600".
    const std::string declared = "<image type=\"source\" width=\"" + std::to_string(width) +
                                 "\" height=\"" + std::to_string(height) + "\">";
    EXPECT_NE(ReadText(MetainfoFile()).find(declared), std::string::npos) << declared;
}

}  // namespace

}  // namespace packaging
