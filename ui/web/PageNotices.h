#pragma once

#include <string_view>

// What the online test page says when it cannot do its work, a case the desktop windows do not
// have. Written into the page at build time (PageTexts.cpp), so that it shows even when the
// program itself cannot start.
namespace web {

constexpr std::string_view ModuleFailedText =
    "检测程序未能启动，无法进行测试。请刷新页面重试，或换用较新的浏览器。";
constexpr std::string_view StorageUnavailableText =
    "本浏览器不允许本页保存进度：刷新或离开页面后，测试需要从头开始。";

}  // namespace web
