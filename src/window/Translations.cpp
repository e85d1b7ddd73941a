/*
 * Loads one translator for the program's texts and one for Qt's, and installs each only if its own
 * load succeeded. The destructor removes just those installed, so the object must live as long as
 * the translated texts are needed.
 */
#include "window/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

TTranslations::TTranslations(const QLocale& locale) {
    // The translations are built into the program under ":/i18n".
    m_ProgramLoaded = m_Program.load(locale, QStringLiteral("convertor"), QStringLiteral("_"),
                                     QStringLiteral(":/i18n"));
    if (m_ProgramLoaded)
        QCoreApplication::installTranslator(&m_Program);
    m_QtLoaded = m_Qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (m_QtLoaded)
        QCoreApplication::installTranslator(&m_Qt);
}

TTranslations::~TTranslations() {
    if (m_ProgramLoaded)
        QCoreApplication::removeTranslator(&m_Program);
    if (m_QtLoaded)
        QCoreApplication::removeTranslator(&m_Qt);
}
