#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The main window's definition: every control with its kind, parent, place, caption, tab
// position, font and starting state, in creation order. Plain data, read by the three front
// ends (the Qt window, the Win32 window and the web page) and by the layout tests, so that the
// window is described once.
//
// Naming: the window class is TForm1 in unit Unit1; controls are named by kind and number
// (Button1, TabSheet4) or by kind and purpose (Button_NextQ, ListBox_Q).
namespace form {

enum class ControlKind {
    Picture,    // a picture from the program's resources, drawn from the top-left corner
    StatusBar,  // panels along the bottom edge, in the system's status-bar font
    PushButton,
    Edit,         // single line
    PageControl,  // pages with button-style tabs
    Page,
    GroupBox,
    PlateBox,     // shows one plate at natural size, centred and cut at its edges
    RadioButton,  // all radio buttons of one parent form one group
    Label,        // wraps at its width, then fits itself to its text
    ListBox,
};

// How a control is placed in its parent beyond its bounds.
enum class Dock {
    None,    // at its bounds
    Top,     // bounds as given; the parent's width
    Bottom,  // at the parent's bottom edge, the parent's width
    Fill,    // fills the parent's client area (a page's group box)
};

enum class FontRole {
    Window,     // the window's font: Song at WindowFontPixels
    Large,      // Song at LargeFontPixels
    StatusBar,  // the system's status-bar font
};

// What a control shows besides its caption; taken from the program when the window is built.
enum class Content {
    None,
    BannerPicture,
    QrCodePicture,
    VersionText,    // the version of BuildInfo, as the edit's text
    QuestionLines,  // the bank's question lines, one item each
    AnswerLines,    // the bank's answer lines, one item each
    Explanation,    // the colour-blindness explanation
    SiteHostName,   // the host part of the site's root address
};

struct Bounds {
    int Left;
    int Top;
    int Width;
    int Height;
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

// Keyboard tab position within the parent; controls without one take no focus by Tab.
inline constexpr int NoTabStop = -1;

struct Control {
    const char* Name;
    ControlKind Kind;
    const char* Parent;  // the window itself is WindowName
    Bounds Place;        // pixels, relative to the parent's client area
    Dock Docking;
    const char* Caption;  // UTF-8; empty when there is none or it is set at run time
    int TabPosition;
    FontRole Font;
    bool Visible;
    bool Enabled;
    Content Shows;
    const char* AccessibleName;  // for screen readers; empty when the caption says it
    // The handler its click runs (an option's: when it becomes selected), as the controller
    // names it; empty for none.
    const char* OnClick;
    // What a screen reader says of it besides its name; empty for nothing.
    const char* AccessibleDescription;
};

inline constexpr const char* WindowName = "Form1";
inline constexpr const char* WindowClassName = "TForm1";
// The handler the window's creation runs, before it is first shown.
inline constexpr const char* WindowOnCreate = "FormCreate";
inline constexpr int ClientWidth = 506;
inline constexpr int ClientHeight = 520;
inline constexpr int WindowFontPixels = 12;
inline constexpr int LargeFontPixels = 16;
// The Song face the window is drawn in, and what stands in for it where it is missing.
inline constexpr const char* SongFaceNames[] = {"宋体", "SimSun", "AR PL UMing CN"};

// The status bar's panels: the progress text, 200 wide, then the count text, which reaches
// from there to the bar's right edge.
inline constexpr int ProgressPanelWidth = 200;
inline constexpr int ListItemHeight = 12;

// Every control, in creation order (which is also the stacking order).
std::span<const Control> Controls();

// The control called `name`; throws std::out_of_range for a name the window does not have.
const Control& ControlNamed(std::string_view name);

// The direct children of `parent`, in creation order.
std::vector<const Control*> ChildrenOf(std::string_view parent);

// The controls the Tab key visits, in order: the window's controls by tab position, each
// container followed by what it holds (pages in order, group boxes by tab position).
std::vector<const Control*> TabOrder();

// The window's caption: the display name directly followed by the version text.
std::string WindowCaption(std::string_view title, std::string_view version);

// What a screen reader says of the plate box while it shows plate n: "第n张检测图", the plate
// box's description after the plate's number.
inline constexpr const char* PlateDescriptionPattern = "第{n}张{description}";
// The same in the words of `pattern`, whose "{n}" is the plate's number.
std::string PlateAccessibleDescription(int plateNumber,
                                       std::string_view pattern = PlateDescriptionPattern);

// The page explaining colour blindness: two paragraphs, each indented by four spaces,
// separated by an empty line written as two carriage returns.
const std::string& ColourBlindnessExplanation();

}  // namespace form
