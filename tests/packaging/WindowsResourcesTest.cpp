// Compiles the Windows resource script with the mingw-w64 resource compiler and reads back
// what the executable carries besides the pictures and the style: the icon, the version block
// and the manifest, and the language of every resource (reading them back out of the built
// program loses the languages).
#include "generated/PackagingConfig.h"
#include "tests/packaging/ResFile.h"
#include "tests/packaging/VersionBlock.h"
#include "tests/support/Command.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

namespace packaging {

namespace {

using test_support::Arguments;
using test_support::CommandResult;
using test_support::Describe;
using test_support::RunCommand;
using test_support::TemporaryFolder;

class WindowsResources : public ::testing::Test {
  protected:
    // Compiles the script once and lets all tests share the parsed records. ASSERT_EQ leaves this
    // function on failure, so an output file that may not exist is never read.
    static void SetUpTestSuite() {
        folder_ = std::make_unique<TemporaryFolder>();
        // The script as the windows-x86 build wrote it from resources/windows/quenvoria.rc.in.
        const std::string script =
            std::string(config::WindowsX86Build) + "/resources/windows/quenvoria.rc";
        const std::string output = folder_->Path() + "/quenvoria.res";
        const Arguments compile{config::Windres, "-O", "res", script, "-o", output};
        const CommandResult result = RunCommand(compile, std::chrono::seconds(60));
        ASSERT_EQ(result.exitCode, 0) << Describe(compile) << "\n" << result.output;
        resources_ = ParseResFile(ReadWholeFile(output));
    }
    static void TearDownTestSuite() {
        resources_.clear();
        folder_.reset();
    }

    // Throws where nothing matches, so tests can use the reference without a null check;
    // GoogleTest reports the exception as a failure of that test.
    static const Resource& Find(std::uint16_t type, const ResourceKey& name) {
        const auto found = std::find_if(
            resources_.begin(), resources_.end(),
            [&](const Resource& r) { return r.type == ResourceKey(type) && r.name == name; });
        if (found == resources_.end()) throw std::runtime_error("resource missing");
        return *found;
    }
    // Collects pointers in file order. They stay valid during a test because `resources_` changes
    // only in the suite's setup and teardown.
    static std::vector<const Resource*> OfType(std::uint16_t type) {
        std::vector<const Resource*> found;
        for (const auto& resource : resources_)
            if (resource.type == ResourceKey(type)) found.push_back(&resource);
        return found;
    }

