// The window's Chinese text is set in 宋体 (SimSun). Windows has that font; under Wine the
// test prefix maps it to AR PL UMing CN, without which the window's text would be boxes.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace win32 {

namespace {

// How many characters of `text` the font called `face` has no glyph for. The default
// character set lets the face name alone choose the font (asked for the Chinese character
// set, Wine would take any Chinese font, whatever the name).
int MissingGlyphs(const wchar_t* face, const std::wstring& text) {
    HDC screen = GetDC(nullptr);
    HFONT font =
        CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
    HGDIOBJ previous = SelectObject(screen, font);
    std::vector<WORD> glyphs(text.size());
    GetGlyphIndicesW(screen, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                     GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(screen, previous);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    int missing = 0;
    for (WORD glyph : glyphs) missing += glyph == 0xFFFF ? 1 : 0;
    return missing;
}

TEST(SongFont, DrawsTheWindowsChineseTextUnderBothItsNames) {
    const std::wstring text = L"\u4E0B\u4E00\u9898\u8272\u76F2\u6D4B\u8BD5";  // 下一题色盲测试
    for (const wchar_t* face : {L"\u5B8B\u4F53", L"SimSun"}) {
        EXPECT_EQ(MissingGlyphs(face, text), 0) << (face[0] == L'S' ? "SimSun" : "Song in Chinese");
    }
}

}  // namespace

}  // namespace win32
