// Builds the core, the Windows single-instance guard and the Windows resources for 32-bit
// Windows with mingw-w64, through the same CMake files the program uses, into a small probe
// program standing in for the executable, then reads the result back. The window itself is
// not cross-built: there is no Qt for Windows here.
#include "Command.h"
#include "PackagingConfig.h"
#include "PeImage.h"
#include "ResFile.h"
#include "VersionBlock.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <string>

namespace {

using std::chrono::seconds;

bool Holds(const std::vector<Resource>& resources, std::uint16_t type, const ResourceKey& name) {
    return std::any_of(resources.begin(), resources.end(), [&](const Resource& resource) {
        return resource.type == ResourceKey(type) && resource.name == name;
    });
}

class WindowsCrossBuild : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<TemporaryFolder>();
        const std::string source = config::kSourceDir;
        configure_ = {config::kCMake,
                      "-S",
                      source + "/tests/packaging/windows",
                      "-B",
                      BuildDir(),
                      "-G",
                      config::kCMakeGenerator,
                      "-DCMAKE_SYSTEM_NAME=Windows",
                      "-DCMAKE_BUILD_TYPE=Release",
                      std::string("-DCMAKE_CXX_COMPILER=") + config::kMingwCxx,
                      std::string("-DCMAKE_RC_COMPILER=") + config::kWindres,
                      "-DQUENVORIA_SOURCE_DIR=" + source,
                      std::string("-DQUENVORIA_VERSION=") + config::kProgramVersion};
        configured_ = RunCommand(configure_, seconds(300));
        built_ = RunCommand({config::kCMake, "--build", BuildDir()}, seconds(600));
    }
    static void TearDownTestSuite() { folder_.reset(); }

    static std::string BuildDir() { return folder_->Path() + "/build"; }
    static std::string Program() { return BuildDir() + "/Project1.exe"; }

    static inline std::unique_ptr<TemporaryFolder> folder_;
    static inline Arguments configure_;
    static inline CommandResult configured_, built_;
};

TEST_F(WindowsCrossBuild, CoreGuardAndResourcesBuildWithoutAnyWarning) {
    ASSERT_EQ(configured_.exitCode, 0) << Describe(configure_) << "\n" << configured_.output;
    // The probe's build turns every warning into an error; look for notes that slip past.
    EXPECT_EQ(built_.exitCode, 0) << built_.output;
    EXPECT_EQ(built_.output.find("warning"), std::string::npos) << built_.output;
    EXPECT_NE(built_.output.find("quenvoria.rc"), std::string::npos) << "resources not compiled";
}

TEST_F(WindowsCrossBuild, ProgramIsA32BitWindowsConsoleExecutable) {
    ASSERT_EQ(built_.exitCode, 0) << built_.output;
    const PeFacts facts = ReadPeFacts(ReadWholeFile(Program()));
    EXPECT_EQ(facts.machine, 0x014C) << "Intel 386";
    EXPECT_EQ(facts.optionalMagic, 0x010B) << "PE32, not PE32+";
    EXPECT_TRUE(facts.characteristics & 0x0002) << "executable image";
    EXPECT_FALSE(facts.characteristics & 0x2000) << "not a DLL";
    EXPECT_EQ(facts.subsystem, 3) << "console";
}

TEST_F(WindowsCrossBuild, ProgramCarriesTheIconVersionBlockAndManifest) {
    ASSERT_EQ(built_.exitCode, 0) << built_.output;
    // The resource compiler reads an executable's resource section back into a .res file.
    const std::string extracted = folder_->Path() + "/extracted.res";
    const Arguments extract{config::kWindres, "-i", Program(), "-O", "res", "-o", extracted};
    const CommandResult result = RunCommand(extract, seconds(60));
    ASSERT_EQ(result.exitCode, 0) << Describe(extract) << "\n" << result.output;
    const std::vector<Resource> resources = ParseResFile(ReadWholeFile(extracted));

    EXPECT_TRUE(Holds(resources, ResourceType::GroupIcon, std::string("MAINICON")));
    EXPECT_TRUE(Holds(resources, ResourceType::Manifest, std::uint16_t{1}));
    const auto version = std::find_if(resources.begin(), resources.end(), [](const Resource& r) {
        return r.type == ResourceKey(ResourceType::Version);
    });
    ASSERT_NE(version, resources.end());
    const VersionNode root = ParseVersionBlock(version->data);
    EXPECT_EQ(root.Child("StringFileInfo").Child("040904E4").Child("FileVersion").Text(),
              "1.0.0.0");
}

}  // namespace
