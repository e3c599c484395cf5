/*
 * Turns a flat JSON object of strings into a text table and back. ParseTextTable drives a
 * JsonReader, which holds the unread rest of the text and cuts off what it has taken, so the calls
 * must follow the order of the grammar; nothing is put back. Malformed input ends in an exception,
 * not in a partly filled table. TextTableJson writes its strings through JsonString in a form the
 * parser can read again, and TextOf looks up a single text.
 */
#include "ui/web/TextTable.h"

#include <cstddef>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace web {

namespace {

// Reads JSON's strings, whitespace and punctuation from the front of a text.
class JsonReader {
  public:
    // Only a view is kept, so the text must outlive the reader.
    explicit JsonReader(std::string_view json) : rest_(json) {}

    void Skip() {
        while (!rest_.empty() &&
               (rest_[0] == ' ' || rest_[0] == '\n' || rest_[0] == '\r' || rest_[0] == '\t')) {
            rest_.remove_prefix(1);
        }
    }

    // A miss uses up nothing but leading whitespace, so the caller can try another character next.
    bool Take(char c) {
        Skip();
        if (rest_.empty() || rest_[0] != c) return false;
        rest_.remove_prefix(1);
        return true;
    }

    void Expect(char c) {
        if (!Take(c)) Fail();
    }

    bool AtEnd() {
        Skip();
        return rest_.empty();
    }

    // Whitespace is skipped before the opening quote only; inside the string it belongs to the
    // text.
    std::string String() {
        Expect('"');
        std::string text;
        while (true) {
            // A run of plain characters is appended whole: in the online test's module, whose
            // exceptions the script handles, each call here that may throw goes out to the
            // script and back, and one a character made reading the page's table cost its start
            // about ten milliseconds.
            const std::size_t plain = PlainRun();
            text.append(rest_.substr(0, plain));
            rest_.remove_prefix(plain);
            // The text ended before the closing quote.
            if (rest_.empty()) Fail();
            const char c = rest_[0];
            rest_.remove_prefix(1);
            if (c == '"') return text;
            // PlainRun stops at a quote, a backslash or a control character, so whatever is
            // neither of the first two is a control character.
            if (c != '\\') Fail();
            if (rest_.empty()) Fail();
            const char escaped = rest_[0];
            rest_.remove_prefix(1);
            switch (escaped) {
                case '"':
                case '\\':
                case '/':
                    text += escaped;
                    break;
                case 'n':
                    text += '\n';
                    break;
                case 'r':
                    text += '\r';
                    break;
                case 't':
                    text += '\t';
                    break;
                case 'u':
                    AppendUtf8(text, CodePoint());
                    break;
                default:
                    Fail();
            }
        }
    }

  private:
    // How many characters from the front are neither the closing quote, an escape, nor a
    // control character, which JSON does not allow in a string.
    std::size_t PlainRun() const {
        std::size_t length = 0;
        while (length < rest_.size()) {
            const char c = rest_[length];
            // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative
            // there and would stop the run as if it were a control character.
            if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) break;
            ++length;
        }
        return length;
    }

    [[noreturn]] static void Fail() {
        throw std::invalid_argument("A text table is no JSON object of strings");
    }

    // Takes exactly four digits, the highest first, making room for each by multiplying by 16:
    // "00e9" gives 14 * 16 + 9 = 233.
    unsigned Hex4() {
        if (rest_.size() < 4) Fail();
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = rest_[static_cast<std::size_t>(i)];
            value *= 16;
            if (c >= '0' && c <= '9') {
                value += static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                value += static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                value += static_cast<unsigned>(c - 'A' + 10);
            } else {
                Fail();
            }
        }
        rest_.remove_prefix(4);
        return value;
    }

    // A \u escape, joined with the low surrogate that must follow a high one.
    unsigned CodePoint() {
        const unsigned first = Hex4();
        if (first < 0xD800 || first > 0xDFFF) return first;
        if (first > 0xDBFF || rest_.substr(0, 2) != "\\u") Fail();
        rest_.remove_prefix(2);
        const unsigned second = Hex4();
        if (second < 0xDC00 || second > 0xDFFF) Fail();
        // Each half carries ten bits above 0x10000: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
        // 0x1F600.
        return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
    }

    // The first byte shows the length and each later one carries six bits: 0xE9 takes two bytes,
    // 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
    static void AppendUtf8(std::string& text, unsigned code) {
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += static_cast<char>(0xE0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (code >> 18));
            text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    std::string_view rest_;
};

}  // namespace

TextTable ParseTextTable(std::string_view json) {
    JsonReader reader(json);
    TextTable table;
    reader.Expect('{');
    // An empty object ends here, since the loop demands at least one entry. It demands another
    // after each comma, so a trailing comma fails.
    if (!reader.Take('}')) {
        do {
            std::string key = reader.String();
            reader.Expect(':');
            std::string text = reader.String();
            // emplace keeps the entry already there and reports false, so a repeated key is an
            // error rather than a text lost without notice.
            if (!table.emplace(std::move(key), std::move(text)).second) {
                throw std::invalid_argument("A text table holds a key twice");
            }
        } while (reader.Take(','));
        reader.Expect('}');
    }
    if (!reader.AtEnd()) throw std::invalid_argument("A text table is followed by more");
    return table;
}

TextTable ReadTextTable(const std::string& path) {
    // Binary mode keeps the file's bytes, line endings included, as they are.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    // The temporary string lives until the parse has returned, as long as the reader's view needs
    // it.
    return ParseTextTable(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

std::string TextTableJson(const TextTable& table) {
    std::string json = "{";
    // The first entry follows a bare line break and later ones a comma as well, so none trails at
    // the end. An empty table gives its two braces on separate lines.
    const char* separator = "\n";
    for (const auto& [key, text] : table) {
        json += separator + std::string("  ") + JsonString(key) + ": " + JsonString(text);
        separator = ",\n";
    }
    return json + "\n}\n";
}

// The reference points into the table and must not be used once the table is gone.
const std::string& TextOf(const TextTable& table, std::string_view key) {
    const auto found = table.find(key);
    if (found == table.end()) {
        throw std::out_of_range("The text table has no text for " + std::string(key));
    }
    return found->second;
}

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

}  // namespace web