    static inline std::unique_ptr<TemporaryFolder> folder_;
    static inline std::vector<Resource> resources_;
};

// Checks the icon's directory entry, then follows it to the image and checks that the two agree.
TEST_F(WindowsResources, MainIconIsOne128PixelBitmapWith32BitsPerPixel) {
    const Resource& group = Find(ResourceType::GroupIcon, std::string("MAINICON"));
    // Icon directory: reserved 0, type 1 (icon), one entry of 14 bytes.
    ASSERT_EQ(group.data.size(), 6u + 14u);
    EXPECT_EQ(ReadU16(group.data, 0), 0);
    EXPECT_EQ(ReadU16(group.data, 2), 1);
    ASSERT_EQ(ReadU16(group.data, 4), 1);
    EXPECT_EQ(group.data[6], 128);           // width
    EXPECT_EQ(group.data[7], 128);           // height
    EXPECT_EQ(ReadU16(group.data, 10), 1);   // planes
    EXPECT_EQ(ReadU16(group.data, 12), 32);  // bits per pixel
    // In a resource, the entry ends with the number of the icon image, where an .ico file would
    // hold a file offset. That is why an entry takes 14 bytes here and not 16.
    const std::uint16_t imageId = ReadU16(group.data, 18);

    ASSERT_EQ(OfType(ResourceType::Icon).size(), 1u);
    const Resource& image = Find(ResourceType::Icon, imageId);
    EXPECT_EQ(ReadU32(group.data, 14), image.data.size());
    // Stored as a bitmap: a BITMAPINFOHEADER whose height counts the colour and mask halves.
    ASSERT_GE(image.data.size(), 40u);
    EXPECT_EQ(ReadU32(image.data, 0), 40u);
    EXPECT_EQ(ReadU32(image.data, 4), 128u);
    EXPECT_EQ(ReadU32(image.data, 8), 256u);
    EXPECT_EQ(ReadU16(image.data, 14), 32);
    EXPECT_EQ(ReadU32(image.data, 16), 0u) << "uncompressed RGB, not PNG";
    // The header and the colour half take 40 + 65536 = 65576 bytes. The mask comes on top, so this
    // is a lower bound.
    EXPECT_GE(image.data.size(), 40u + 128u * 128u * 4u);
}

TEST_F(WindowsResources, FixedVersionIsApplication1000For32BitWindowsWithoutFlags) {
    const auto versions = OfType(ResourceType::Version);
    ASSERT_EQ(versions.size(), 1u);
    const VersionNode root = ParseVersionBlock(versions.front()->data);
    EXPECT_EQ(root.key, "VS_VERSION_INFO");
    // ReadFixedFileInfo throws unless the root's value is exactly 13 fields of 4 bytes, so the
    // checks below see a complete structure.
    const FixedFileInfo fixed = ReadFixedFileInfo(root);
    EXPECT_EQ(fixed.signature, 0xFEEF04BDu);
    // Each version half packs two 16-bit numbers, the more significant one in the high bits.
    EXPECT_EQ(fixed.fileVersionMs, 0x00010000u);  // 1.0
    EXPECT_EQ(fixed.fileVersionLs, 0u);           // .0.0
    EXPECT_EQ(fixed.productVersionMs, 0x00010000u);
    EXPECT_EQ(fixed.productVersionLs, 0u);
    EXPECT_EQ(fixed.fileFlagsMask, 0u);
    EXPECT_EQ(fixed.fileFlags, 0u);
    EXPECT_EQ(fixed.fileOs, 0x00000004u);  // VOS__WINDOWS32: 32-bit Windows
    EXPECT_EQ(fixed.fileType, 1u);         // VFT_APP
}

TEST_F(WindowsResources, OnlyStringTableIsUsEnglish1252WithTheTwoVersionStrings) {
    const auto versions = OfType(ResourceType::Version);
    ASSERT_EQ(versions.size(), 1u);
    // `root` must live through the whole test, because the nodes below are references into its
    // tree.
    const VersionNode root = ParseVersionBlock(versions.front()->data);
    const VersionNode& strings = root.Child("StringFileInfo");
    ASSERT_EQ(strings.children.size(), 1u);
    const VersionNode& table = strings.children.front();
    EXPECT_EQ(table.key, "040904E4");
    // With exactly two children, finding both keys in the loop proves that the table holds no
    // other string.
    ASSERT_EQ(table.children.size(), 2u);
    for (const char* key : {"FileVersion", "ProductVersion"}) {
        const VersionNode& entry = table.Child(key);
        EXPECT_TRUE(entry.textValue) << key;
        EXPECT_EQ(entry.Text(), "1.0.0.0") << key;
    }
    // The value is binary: the language, then the code page. It has to agree with the table key
    // above, where 04E4 is 1252 in hexadecimal.
    const VersionNode& translation = root.Child("VarFileInfo").Child("Translation");
    ASSERT_EQ(translation.value.size(), 4u);
    EXPECT_EQ(ReadU16(translation.value, 0), 0x0409);
    EXPECT_EQ(ReadU16(translation.value, 2), 1252);
}

TEST_F(WindowsResources, ManifestAsksForCommonControls6AsInvokerAndNothingMore) {
    const Resource& manifest = Find(ResourceType::Manifest, std::uint16_t{1});
    // The bytes are searched as plain text, not parsed as XML. The order of attributes does not
    // matter, but quotes, case and spacing within each piece do.
    const std::string text(manifest.data.begin(), manifest.data.end());
    const auto has = [&](const std::string& piece) {
        return text.find(piece) != std::string::npos;
    };
    EXPECT_TRUE(has("name=\"Microsoft.Windows.Common-Controls\"")) << text;
    EXPECT_TRUE(has("version=\"6.0.0.0\""));
    EXPECT_TRUE(has("publicKeyToken=\"6595b64144ccf1df\""));
    EXPECT_TRUE(has("level=\"asInvoker\""));
    EXPECT_TRUE(has("uiAccess=\"false\""));
    // Searching for "dpiAware" also finds "dpiAwareness", since it is the beginning of that word;
    // the separate entry makes the failure message more precise.
    for (const char* absent : {"dpiAware", "dpiAwareness", "supportedOS", "compatibility"})
        EXPECT_FALSE(has(absent)) << absent;
}

TEST_F(WindowsResources, ScriptCarriesOneIconVersionBlockAndManifestBesidesPicturesAndStyle) {
    constexpr std::uint16_t RawData = 10;
    constexpr std::uint16_t NamedType = 0;  // stands for a type given by name: VCLSTYLE
    // A multiset keeps duplicates, so the comparison covers how many resources of each type there
    // are: a second manifest or a missing picture makes it fail.
    std::multiset<std::uint16_t> types;
    for (const auto& resource : resources_)
        types.insert(std::holds_alternative<std::uint16_t>(resource.type)
                         ? std::get<std::uint16_t>(resource.type)
                         : NamedType);
    std::multiset<std::uint16_t> expected{ResourceType::Icon, ResourceType::GroupIcon,
                                          ResourceType::Version, ResourceType::Manifest, NamedType};
    // The 36 plates, the banner and the QR code.
    for (int picture = 0; picture < 36 + 2; ++picture) expected.insert(RawData);
    EXPECT_EQ(types, expected);
}

// 1033 is 0x0409, the same US English language number as in the version block. A resource without
// a text name gets a general label in the failure message.
TEST_F(WindowsResources, EveryResourceIsInUsEnglish) {
    for (const auto& resource : resources_) {
        const auto* name = std::get_if<std::string>(&resource.name);
        EXPECT_EQ(resource.language, 1033) << (name != nullptr ? *name : "numbered resource");
    }
}

}  // namespace

}  // namespace packaging
