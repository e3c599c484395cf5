#include "Desktop.h"

namespace form {

namespace {
Desktop* installed = nullptr;
}

Desktop& CurrentDesktop() {
    return installed != nullptr ? *installed : SystemDesktop();
}

Desktop* InstallDesktop(Desktop* desktop) {
    Desktop* previous = installed;
    installed = desktop;
    return previous;
}

}  // namespace form
