/*
 * Reads the whole doc into memory and cuts the table out by plain text search, with the code
 * fences as part of the delimiters.
 */
#include "tests/tools/DocsTable.h"

#include <fstream>
#include <sstream>

namespace plategen {

std::optional<std::string> DocsTableAfter(const std::string& docsPath, const std::string& marker,
                                          const std::string& endMarker) {
    // A file that cannot be opened gives an empty text, so the result is none.
    std::ifstream file(docsPath);
    std::stringstream text;
    text << file.rdbuf();
    const std::string docs = text.str();
    // `end` leaves out the newline before the closing fence, so the returned table keeps its last
    // line's newline.
    const std::string begin = marker + "\n```\n", end = "```\n" + endMarker;
    const auto from = docs.find(begin);
    if (from == std::string::npos) return std::nullopt;
    const auto to = docs.find(end, from);
    if (to == std::string::npos) return std::nullopt;
    return docs.substr(from + begin.size(), to - from - begin.size());
}

}  // namespace plategen
