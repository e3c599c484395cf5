#pragma once

#include <array>
#include <string_view>

namespace web {

inline constexpr std::string_view ReadKey = "a.read";
// Nothing reads it, though "a.unread" is named in a comment and UnreadKey in another.
inline constexpr std::string_view UnreadKey = "a.unread";
// Read, but not listed by DeclaredTextKeys.
inline constexpr std::string_view UnlistedKey = "a.unlisted";
inline constexpr std::string_view TwiceKey = "a.read";
inline constexpr std::string_view SideKeys[] = {"", "a.side.left", "a.side.right"};
// Put into the table by a program, read by the site.
inline constexpr std::string_view NameKey = "app.name";
inline constexpr std::string_view SiteLayoutKeys[] = {"site.home", "site.other", "site.unlaid"};
inline constexpr std::array<std::string_view, 2> PageScriptKeys{"page.shown", "page.unshown"};

}  // namespace web
