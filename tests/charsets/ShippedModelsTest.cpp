// The language models in models/ are what the generator makes today of the
// installed packages' text, and what the program has built in.
#include "charsets/ShippedModels.h"
#include "ModelSources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

// A model file that cannot be opened gives an empty text, which then differs from the expected
// one.
std::string ShippedModelText(const std::string& code) {
    std::ifstream file(std::string(MODELS_DIR) + "/" + ModelFileName(code), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class ShippedModel : public testing::TestWithParam<TModelSource> {};

// Runs the generator for one language and compares the whole text, so that each language passes or
// fails by itself.
TEST_P(ShippedModel, IsWhatTheGeneratorWrites) {
    const TModelSource& source = GetParam();
    // A failure here after a package update: run scripts/generate-models.sh
    // and review "git diff models/".
    EXPECT_EQ(ShippedModelText(source.code), LanguageModelText(GenerateModel(source)))
        << "models/" << ModelFileName(source.code) << " differs from what the generator writes";
}

// The language's code is the test's name, so codes must be unique and free of characters such as
// hyphens.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedModel, testing::ValuesIn(ModelSources()),
                         [](const auto& testInfo) { return testInfo.param.code; });

TEST(ShippedModels, AreTheFilesOfTheModelsFolderEachForOneSource) {
    // Comparing two sets finds both a source without its file and a stray file without a source.
    // The order in which the folder is listed does not matter.
    std::set<std::string> expected;
    for (const TModelSource& source : ModelSources())
        expected.insert(ModelFileName(source.code));
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(MODELS_DIR))
        files.insert(entry.path().filename().string());
    EXPECT_EQ(files, expected);
}

TEST(ShippedModels, AreBuiltIntoTheProgramAsTheyStand) {
    const std::vector<TLanguageModel> models = ShippedLanguageModels();
    // The loop below looks only at the models that are built in, so the count has to show that
    // none is missing.
    ASSERT_EQ(models.size(), ModelSources().size());
    // The built-in models are in parsed form here. Writing them out again must give the file's
    // bytes, so this checks parser and writer along with the contents.
    for (const TLanguageModel& model : models)
        EXPECT_EQ(LanguageModelText(model), ShippedModelText(model.code)) << model.code;
}

TEST(ShippedModels, CoverAtLeastTwentyLanguagesWithTheirSources) {
    const std::vector<TLanguageModel> models = ShippedLanguageModels();
    EXPECT_GE(models.size(), 20u);
    for (const TLanguageModel& model : models) {
        EXPECT_FALSE(model.sources.empty()) << model.code;
        // A floor for each model's alphabet: one with only a few letters would leave most text to
        // the symbol shared by the other letters.
        EXPECT_GE(model.letters.size(), 20u) << model.code;
    }
}

} // namespace
