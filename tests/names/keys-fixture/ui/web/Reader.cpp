#include "ui/web/TextKeys.h"

// UnreadKey is only mentioned here.
std::string Read(const TextTable& table) {
    const char quote = '"';
    return TextOf(table, ReadKey) + TextOf(table, UnlistedKey) + TextOf(table, SideKeys[1]) +
           quote + TextOf(table, "a.side.right") + "a.side.rightmost";
}
