// The window's texts in the desktop's language: German, French and Russian
// are built into the program; any other language keeps the English texts.
// The session log, the settings file and the command line are never
// translated: only the window's own texts go through these.
#pragma once

#include <QLocale>
#include <QTranslator>

/// Installs the program's translation for `locale`, and Qt's own for its
/// standard buttons, for as long as it lives.
class TTranslations {
public:
    explicit TTranslations(const QLocale& locale);
    ~TTranslations();
    TTranslations(const TTranslations&) = delete;
    TTranslations& operator=(const TTranslations&) = delete;

    /// True when the program's texts are translated for the locale.
    bool Translated() const { return m_ProgramLoaded; }

private:
    QTranslator m_Program;
    QTranslator m_Qt;
    bool m_ProgramLoaded = false;
    bool m_QtLoaded = false;
};
