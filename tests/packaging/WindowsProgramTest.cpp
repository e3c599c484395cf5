// Reads the Windows programs the windows-x86 and windows-x64 presets build (scripts/test.sh
// builds both before this test runs): what they were built for, the DLLs they need and, for
// the 32-bit program that ships, what it carries and what its zip holds. The 32-bit program
// cannot run on this machine, so its files are checked instead.
#include "generated/PackagingConfig.h"
#include "tests/packaging/PeImage.h"
#include "tests/packaging/ResFile.h"
#include "tests/packaging/VersionBlock.h"
#include "tests/support/Command.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>

namespace packaging {

namespace {

using std::chrono::seconds;
using test_support::Arguments;
using test_support::CommandResult;
using test_support::Describe;
using test_support::RunCommand;
using test_support::TemporaryFolder;

// What one preset should produce: `folder` locates the program, the two numbers are compared with
// its PeFacts, and `preset` labels failures.
struct WindowsBuild {
    const char* preset;
    std::string folder;
    std::uint16_t machine;
    std::uint16_t optionalMagic;
};

// The windows-x86 entry must stay first, because the resource and zip tests take the shipped
// program from Builds[0].
const WindowsBuild Builds[] = {
    {"windows-x86", config::WindowsX86Build, 0x014C, 0x010B},  // Intel 386, PE32
    {"windows-x64", config::WindowsX64Build, 0x8664, 0x020B},  // x86-64, PE32+
};

std::string ProgramOf(const WindowsBuild& build) {
    return build.folder + "/quenvoria.exe";
}

// The program's bytes; empty, with a failure saying how to build it, when it is not there.
Bytes ReadProgram(const WindowsBuild& build) {
    const std::string path = ProgramOf(build);
    if (!std::filesystem::exists(path)) {
        // ADD_FAILURE records the failure without leaving the function, which an ASSERT macro
        // could not do here because the function returns a value. Callers skip an empty image, so
        // the other build is still checked.
        ADD_FAILURE() << path << " is missing: build it with cmake --preset " << build.preset
                      << " && cmake --build --preset " << build.preset;
        return {};
    }
    return ReadWholeFile(path);
}

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// DLLs that come with Windows itself, so the program needs nothing installed beside it.
bool ShipsWithWindows(const std::string& dll) {
    // Entries must be lower case, since they are compared with the lowered import name:
    // "KERNEL32.dll" matches as "kernel32.dll".
    static const char* const Names[] = {
        "kernel32.dll", "user32.dll",  "gdi32.dll",    "comctl32.dll",
        "shell32.dll",  "ole32.dll",   "oleaut32.dll", "windowscodecs.dll",
        "gdiplus.dll",  "uxtheme.dll", "msvcrt.dll",
    };
    const std::string name = Lower(dll);
    return std::find(std::begin(Names), std::end(Names), name) != std::end(Names) ||
           name.rfind("api-ms-win-crt-", 0) == 0;  // the universal C runtime's parts
}

TEST(WindowsProgram, BothBuildsAreGuiExecutablesForTheirMachine) {
    for (const WindowsBuild& build : Builds) {
        const Bytes image = ReadProgram(build);
        if (image.empty()) continue;
        const PeFacts facts = ReadPeFacts(image);
        EXPECT_EQ(facts.machine, build.machine) << build.preset;
        EXPECT_EQ(facts.optionalMagic, build.optionalMagic) << build.preset;
        EXPECT_TRUE(facts.characteristics & 0x0002) << build.preset << ": executable image";
        EXPECT_FALSE(facts.characteristics & 0x2000) << build.preset << ": not a DLL";
        EXPECT_EQ(facts.subsystem, 2) << build.preset << ": Windows GUI, no console";
    }
}

TEST(WindowsProgram, BothBuildsImportOnlyDllsThatShipWithWindows) {
    for (const WindowsBuild& build : Builds) {
        const Bytes image = ReadProgram(build);
        if (image.empty()) continue;
        const std::vector<std::string> dlls = ReadImportedDlls(image);
        // Every program needs the kernel; finding it shows the import table was read.
        EXPECT_TRUE(std::any_of(dlls.begin(), dlls.end(), [](const std::string& d) {
            return Lower(d) == "kernel32.dll";
        })) << build.preset;
        for (const std::string& dll : dlls) {
            EXPECT_TRUE(ShipsWithWindows(dll)) << build.preset << " imports " << dll;
        }
    }
}

// A missing source file makes ReadWholeFile throw, so it shows up as an exception and not as a
// difference in content.
bool SameBytes(const Bytes& data, const std::string& sourceFile) {
    return data == ReadWholeFile(std::string(config::SourceDir) + "/" + sourceFile);
}

// The 32-bit program's resources, read back into a .res file by the resource compiler.
class ShippedProgramResources : public ::testing::Test {
  protected:
    // Runs the extraction once for the whole suite, and the tests share the parsed result. A
    // failed exit code is only stored here; SetUp asserts it before each test, so each one reports
    // the command and its output.
    static void SetUpTestSuite() {
        folder_ = std::make_unique<TemporaryFolder>();
        const std::string extracted = folder_->Path() + "/extracted.res";
        const Arguments extract{config::Windres, "-i", ProgramOf(Builds[0]), "-O", "res", "-o",
                                extracted};
        extraction_ = RunCommand(extract, seconds(120));
        extraction_.output = Describe(extract) + "\n" + extraction_.output;
        // After a failed extraction nothing is parsed and `resources_` stays empty.
        if (extraction_.exitCode == 0) resources_ = ParseResFile(ReadWholeFile(extracted));
    }
    static void TearDownTestSuite() {
        resources_.clear();
        folder_.reset();
    }
    void SetUp() override { ASSERT_EQ(extraction_.exitCode, 0) << extraction_.output; }

