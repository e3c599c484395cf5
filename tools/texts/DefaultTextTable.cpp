// Writes the default language's full text table: the program's own texts by key (TextTableWords.h)
// joined with the page's and the site's texts written in ui/web/texts/ and the program's short
// name: text_tables <output.json> <written.json> <short name>. The other languages' tables are
// made from this one or checked against its keys (MakeTextTables.cmake).

#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "ui/web/TextKeys.h"
#include "ui/web/TextTable.h"
#include "ui/web/TextTableWords.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: text_tables <output.json> <written.json> <short name>\n";
        return 2;
    }
    try {
        web::TextTable table = web::ProgramTextTable();
        web::TextTable written = web::ReadTextTable(argv[2]);
        written.emplace(web::ShortNameKey, argv[3]);
        for (auto& [key, text] : written) {
            if (!table.emplace(key, text).second) {
                throw std::invalid_argument("The program already has a text for " + key);
            }
        }
        std::ofstream out(argv[1], std::ios::binary);
        out << web::TextTableJson(table);
        out.close();
        if (!out) throw std::runtime_error(std::string("cannot write ") + argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "text_tables: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
