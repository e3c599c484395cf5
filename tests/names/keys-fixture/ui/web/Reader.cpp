/*
 * Stores a name under a constant key and joins texts looked up by constant, array element and
 * literal key.
 */
#include "ui/web/TextKeys.h"

// UnreadKey is only mentioned here.
void PutName(TextTable& table, std::string name) {
    table[std::string(NameKey)] = name;
}

std::string Read(const TextTable& table) {
    const char quote = '"';
    return TextOf(table, ReadKey) + TextOf(table, UnlistedKey) + TextOf(table, SideKeys[1]) +
           quote + TextOf(table, "a.side.right") + "a.side.rightmost";
}
