#pragma once

#include <string>

namespace test_support {

// A fresh folder of mode 0700 under the system's temporary folder, removed with everything
// in it when the object goes away, also where a test took the owner's rights away.
class TemporaryFolder {
  public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string Child(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

}  // namespace test_support
