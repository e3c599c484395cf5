// Single-instance guard on Windows: a named kernel mutex owned by this process.
#include "app/SingleInstanceGuard.h"

#include <windows.h>

#include "ui/win32/Win32Utilities.h"

namespace app {

namespace {

// Held for the whole run and never closed: the system releases the mutex when the process ends.
HANDLE instanceMutex = nullptr;

}  // namespace

InstanceClaim ClaimSingleInstance(const std::string& name) {
    const std::wstring wideName = win32::Widen(name);
    HANDLE handle = CreateMutexW(nullptr, TRUE, wideName.c_str());
    if (handle == nullptr) return InstanceClaim::Failed;
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(handle);
        return InstanceClaim::AlreadyRunning;
    }
    instanceMutex = handle;
    return InstanceClaim::First;
}

}  // namespace app
