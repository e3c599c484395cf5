/*
 * Picks a Song face that is installed and builds two fonts from it, which the WindowFonts object
 * owns from construction to destruction. The face is looked up anew for each font by enumerating
 * the screen's fonts; a match is reported through a flag whose address travels in the callback's
 * LPARAM. Handles given out by For must not be used once the object is gone.
 */
#include "WindowFonts.h"

#include "TextEncoding.h"

namespace {

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;  // one match is enough
}

bool IsInstalled(const std::wstring& face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    // At most 31 characters are copied, so the last zero of the cleared array stays as the
    // terminator.
    face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

HFONT SongFont(int pixelHeight) {
    // A negative height asks for the character height, without the internal leading. The
    // Chinese character set makes the mapper prefer faces that hold the Chinese characters.
    return CreateFontW(-pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, SongFaceName().c_str());
}

}  // namespace

std::wstring SongFaceName() {
    for (const char* face : form::SongFaceNames) {
        std::wstring wide = Widen(face);
        if (IsInstalled(wide)) return wide;
    }
    return Widen(form::SongFaceNames[0]);
}

WindowFonts::WindowFonts()
    : window_(SongFont(form::WindowFontPixels)), large_(SongFont(form::LargeFontPixels)) {}

WindowFonts::~WindowFonts() {
    DeleteObject(window_);
    DeleteObject(large_);
}

HFONT WindowFonts::For(form::FontRole role) const {
    switch (role) {
        case form::FontRole::Window:
            return window_;
        case form::FontRole::Large:
            return large_;
        case form::FontRole::StatusBar:
            break;
    }
    return nullptr;
}
