// generate-tables <folder>: writes every sample conversion table into the
// folder, from the C library's code page conversions.
#include "SampleTables.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: generate-tables <output folder>\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        // All tables are built before the first file is opened, so an exception here leaves the
        // files already in the folder untouched.
        const auto tables = SampleTables();
        for (const auto& table : tables) {
            const std::string text = TableText(table);
            // Binary mode keeps the CR LF line ends as they are; a text mode stream on Windows
            // would add another CR before each LF.
            std::ofstream out(folder / table.fileName, std::ios::binary | std::ios::trunc);
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
            // Closing flushes what is still buffered, so the check below also catches a late
            // failure such as a full disk.
            out.close();
            if (!out)
                throw std::runtime_error("cannot write " + (folder / table.fileName).string());
        }
        std::cout << "Wrote " << tables.size() << " tables to " << folder.string() << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "generate-tables: " << e.what() << "\n";
        return 1;
    }
}
