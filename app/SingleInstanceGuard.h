#pragma once

#include <string>

namespace app {

// Outcome of trying to become the only running copy of the program.
enum class InstanceClaim {
    First,           // this copy holds the claim until the process ends
    AlreadyRunning,  // another copy holds it
    // No claim could be made here. On Linux the program then runs without the guard; on
    // Windows it ends at once, as when another copy runs.
    Failed,
};

// Claims the system-wide single-instance object called `name` for the rest of the process.
// The system drops the claim when the process ends, however it ends, so a copy that
// crashed never blocks the next start. Plain C++: the Windows build compiles it without Qt.
InstanceClaim ClaimSingleInstance(const std::string& name);

}  // namespace app
