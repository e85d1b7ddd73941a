// The texts themselves are in a source that the build writes
// (cmake/EmbedModels.cmake); this file parses them.
#include "charsets/ShippedModels.h"

std::vector<TLanguageModel> ShippedLanguageModels() {
    std::vector<TLanguageModel> models;
    for (const std::string_view text : ShippedModelTexts())
        models.push_back(ParseLanguageModel(text));
    return models;
}
