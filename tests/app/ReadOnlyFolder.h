#pragma once

#include <string>

namespace app {

// Makes the folder `path` refuse new files for the calling process and the programs it starts.
// For an ordinary user taking the write right away is enough; the superuser ignores rights,
// so there the folder is mounted read-only in a mount namespace of the calling process's own,
// leaving everyone else's view alone. Call it in a forked child. False when it cannot be done.
bool MakeFolderReadOnlyForThisProcess(const std::string& path);

}  // namespace app
