#pragma once

#include "tests/packaging/ResFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace packaging {

// The tree inside a version resource: every node has a key, an optional value and children
// ("VS_VERSION_INFO" → "StringFileInfo" → "040904E4" → "FileVersion" = "1.0.0.0", ...).
struct VersionNode {
    std::string key;
    bool textValue = false;  // wType 1: the value is UTF-16 text, otherwise raw bytes
    Bytes value;
    std::vector<VersionNode> children;

    // The value read as UTF-16 text without its terminator (ASCII characters only).
    std::string Text() const;
    // The child with `key`; throws std::runtime_error when there is none.
    const VersionNode& Child(const std::string& childKey) const;
};

// The fixed part of the version block (VS_FIXEDFILEINFO), the value of the root node.
struct FixedFileInfo {
    std::uint32_t signature, structVersion;
    std::uint32_t fileVersionMs, fileVersionLs, productVersionMs, productVersionLs;
    std::uint32_t fileFlagsMask, fileFlags, fileOs, fileType, fileSubtype, fileDateMs, fileDateLs;
};

VersionNode ParseVersionBlock(const Bytes& data);
FixedFileInfo ReadFixedFileInfo(const VersionNode& root);

}  // namespace packaging
