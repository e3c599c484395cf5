// Quenvoria's entry point.
#include "app/Entry.h"

int main(int argc, char** argv) {
    return app::RunEntry(argc, argv);
}
