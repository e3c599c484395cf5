// The program exactly as it starts, ending by itself once its window has been painted: the
// start-up benchmark launches it to time the way to the first visible window.
#include "app/Entry.h"
#include "bench/QuitOnFirstPaint.h"
#include "ui/qt/SystemDesktop.h"

int main(int argc, char** argv) {
    qt::SystemDesktop desktop;
    return app::RunEntry(argc, argv, desktop, bench::QuitOnFirstPaint);
}
