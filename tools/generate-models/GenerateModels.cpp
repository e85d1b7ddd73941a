// generate-models <folder>: writes the language model of every language
// that the charset detection knows into the folder, from the text of the
// installed Debian packages that ModelSources names.
#include "ModelSources.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: generate-models <output folder>\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        const std::vector<TModelSource> sources = ModelSources();
        for (const TModelSource& source : sources) {
            const std::string text = LanguageModelText(GenerateModel(source));
            const std::filesystem::path path = folder / ModelFileName(source.code);
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
            out.close();
            if (!out)
                throw std::runtime_error("cannot write " + path.string());
        }
        std::cout << "Wrote " << sources.size() << " language models to " << folder.string()
                  << "\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "generate-models: " << error.what() << "\n";
        return 1;
    }
}
