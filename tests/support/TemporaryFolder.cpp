#include "tests/support/TemporaryFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace test_support {

namespace {

namespace fs = std::filesystem;

// Gives the owner back every right on `folder` and the folders below it, which tests take
// away on purpose, so that removal never trips over them. Links are not followed.
void RestoreOwnerRights(const fs::path& folder) {
    std::error_code ignored;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.is_directory(ignored) && !entry.is_symlink(ignored))
            RestoreOwnerRights(entry.path());
    }
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
    const std::string pattern = (fs::temp_directory_path() / "quenvoria-test-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = buffer.data();
}

TemporaryFolder::~TemporaryFolder() {
    RestoreOwnerRights(path_);
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace test_support
