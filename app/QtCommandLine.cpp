#include "app/QtCommandLine.h"

namespace app {

namespace {

// Qt takes the application's file name from the first argument; a program started with an
// empty argument list still needs one.
constexpr const char* NameWhenNoneIsGiven = "quenvoria";

}  // namespace

QtCommandLine::QtCommandLine(int argc, char** argv)
    : programName_(argc > 0 && argv[0] != nullptr ? argv[0] : NameWhenNoneIsGiven) {
    arguments_[0] = programName_.data();
}

}  // namespace app
