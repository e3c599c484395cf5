#pragma once

// The pieces of the single-instance guard on POSIX systems: a lock file in a folder only
// this user can write to, locked exclusively with flock() for the life of the process.

#include <optional>
#include <string>

#include "SingleInstanceGuard.h"

// True when `path` is a real folder (not a symbolic link) owned by this user that neither
// the group nor others may write to, so nobody else can plant or replace the lock file.
bool IsPrivateFolder(const std::string& path);

// Creates `path` with mode 0700 when it is missing, then checks it with IsPrivateFolder.
bool EnsurePrivateFolder(const std::string& path);

// The folder for the lock file: `runtimeDir` (the value of $XDG_RUNTIME_DIR, may be null)
// when it is a private folder, else `fallback`, created when missing. Nothing when the
// fallback exists but is not private: a folder others control is never trusted.
std::optional<std::string> ChooseLockFolder(const char* runtimeDir, const std::string& fallback);

// The per-user fallback folder: "quenvoria-<user id>" in the system's temporary folder
// ($TMPDIR or its default). Empty when there is no temporary folder.
std::string FallbackLockFolder();

// Opens (creating if needed) the file at `path` and locks it exclusively without waiting.
// On First, `descriptor` is the open file carrying the lock; it is not inherited by programs
// this process starts, and the lock disappears when it is closed or the process ends.
InstanceClaim LockExclusively(const std::string& path, int& descriptor);
