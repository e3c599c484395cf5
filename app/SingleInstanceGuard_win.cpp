// Single-instance guard on Windows: a named kernel mutex owned by this process.
#include "SingleInstanceGuard.h"

#include <windows.h>

namespace {

// Held for the whole run and never closed: the system releases the mutex when the process ends.
HANDLE instanceMutex = nullptr;

std::wstring Widen(const std::string& utf8) {
    if (utf8.empty()) return {};
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                        length);
    return wide;
}

}  // namespace

InstanceClaim ClaimSingleInstance(const std::string& name) {
    const std::wstring wideName = Widen(name);
    HANDLE handle = CreateMutexW(nullptr, TRUE, wideName.c_str());
    if (handle == nullptr) return InstanceClaim::Failed;
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(handle);
        return InstanceClaim::AlreadyRunning;
    }
    instanceMutex = handle;
    return InstanceClaim::First;
}
