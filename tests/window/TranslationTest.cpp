// The window in the desktop's language: under a German locale its captions
// are German, while the session log and the settings file stay English.
#include "WindowFixture.h"

#include "window/Translations.h"

#include "Files.h"

#include <gmock/gmock.h>

#include "window/PreviewPane.h"

#include <QLabel>
#include <QPushButton>

// One row of the parameterised test below. The captions are compared whole, so each holds the "&"
// of its keyboard mnemonic exactly where the window has it.
struct TLanguageCase {
    const char* name;
    QLocale::Language language;
    const char* exitCaption;
    const char* runCaption;
    const char* previewCaption;
    const char* previewHint;
};

// GoogleTest finds this by argument-dependent lookup and prints the language's name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const TLanguageCase& c, std::ostream* out) {
    *out << c.name;
}

// Japanese stands for a locale without a translation: its row expects the English captions.
const TLanguageCase kLanguages[] = {
    {"German", QLocale::German, "&Beenden", "Stapel &starten", "&Vorschau (F3)",
     "Wählen Sie eine Datei und eine Tabelle, um zu sehen, was die Tabelle aus ihr macht."},
    {"French", QLocale::French, "&Quitter", "&Lancer le lot", "A&perçu (F3)",
     "Choisissez un fichier et une table pour voir ce que la table en fait."},
    {"Russian", QLocale::Russian, "&Выход", "&Запустить пакет", "Про&смотр (F3)",
     "Выберите файл и таблицу, чтобы увидеть, что таблица с ним сделает."},
    {"Japanese", QLocale::Japanese, "&Exit", "Run &batch", "Pre&view (F3)",
     "Choose a file and a table to see what the table does to it."},
};

class TranslationTest : public WindowTest, public testing::WithParamInterface<TLanguageCase> {};

TEST_P(TranslationTest, TheCaptionsFollowTheLocaleAndTheLogAndSettingsStayEnglish) {
    // Made before Start, and in scope until the test ends, so that it is in place while the window
    // is built and its captions are read.
    const TTranslations translations{QLocale(GetParam().language)};
    // True for German, French and Russian, false for Japanese.
    EXPECT_EQ(translations.Translated(), GetParam().language != QLocale::Japanese);
    WriteTable("a.tbl", "A\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    EXPECT_EQ(window.btnExit->text().toStdString(), GetParam().exitCaption);
    EXPECT_EQ(window.btnConvert->text().toStdString(), GetParam().runCaption);
    EXPECT_EQ(window.btnPreview->text().toStdString(), GetParam().previewCaption);
    EXPECT_EQ(window.pnlPreview->lblPreviewCount->text().toStdString(), GetParam().previewHint);
    // The settings file is read only after the close. The fixture still owns the closed window, so
    // LogText can ask it for the name of its log.
    window.close();
    const std::string log = LogText();
    EXPECT_THAT(log, testing::HasSubstr("Getting list of tables :"));
    EXPECT_THAT(log, testing::HasSubstr("Korvantile Converter 1.0"));
    EXPECT_THAT(ReadBytes(ProgramDir() + "convertor.INI"), testing::HasSubstr("TablesDirectory="));
}

INSTANTIATE_TEST_SUITE_P(Window, TranslationTest, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<TLanguageCase>& param) {
                             // GoogleTest takes only letters, digits and underscores here, and
                             // each name once; the German case ends in "/German".
                             return std::string(param.param.name);
                         });
