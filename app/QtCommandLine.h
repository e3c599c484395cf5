#pragma once

#include <string>

namespace app {

// The command line the program hands Qt: the program's name and nothing else. The program
// takes no arguments, so Qt's own options (-reverse, -qwindowtitle, -qwindowgeometry, ...)
// must not change it either. The platform can still be chosen through Qt's environment
// variables (QT_QPA_PLATFORM and the like). Qt keeps references to the count and the list,
// so the object must outlive the application object.
class QtCommandLine {
  public:
    // `argv` as main() received it; its first entry, when there is one, names the program.
    QtCommandLine(int argc, char** argv);
    QtCommandLine(const QtCommandLine&) = delete;
    QtCommandLine& operator=(const QtCommandLine&) = delete;

    int& Count() { return count_; }
    char** Arguments() { return arguments_; }

  private:
    std::string programName_;
    int count_ = 1;
    char* arguments_[2] = {nullptr, nullptr};
};

}  // namespace app
