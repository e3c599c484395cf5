#pragma once

#include <string_view>

// The keys of what the online test page says when it cannot do its work, cases the desktop
// windows do not have, and of the buttons of its notices and message boxes, which a desktop
// takes from the system. Written into the page at build time (tools/site), so that they show
// even when the program itself cannot start; but for the start-up check's, which the program
// reports as it starts (WebPage::Start).
namespace web {

// A plate that did not arrive, and the button that fetches it again.
inline constexpr std::string_view PlateFailedKey = "notice.plateFailed";
inline constexpr std::string_view RetryKey = "caption.retry";
// The button that dismisses a message box.
inline constexpr std::string_view MessageOkKey = "caption.messageOk";
inline constexpr std::string_view ModuleFailedKey = "notice.moduleFailed";
// The start-up check: the browser lets the page keep nothing across a reload.
inline constexpr std::string_view StorageUnavailableKey = "notice.storageUnavailable";

}  // namespace web
