// Runs the plate generator into a scratch folder and requires every file it writes to equal
// the committed one byte for byte: the committed plates are exactly what the generator makes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/PlateSizes.h"
#include "tools/plategen/DotManifest.h"
#include "tools/plategen/JpegCodec.h"

namespace plategen {

namespace {

namespace fs = std::filesystem;

class ScratchFolder {
  public:
    ScratchFolder()
        : path_(fs::temp_directory_path() /
                ("plategen-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)))) {
        fs::create_directories(path_);
    }
    ~ScratchFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

TEST(PlateGenerator, RegeneratesTheCommittedPlatesExactly) {
    ScratchFolder scratch;
    const std::string command = std::string("\"") + PLATE_GENERATOR + "\" \"" +
                                scratch.path().string() + "\" > \"" +
                                (scratch.path() / "table.txt").string() + "\" 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (int n = 1; n <= core::PlateCount; ++n) {
        for (const std::string& name : {PlateFileName(n), ManifestFileName(n)}) {
            const auto made = ReadFileBytes((scratch.path() / name).string());
            const auto committed = ReadFileBytes(std::string(PLATE_FOLDER) + "/" + name);
            EXPECT_TRUE(made == committed) << name << " differs from the committed file";
        }
    }
}

}  // namespace

}  // namespace plategen
