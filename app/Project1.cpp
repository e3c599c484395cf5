// Quenvoria's entry point. Project1 is the name the window's original form gives the program's
// project, kept.
#include "app/Entry.h"
#include "ui/qt/SystemDesktop.h"

int main(int argc, char** argv) {
    qt::SystemDesktop desktop;
    return app::RunEntry(argc, argv, desktop);
}
