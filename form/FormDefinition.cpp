/*
 * Describes the main window as one constant table and answers questions about it: a control by
 * name, the children of a parent, the tab order. Each row names its parent, so the tree is found
 * by searching the table rather than stored. Row order carries meaning: it is the creation order,
 * the order in which children are returned, and the tie-break for controls without a tab position.
 * Names are the keys used by the lookups and by the controller, so they must be unique and match
 * exactly. The remaining functions build the window's caption, the plate's description and the
 * explanation text.
 */
#include "form/FormDefinition.h"

#include "core/FilledText.h"
#include "core/PlateSizes.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace form {

namespace {

using K = ControlKind;
using D = Dock;
using F = FontRole;
using C = Content;
// Short alias that keeps the tab column of the table narrow.
constexpr int No = NoTabStop;

// clang-format off
// Read it as the window's form file: one control a row, in creation order.
constexpr Control Definition[] = {
//   name              kind            parent        left top  width height  dock      caption           tab font        visible enabled shows               accessible name on click               accessible description
    {"Image2",         K::Picture,     "Form1",      {  0,   0, 506,  81}, D::Top,    "",               No, F::Window,    true,   true,   C::BannerPicture,   "",             "",                    ""},
    {"StatusBar1",     K::StatusBar,   "Form1",      {  0, 501, 506,  19}, D::Bottom, "",               No, F::StatusBar, true,   true,   C::None,            "",             "",                    ""},
    {"Button1",        K::PushButton,  "Form1",      {415, 471,  75,  25}, D::None,   "退出",           1,  F::Window,    true,   true,   C::None,            "",             "Button1Click",        ""},
    {"Edit_SoftVer",   K::Edit,        "Form1",      { 27, 471, 121,  20}, D::None,   "",               2,  F::Window,    false,  true,   C::VersionText,     "",             "",                    ""},
    {"Button2",        K::PushButton,  "Form1",      {325, 471,  75,  25}, D::None,   "软件更新",       3,  F::Window,    true,   true,   C::None,            "",             "Button2Click",        ""},
    {"PageControl1",   K::PageControl, "Form1",      {  0,  81, 506, 384}, D::Top,    "",               4,  F::Window,    true,   true,   C::None,            "页面",         "",                    ""},
    {"TabSheet1",      K::Page,        "PageControl1", {0,  0,   0,   0}, D::Fill,   "",               No, F::Window,    true,   true,   C::None,            "",             "",                    ""},
    {"GroupBox1",      K::GroupBox,    "TabSheet1",  {  0,   0,   0,   0}, D::Fill,   "",               No, F::Window,    true,   true,   C::None,            "",             "",                    ""},
    {"Image1",         K::PlateBox,    "GroupBox1",  {112,  16, core::PlateBoxWidth, core::PlateBoxHeight}, D::None,   "",               No, F::Window,    true,   true,   C::None,            "色盲检测图",   "",                    "检测图"},
    {"Button_NextQ",   K::PushButton,  "GroupBox1",  {194, 306,  75,  25}, D::None,   "下一题",         0,  F::Window,    true,   false,  C::None,            "",             "Button_NextQClick",   ""},
    {"RadioButton1",   K::RadioButton, "GroupBox1",  { 93, 253, 113,  17}, D::None,   "",               1,  F::Large,     true,   true,   C::None,            "",             "RadioButton1Click",   "第一个选项"},
    {"RadioButton2",   K::RadioButton, "GroupBox1",  {212, 253, 113,  17}, D::None,   "",               2,  F::Large,     true,   true,   C::None,            "",             "RadioButton2Click",   "第二个选项"},
    {"RadioButton3",   K::RadioButton, "GroupBox1",  {331, 253, 113,  17}, D::None,   "",               3,  F::Large,     true,   true,   C::None,            "",             "RadioButton3Click",   "第三个选项"},
    {"Button_result",  K::PushButton,  "GroupBox1",  {325, 306,  75,  25}, D::None,   "检测结果",       4,  F::Window,    true,   false,  C::None,            "",             "Button_resultClick",  ""},
    {"Button_RQ",      K::PushButton,  "GroupBox1",  { 69, 306,  75,  25}, D::None,   "重新答题",       5,  F::Window,    true,   false,  C::None,            "",             "Button_RQClick",      ""},
    {"Button_LoadPic", K::PushButton,  "GroupBox1",  {400, 128,  75,  25}, D::None,   "加载图片",       6,  F::Window,    false,  true,   C::None,            "",             "Button_LoadPicClick", ""},
    {"TabSheet4",      K::Page,        "PageControl1", {0,  0,   0,   0}, D::Fill,   "手机版",         No, F::Window,    true,   true,   C::None,            "",             "",                    ""},
    {"GroupBox3",      K::GroupBox,    "TabSheet4",  {  0,   0,   0,   0}, D::Fill,   "手机扫一扫即可.", No, F::Window,   true,   true,   C::None,            "",             "",                    ""},
    {"Image3",         K::Picture,     "GroupBox3",  { 96,  32, 281, 289}, D::None,   "",               No, F::Window,    true,   true,   C::QrCodePicture,   "手机版二维码", "",                    ""},
    {"TabSheet3",      K::Page,        "PageControl1", {0,  0,   0,   0}, D::Fill,   "色盲色弱说明",   No, F::Window,    true,   true,   C::None,            "",             "",                    ""},
    {"GroupBox2",      K::GroupBox,    "TabSheet3",  {  0,   0,   0,   0}, D::Fill,   "",               No, F::Window,    true,   true,   C::None,            "",             "",                    ""},
    {"Label2",         K::Label,       "GroupBox2",  { 23,  16, 448, 160}, D::None,   "",               No, F::Large,     true,   true,   C::Explanation,     "",             "",                    ""},
    {"TabSheet2",      K::Page,        "PageControl1", {0,  0,   0,   0}, D::Fill,   "关于",           No, F::Window,    true,   true,   C::None,            "",             "",                    ""},
    {"Label1",         K::Label,       "TabSheet2",  {184, 152, 112,  16}, D::None,   "",               No, F::Large,     true,   true,   C::SiteHostName,    "",             "",                    ""},
    {"ListBox_Q",      K::ListBox,     "TabSheet2",  { 33,  16, 145, 402}, D::None,   "",               No, F::Window,    false,  true,   C::QuestionLines,   "",             "",                    ""},
    {"ListBox_R",      K::ListBox,     "TabSheet2",  {201,  16, 136, 402}, D::None,   "",               No, F::Window,    false,  true,   C::AnswerLines,     "",             "",                    ""},
    {"Button3",        K::PushButton,  "Form1",      {232, 471,  75,  25}, D::None,   "在线测试",       5,  F::Window,    true,   true,   C::None,            "",             "Button3Click",        ""},
};
// clang-format on

bool IsContainer(const Control& control) {
    // These are the kinds whose children the tab order descends into. If a row names a control of
    // another kind as its parent, it is left out of the tab order. The window itself needs no
    // entry, because the walk starts from its name.
    return control.Kind == K::PageControl || control.Kind == K::Page || control.Kind == K::GroupBox;
}

// Walks the tree depth first, so the stops inside a container come directly after the container
// and before its next sibling. Tab positions count separately within each parent. For the window
// this gives Button1, Edit_SoftVer, Button2, PageControl1, then Button_NextQ, RadioButton1 to
// RadioButton3, Button_result, Button_RQ and Button_LoadPic from inside the pages, and finally
// Button3. Hidden and disabled controls are included.
void AppendTabOrder(std::string_view parent, std::vector<const Control*>& order) {
    std::vector<const Control*> children = ChildrenOf(parent);
    // Tab stops by position; containers without one keep their creation order, after them.
    std::stable_sort(children.begin(), children.end(), [](const Control* a, const Control* b) {
        // 1000 stands for "after all stops" and must stay above every real position; the highest
        // in the table is 6. The pages all get 1000, so only the stable sort keeps them in the
        // order TabSheet1, TabSheet4, TabSheet3, TabSheet2.
        const int left = a->TabPosition == NoTabStop ? 1000 : a->TabPosition;
        const int right = b->TabPosition == NoTabStop ? 1000 : b->TabPosition;
        return left < right;
    });
    for (const Control* child : children) {
        // Two separate tests, since a container may be a stop itself, as PageControl1 is, or only
        // hold stops, as GroupBox1 does.
        if (child->TabPosition != NoTabStop) order.push_back(child);
        if (IsContainer(*child)) AppendTabOrder(child->Name, order);
    }
}

}  // namespace

