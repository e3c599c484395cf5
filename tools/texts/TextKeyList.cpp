// Writes every key the online test and the site read from a language's table, one a line,
// sorted: the program's own texts' (TextTableWords.h) and those the keys header declares
// (TextKeys.h). text_key_list <output.txt>. The table builder (MakeTextTables.cmake) fails on a
// key of a table that is not among them, and on one of them that a table lacks.

#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "ui/web/TextKeys.h"
#include "ui/web/TextTable.h"
#include "ui/web/TextTableWords.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: text_key_list <output.txt>\n";
        return 2;
    }
    std::vector<std::string> keys = web::DeclaredTextKeys();
    for (const auto& entry : web::ProgramTextTable()) keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    std::ofstream out(argv[1], std::ios::binary);
    for (const std::string& key : keys) out << key << "\n";
    out.close();
    if (!out) {
        std::cerr << "text_key_list: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
