#pragma once

#include <functional>

class QWidget;

namespace form {
class Desktop;
}  // namespace form

namespace app {

// Called once with the main window right after it has been shown. The program passes none;
// the start-up benchmark uses it to learn when the window is up.
using MainWindowProbe = std::function<void(QWidget& mainWindow)>;

// The whole run of the program: single-instance guard, application object, visual style,
// title, main window and event loop. Of the command line only the program's name is used.
// Every box and web link of the run goes to `desktop` (the program's is qt::SystemDesktop).
// Returns the process's exit code, always 0.
int RunEntry(int& argc, char** argv, form::Desktop& desktop, const MainWindowProbe& probe = {});

}  // namespace app