std::span<const Control> Controls() {
    // A view of the table itself, not a copy. The table lasts as long as the program, so
    // references and pointers to its rows stay valid.
    return Definition;
}

const Control& ControlNamed(std::string_view name) {
    for (const Control& control : Definition) {
        if (name == control.Name) return control;
    }
    // A misspelt name ends here rather than in a null result, so callers can use the returned
    // reference without checking it.
    throw std::out_of_range("The window has no control " + std::string(name));
}

// Finds direct children only, in creation order: "GroupBox1" gives eight rows, from Image1 to
// Button_LoadPic, while "PageControl1" gives just its four pages. An unknown or childless parent
// gives an empty list.
std::vector<const Control*> ChildrenOf(std::string_view parent) {
    std::vector<const Control*> children;
    for (const Control& control : Definition) {
        if (parent == control.Parent) children.push_back(&control);
    }
    return children;
}

std::vector<const Control*> TabOrder() {
    std::vector<const Control*> order;
    // The window is only the starting parent; having no row in the table, it never appears in the
    // result.
    AppendTabOrder(WindowName, order);
    return order;
}

std::string WindowCaption(std::string_view title, std::string_view version) {
    // Joined with nothing in between, so a space before the version has to be part of one of the
    // arguments: "Test" and "2" give "Test2".
    return std::string(title) + std::string(version);
}

std::string PlateAccessibleDescription(int plateNumber, std::string_view pattern) {
    // The description comes from the Image1 row, so changing it there changes it here too. The
    // pattern decides the order: "{description} {n}" with plate 3 gives "检测图 3".
    return core::FilledText(pattern,
                            {{"n", std::to_string(plateNumber)},
                             {"description", ControlNamed("Image1").AccessibleDescription}});
}

const std::string& ColourBlindnessExplanation() {
    // The adjacent literals join into one string, built on the first call and returned by
    // reference afterwards. The two paragraphs are separated by two carriage returns without line
    // feeds, so a front end has to treat "\r" as a line break. Each paragraph's indent is four
    // spaces inside the text.
    static const std::string text =
        "    如果检测结果表明您是色盲或色弱患者，请不要难过，因为色盲色弱是遗传造成的。"
        "下面的说明可以帮助您判断自己属于哪一种色弱，也就是对辨色能力的判断。"
        "\r\r"
        "    色盲是一种先天性的色觉障碍疾病，分为多种类型，其中以红绿色盲最为常见。"
        "根据三原色学说，人眼可见的各种颜色都可以由红、绿、蓝三种原色混合而成。"
        "能分辨三种原色的人色觉正常，三种原色都不能分辨的人为全色盲。"
        "对其中任何一种颜色的辨认能力降低的为色弱，主要有红色弱和绿色弱，另外还有蓝黄色弱；"
        "不能辨认其中某一种原色的为二色视，主要有红色盲和绿色盲。";
    return text;
}

}  // namespace form
