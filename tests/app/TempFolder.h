#pragma once

#include <string>

// A fresh folder of mode 0700 under the system's temporary folder, removed with everything
// in it when the object goes away.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string Child(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};
