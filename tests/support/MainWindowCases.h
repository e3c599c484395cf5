#pragma once

#include "tests/support/ExpectedTexts.h"

// What the main window shows and does, as tables of cases that the tests of every front end go
// through: the window suite of the desktop windows (tests/support/window) and, exported as
// JSON by tests/ui/web/ExportCases.cpp, the web page's tests. Plain C++, UTF-8 texts.
namespace window_cases {

inline constexpr const char* OpeningCaption = expected::WindowCaption;
inline constexpr const char* FirstProgressText = "当前为第1题";
inline constexpr const char* SecondProgressText = "当前为第2题";
inline constexpr const char* LastProgressText = "当前为第36题";
inline constexpr const char* CountText = "当前共有36条答题";
inline constexpr const char* FinishedMessage = expected::Finished;

// The options of the first, the second and the last question.
inline constexpr const char* FirstOptions[] = {"22", "27", "17"};
inline constexpr const char* SecondOptions[] = {"888", "628", "608"};
inline constexpr const char* LastOptions[] = {"8", "9", "6"};

// Page names and tab captions, left to right, and the buttons' captions.
using PageCase = expected::NamedCaption;
using CaptionCase = expected::NamedCaption;
inline constexpr const auto& Pages = expected::PageCaptions;
inline constexpr const auto& ButtonCaptions = expected::ButtonCaptions;

// The controls the Tab key visits, in order, hidden ones included.
inline constexpr const char* TabOrder[] = {"Button1",      "Edit_SoftVer",   "Button2",
                                           "PageControl1", "Button_NextQ",   "RadioButton1",
                                           "RadioButton2", "RadioButton3",   "Button_result",
                                           "Button_RQ",    "Button_LoadPic", "Button3"};

struct FontCase {
    const char* Name;  // "Form1" for the window itself
    int Pixels;
};
inline constexpr FontCase Fonts[] = {
    {"Form1", 12},        {"Button1", 12}, {"Button_NextQ", 12}, {"RadioButton1", 16},
    {"RadioButton3", 16}, {"Label1", 16},  {"Label2", 16}};

// A whole test: the first `WrongAnswers` questions are answered wrong, the rest right.
struct PlayThrough {
    int WrongAnswers;
    const char* Summary;
    const char* Verdict;
};
inline constexpr PlayThrough PlayThroughs[] = {
    {0, "总共36个题总共答对36个题", expected::Flawless},
    {2, "总共36个题总共答对34个题", expected::Normal},
    {3, "总共36个题总共答对33个题", expected::ColourBlind},
    {36, "总共36个题总共答对0个题", expected::ColourBlind}};

// Where a plate's top-left corner lies in the 257 x 193 plate box.
struct PlacementCase {
    int Plate;
    int X;
    int Y;
};
inline constexpr PlacementCase Placements[] = {{1, 63, 30}, {26, 18, -15}, {30, 17, -15}};

// How far into the test Exit is pressed.
enum class Phase { AwaitingChoice, ChoiceMade, MidTest, Finished };
inline constexpr Phase ExitPhases[] = {Phase::AwaitingChoice, Phase::ChoiceMade, Phase::MidTest,
                                       Phase::Finished};

// The web addresses, after the site's root.
inline constexpr const char* UpdateQuery = "?v=Orlavinta1.0.20160127";
inline constexpr const char* OnlineTestPath = expected::OnlineTestPath;

}  // namespace window_cases
