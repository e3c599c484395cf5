#pragma once

#include <string>

// What the program must show, written out once for all tests, independently of where the
// program keeps it: a test that compares against these catches a wrong value at its home.
namespace expected {

inline constexpr const char* Title = "Quenvoria";
inline constexpr const char* Version = "1.0.20160127";
inline constexpr const char* WindowCaption = "Quenvoria1.0.20160127";
inline constexpr const char* AppId = "Orlavinta";
inline constexpr const char* OnlineTestPath = "ChaXun/Orlavinta/";
inline constexpr const char* PlatePrefix = "JpgImage_";

// The captions of the buttons and of the pages' tabs (left to right; the first tab shows the
// title), and of the box around the QR code.
struct NamedCaption {
    const char* Name;
    const char* Caption;
};
inline constexpr NamedCaption ButtonCaptions[] = {
    {"Button1", "退出"},           {"Button2", "软件更新"},       {"Button3", "在线测试"},
    {"Button_NextQ", "下一题"},    {"Button_result", "检测结果"}, {"Button_RQ", "重新答题"},
    {"Button_LoadPic", "加载图片"}};
inline constexpr NamedCaption PageCaptions[] = {{"TabSheet1", Title},
                                                {"TabSheet4", "手机版"},
                                                {"TabSheet3", "色盲色弱说明"},
                                                {"TabSheet2", "关于"}};
inline constexpr const char* QrCodeBoxCaption = "手机扫一扫即可.";

// The message when the last answer has been judged, and the three verdicts.
inline constexpr const char* Finished = "答题完毕.";
inline constexpr const char* Flawless = "您简直是孙悟空在世，火眼金睛呀.";
inline constexpr const char* Normal = "您视力变色能力属于正常.";
inline constexpr const char* ColourBlind = "您是色盲或色弱患者.";

// The summary of a test of `questions` questions with `right` right answers.
inline std::string Summary(int questions, int right) {
    return "总共" + std::to_string(questions) + "个题总共答对" + std::to_string(right) + "个题";
}

}  // namespace expected
