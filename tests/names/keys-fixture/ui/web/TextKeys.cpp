#include "ui/web/TextKeys.h"

// Lists every constant but UnlistedKey.
std::vector<std::string> DeclaredTextKeys() {
    return Keys(ReadKey, UnreadKey, TwiceKey, SideKeys, NameKey, SiteLayoutKeys, PageScriptKeys);
}
