#pragma once

#include <optional>
#include <string>

namespace plategen {

// The table a doc shows in a fenced block right after a marker line, up to the end marker that
// closes the block; none when either is missing. Tests print what the program gives and compare
// it with this, so that a doc's table cannot fall behind the program.
std::optional<std::string> DocsTableAfter(const std::string& docsPath, const std::string& marker,
                                          const std::string& endMarker = "<!-- end -->");

}  // namespace plategen
