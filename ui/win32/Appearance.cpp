/*
 * Supplies the look of the main window: a palette parsed from text, the colours for its surfaces,
 * its fonts and the fitting of wrapped labels. SetActiveStyle chooses the palette that
 * CurrentWindowColours consults, with the system's colours as fallback. Surfaces are filled with a
 * brush requested from the top-level window, so that window alone decides the background. Fonts
 * are made from the first installed Song face.
 */
#include "ui/win32/Appearance.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <stdexcept>

#include "ui/win32/Win32Utilities.h"

namespace win32 {

namespace {

// Borrowed, not owned: a palette must live for as long as it is the active one.
const StylePalette* activeStyle = nullptr;

std::string_view Trimmed(std::string_view text) {
    // std::isspace is undefined for negative values, which a plain char may hold, hence the cast.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// "#RRGGBB" as a COLORREF, nothing when it is not exactly that.
std::optional<COLORREF> ParseColour(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    unsigned value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data() + 1, last, value, 16);
    // from_chars stops at the first character that is no hex digit and still reports success:
    // "#12G456" would pass as 0x12 without the comparison with `last`.
    if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    // A COLORREF keeps red in its lowest byte, the reverse of the text: "#102030" becomes
    // 0x00302010.
    return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

// Windows calls this only for a font that matches the request, so being called at all is the
// answer.
int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;  // one match is enough
}

bool IsInstalled(const std::wstring& face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    // Copies at most 31 characters; the structure was zeroed, so the terminator is already in
    // place.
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

StylePalette StylePalette::Parse(std::string_view text) {
    StylePalette palette;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        // Without a newline the rest of the text is the last line. npos + 1 would wrap to 0,
        // remove nothing and loop for ever, so that case is handled apart.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == ';') continue;
        const std::size_t equals = line.find('=');
        // A line without '=' gets no colour and is refused below together with malformed colours.
        const auto colour = equals == std::string_view::npos
                                ? std::nullopt
                                : ParseColour(Trimmed(line.substr(equals + 1)));
        const std::string_view name = Trimmed(line.substr(0, equals));
        if (!colour || name.empty()) {
            throw std::runtime_error("Bad line in style: " + std::string(line));
        }
        // A name set twice keeps its later colour.
        palette.colours_[std::string(name)] = *colour;
    }
    return palette;
}

COLORREF StylePalette::Colour(const std::string& name, COLORREF fallback) const {
    const auto found = colours_.find(name);
    return found != colours_.end() ? found->second : fallback;
}

const StylePalette* ActiveStyle() {
    return activeStyle;
}

void SetActiveStyle(const StylePalette* style) {
    activeStyle = style;
}

WindowColours CurrentWindowColours() {
    // The system's colours go in first, so a style that sets only one of the two names leaves the
    // other at the system's value.
    WindowColours colours{GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_WINDOWTEXT)};
    if (const StylePalette* style = ActiveStyle()) {
        colours.Face = style->Colour("Face", colours.Face);
        colours.Text = style->Colour("Text", colours.Text);
    }
    return colours;
}

void FillWithWindowBackground(HWND control, HDC dc, const RECT& area) {
    const LPARAM from = reinterpret_cast<LPARAM>(control);
    const HWND top = GetAncestor(control, GA_ROOT);
    // The brush stays the property of the window that answers and must not be deleted here. A null
    // answer falls back to the system's button face.
    auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(top, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), from));
    FillRect(dc, &area, brush != nullptr ? brush : GetSysColorBrush(COLOR_BTNFACE));
}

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
    // Controls do not own the font they are given, so this object must outlive the controls that
    // use its fonts.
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

void FitLabelToWrappedText(HWND label, int wrapWidth) {
    const int length = GetWindowTextLengthW(label);
    // One more character than the length, for the terminator that GetWindowTextW writes.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(label, text.data(), length + 1);

    HDC dc = GetDC(label);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
    // WM_GETFONT returns null for a control that draws in the system font, so the text is measured
    // with that one.
    const HGDIOBJ previous = SelectObject(dc, font != nullptr ? font : GetStockObject(SYSTEM_FONT));
    RECT bounds{0, 0, wrapWidth, 0};
    // DT_CALCRECT draws nothing: it extends `bounds` to the height of the wrapped lines and sets
    // its right edge to the widest line.
    DrawTextW(dc, text.c_str(), length, &bounds, LabelTextFormat | DT_CALCRECT);
    // The label's font must not stay selected in a device context that is being released.
    SelectObject(dc, previous);
    ReleaseDC(label, dc);

    SetWindowPos(label, nullptr, 0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace win32
