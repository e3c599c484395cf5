// Quenvoria's entry point.
#include "app/Entry.h"
#include "ui/qt/SystemDesktop.h"

int main(int argc, char** argv) {
    qt::SystemDesktop desktop;
    return app::RunEntry(argc, argv, desktop);
}
