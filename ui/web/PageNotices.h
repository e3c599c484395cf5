#pragma once

#include <string_view>

// What the online test page says when it cannot do its work, cases the desktop windows do not
// have, and the buttons of its notices and message boxes, which a desktop takes from the
// system. Written into the page at build time (PageTexts.cpp), so that they show even when the
// program itself cannot start; but for the start-up check's, which the program reports as it
// starts (WebPage::Start).
namespace web {

// A plate that did not arrive, and the button that fetches it again.
constexpr std::string_view PlateFailedText =
    "检测图没有加载成功，请检查网络后重试。已答的题都还在。";
constexpr std::string_view RetryCaption = "重试";
// The button that dismisses a message box.
constexpr std::string_view MessageOkCaption = "确定";

constexpr std::string_view ModuleFailedText =
    "检测程序未能启动，无法进行测试。请刷新页面重试，或换用较新的浏览器。";
// The start-up check: the browser lets the page keep nothing across a reload.
constexpr std::string_view StorageUnavailableText =
    "本浏览器不允许本页保存进度：刷新或离开页面后，测试需要从头开始。";

}  // namespace web
