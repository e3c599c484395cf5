/*
 * Checks that Widen and Narrow undo each other between UTF-8 and UTF-16, by running a table of
 * paired literals through both directions and then a string with a null inside.
 */
#include "TextEncoding.h"

#include <gtest/gtest.h>

namespace {

struct EncodingCase {
    const char* utf8;
    const wchar_t* utf16;
};

const EncodingCase EncodingCases[] = {
    {"", L""},
    {"Quenvoria1.0.20160127", L"Quenvoria1.0.20160127"},
    {"下一题", L"\u4E0B\u4E00\u9898"},
    {"五角星 圆形", L"\u4E94\u89D2\u661F \u5706\u5F62"},
    {"\xF0\x9F\x98\x80", L"\xD83D\xDE00"},  // beyond the basic plane: a surrogate pair
};

TEST(TextEncoding, ConvertsBothWaysWithoutLoss) {
    for (const EncodingCase& c : EncodingCases) {
        EXPECT_EQ(Widen(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(Narrow(c.utf16), c.utf8) << c.utf8;
    }
}

TEST(TextEncoding, KeepsEmbeddedNullCharacters) {
    // The length is given because construction from the bare literal would stop at the null.
    const std::string withNull("a\0b", 3);
    EXPECT_EQ(Widen(withNull), std::wstring(L"a\0b", 3));
    EXPECT_EQ(Narrow(std::wstring(L"a\0b", 3)), withNull);
}

}  // namespace
