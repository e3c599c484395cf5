// Builds the core and the Windows single-instance guard for 32-bit Windows with mingw-w64,
// links them into a small probe program and checks that the result is a 32-bit Windows
// executable. The window is not cross-built: there is no Qt for Windows here.
#include "Command.h"
#include "PackagingConfig.h"
#include "PeImage.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> SplitOnSemicolons(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(';', start)) != std::string::npos; start = end + 1)
        pieces.push_back(text.substr(start, end - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

// Every source the probe is linked from: the core as it is built, the guard, the probe.
std::vector<fs::path> WindowsSources() {
    const fs::path source = config::kSourceDir;
    std::vector<fs::path> sources;
    for (const auto& name : SplitOnSemicolons(config::kCoreSources))
        if (fs::path(name).extension() == ".cpp") sources.push_back(source / "core" / name);
    sources.push_back(source / "app" / "SingleInstanceGuard_win.cpp");
    sources.push_back(source / "tests" / "packaging" / "windows" / "CrossBuildProbe.cpp");
    return sources;
}

class WindowsCrossBuild : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<TemporaryFolder>();
        const fs::path source = config::kSourceDir;
        Arguments link{config::kMingwCxx, "-static", "-o", ProbePath()};
        for (const auto& file : WindowsSources()) {
            const std::string object = folder_->Path() + "/" + file.stem().string() + ".o";
            const Arguments compile{config::kMingwCxx,
                                    "-std=c++20",
                                    "-Wall",
                                    "-Wextra",
                                    "-Wpedantic",
                                    "-Werror",
                                    "-O2",
                                    "-I" + (source / "core").string(),
                                    "-I" + (source / "app").string(),
                                    "-c",
                                    file.string(),
                                    "-o",
                                    object};
            compileResults_.emplace_back(Describe(compile),
                                         RunCommand(compile, std::chrono::seconds(300)));
            link.push_back(object);
        }
        linkResult_ = RunCommand(link, std::chrono::seconds(300));
        linkCommand_ = Describe(link);
    }
    static void TearDownTestSuite() { folder_.reset(); }

    static std::string ProbePath() { return folder_->Path() + "/CrossBuildProbe.exe"; }

    static inline std::unique_ptr<TemporaryFolder> folder_;
    static inline std::vector<std::pair<std::string, CommandResult>> compileResults_;
    static inline CommandResult linkResult_;
    static inline std::string linkCommand_;
};

TEST_F(WindowsCrossBuild, CoreAndGuardCompileWithoutAnyWarning) {
    ASSERT_GE(compileResults_.size(), 3u);
    for (const auto& [command, result] : compileResults_) {
        EXPECT_EQ(result.exitCode, 0) << command << "\n" << result.output;
        EXPECT_EQ(result.output, "") << command;
    }
}

TEST_F(WindowsCrossBuild, ProbeLinksIntoA32BitWindowsConsoleExecutable) {
    ASSERT_EQ(linkResult_.exitCode, 0) << linkCommand_ << "\n" << linkResult_.output;
    const PeFacts facts = ReadPeFacts(ReadWholeFile(ProbePath()));
    EXPECT_EQ(facts.machine, 0x014C) << "Intel 386";
    EXPECT_EQ(facts.optionalMagic, 0x010B) << "PE32, not PE32+";
    EXPECT_TRUE(facts.characteristics & 0x0002) << "executable image";
    EXPECT_FALSE(facts.characteristics & 0x2000) << "not a DLL";
    EXPECT_EQ(facts.subsystem, 3) << "console";
}

}  // namespace