    // Returns null when nothing matches. The keys compare as variants, so the number 1 never
    // equals the text "1", and text is case-sensitive. The pointer leads into `resources_` and is
    // valid until TearDownTestSuite clears it.
    static const Resource* Find(const ResourceKey& type, const ResourceKey& name) {
        const auto found = std::find_if(resources_.begin(), resources_.end(), [&](const auto& r) {
            return r.type == type && r.name == name;
        });
        return found == resources_.end() ? nullptr : &*found;
    }

    // These are static because GoogleTest creates a new fixture object for each test, while the
    // extraction must outlast them all. The pointer delays creating the folder until
    // SetUpTestSuite.
    static inline std::unique_ptr<TemporaryFolder> folder_;
    static inline CommandResult extraction_;
    static inline std::vector<Resource> resources_;
};

// The 16-bit type matches the number alternative of ResourceKey, so it compares with a resource's
// type directly.
constexpr std::uint16_t RawData = 10;

TEST_F(ShippedProgramResources, CarryThe36PlatesAsRawDataUnderTheirNames) {
    for (int plate = 1; plate <= 36; ++plate) {
        // Resource names are upper case while the source files keep mixed case: plate 7 is
        // JPGIMAGE_7, from JpgImage_7.jpg.
        const std::string name = "JPGIMAGE_" + std::to_string(plate);
        const Resource* resource = Find(RawData, name);
        ASSERT_NE(resource, nullptr) << name;
        EXPECT_TRUE(SameBytes(resource->data,
                              "resources/plates/JpgImage_" + std::to_string(plate) + ".jpg"))
            << name;
    }
    // The loop proves that each expected name exists; the count also catches a JPGIMAGE_37 or a
    // second resource under a name already found. Numbered resources give a null `name`, which is
    // tested before it is used.
    const auto plates = std::count_if(resources_.begin(), resources_.end(), [](const auto& r) {
        const auto* name = std::get_if<std::string>(&r.name);
        return r.type == ResourceKey(RawData) && name != nullptr &&
               name->rfind("JPGIMAGE_", 0) == 0;
    });
    EXPECT_EQ(plates, 36) << "no plate beyond the 36";
}

TEST_F(ShippedProgramResources, CarryTheBannerTheQrCodeAndTheLunaStyle) {
    // `type` is a ResourceKey and not a number because the style is stored under a type given by
    // name.
    struct Carried {
        ResourceKey type;
        const char* name;
        const char* sourceFile;
    };
    const Carried carried[] = {
        {RawData, "BANNER", "resources/images/banner.gif"},
        {RawData, "QRCODE", "resources/images/qrcode.png"},
        {std::string("VCLSTYLE"), "LUNA", "resources/windows/luna.style"},
    };
    for (const Carried& c : carried) {
        const Resource* resource = Find(c.type, std::string(c.name));
        ASSERT_NE(resource, nullptr) << c.name;
        EXPECT_TRUE(SameBytes(resource->data, c.sourceFile)) << c.name;
    }
}

TEST_F(ShippedProgramResources, CarryTheIconVersionBlockAndManifest) {
    EXPECT_NE(Find(ResourceType::GroupIcon, std::string("MAINICON")), nullptr);
    // Windows looks for an executable's own manifest under the number 1, so the number matters as
    // much as the type.
    const Resource* manifest = Find(ResourceType::Manifest, std::uint16_t{1});
    ASSERT_NE(manifest, nullptr);
    // The manifest as the windows-x86 build wrote it from resources/windows/quenvoria.manifest.in.
    EXPECT_EQ(manifest->data, ReadWholeFile(std::string(config::WindowsX86Build) +
                                            "/resources/windows/quenvoria.manifest"));
    const Resource* version = Find(ResourceType::Version, std::uint16_t{1});
    ASSERT_NE(version, nullptr);
    // The node is copied, not bound by reference: ParseVersionBlock returns a temporary, and a
    // reference from Child into it would dangle after this statement.
    const VersionNode strings = ParseVersionBlock(version->data).Child("StringFileInfo");
    // The table key is two hexadecimal numbers: language 0x0409 (US English) and code page 0x04E4,
    // which is 1252.
    EXPECT_EQ(strings.Child("040904E4").Child("FileVersion").Text(), "1.0.0.0");
    EXPECT_EQ(strings.Child("040904E4").Child("ProductVersion").Text(), "1.0.0.0");
}

TEST(WindowsZip, HoldsThe32BitProgramAlone) {
    const WindowsBuild& shipped = Builds[0];
    ASSERT_TRUE(std::filesystem::exists(ProgramOf(shipped))) << ProgramOf(shipped);
    // Packing into a new temporary folder keeps zips from earlier runs out of the count below.
    TemporaryFolder folder;
    const Arguments pack{config::CPack, "--config", shipped.folder + "/CPackConfig.cmake", "-B",
                         folder.Path()};
    const CommandResult packed = RunCommand(pack, seconds(300));
    ASSERT_EQ(packed.exitCode, 0) << Describe(pack) << "\n" << packed.output;

    std::vector<std::string> zips;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        // CPack can leave its working folder beside the package, so only entries ending in .zip
        // count; the iterator does not descend into subfolders.
        if (entry.path().extension() == ".zip") zips.push_back(entry.path().string());
    }
    ASSERT_EQ(zips.size(), 1u) << packed.output;
    const Arguments list{config::CMake, "-E", "tar", "tf", zips.front()};
    const CommandResult listed = RunCommand(list, seconds(60));
    ASSERT_EQ(listed.exitCode, 0) << Describe(list) << "\n" << listed.output;
    // The listing has one line per entry, so comparing the whole output also rejects a second file
    // or a folder in front of the program's name.
    EXPECT_EQ(listed.output, "quenvoria.exe\n");
}

}  // namespace

}  // namespace packaging
