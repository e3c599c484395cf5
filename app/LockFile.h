#pragma once

// The pieces of the single-instance guard on POSIX systems: a lock file in a folder only
// this user can write to, locked exclusively with flock() for the life of the process.

#include <string>
#include <vector>

#include "app/SingleInstanceGuard.h"

namespace app {

// True when `path` is a real folder (not a symbolic link) owned by this user that neither
// the group nor others may write to, so nobody else can plant or replace the lock file.
bool IsPrivateFolder(const std::string& path);

// Creates `path` with mode 0700 when it is missing, then checks it with IsPrivateFolder.
bool EnsurePrivateFolder(const std::string& path);

// The folders the lock file may go in, the preferred one first: `runtimeDir` (the value of
// $XDG_RUNTIME_DIR, may be null) when it is an absolute path, then `fallback` when not empty.
// The list follows from the environment alone, never from what exists on disk: a folder that
// appears later in the run (Qt creates a missing runtime folder) cannot move the next copy's
// lock elsewhere.
std::vector<std::string> LockFolderCandidates(const char* runtimeDir, const std::string& fallback);

// The per-user fallback folder: "quenvoria-<user id>" in the system's temporary folder
// ($TMPDIR or its default). Empty when there is no temporary folder.
std::string FallbackLockFolder();

// Opens (creating if needed) the file at `path` and locks it exclusively without waiting.
// On First, `descriptor` is the open file carrying the lock; it is not inherited by programs
// this process starts, and the lock disappears when it is closed or the process ends.
InstanceClaim LockExclusively(const std::string& path, int& descriptor);

// Locks `fileName` in the first of `folders` that is, or can be made, a private folder and can
// hold the file; a missing folder is created first. AlreadyRunning as soon as another process
// holds the lock there. Failed when no folder can hold a lock: folders others control and
// links are skipped, never used.
InstanceClaim ClaimInFirstUsableFolder(const std::vector<std::string>& folders,
                                       const std::string& fileName, int& descriptor);

}  // namespace app
