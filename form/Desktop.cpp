/*
 * Keeps one replaceable desktop pointer, falling back to the system desktop; installing returns
 * the old pointer for restoring.
 */
#include "form/Desktop.h"

namespace form {

namespace {

Desktop* installedDesktop = nullptr;

}  // namespace

Desktop& CurrentDesktop() {
    return installedDesktop != nullptr ? *installedDesktop : SystemDesktop();
}

Desktop* InstallDesktop(Desktop* desktop) {
    Desktop* previous = installedDesktop;
    installedDesktop = desktop;
    return previous;
}

}  // namespace form
