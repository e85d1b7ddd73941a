/*
 * Shows a fixed help page whose links carry short keys in place of real addresses. A click on one
 * arrives at OpenPlace, which turns the key into a folder and hands it to the viewer; a failure is
 * reported through onError. The About button goes through ShowAbout, a free function that needs
 * only a parent widget and so does not depend on this dialog.
 */
#include "window/HelpDialog.h"

#include "window/DialogFit.h"
#include "window/LegacyText.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The folder part of `name`, up to and including its last "/".
std::string FolderOf(const std::string& name) {
    // For "/a/b.ini" rfind gives 2, so the first three characters, "/a/", are kept. Without a "/"
    // it gives npos, which wraps to 0 when 1 is added, and the result is empty.
    return name.substr(0, name.rfind('/') + 1);
}

// The key becomes the link's target and the place its visible text, escaped so that a "<" or "&"
// in a folder's name is not read as markup.
QString PlaceLink(const char* key, const std::string& place) {
    return QStringLiteral("<a href=\"%1\">%2</a>")
        .arg(QLatin1String(key), LegacyText(place).toHtmlEscaped());
}

} // namespace

THelpDialog::THelpDialog(QWidget* parent, const THelpPlaces& places, IFileViewer& viewer)
    : QDialog(parent), m_Places(places), m_Viewer(viewer) {
    setObjectName(QStringLiteral("dlgHelp"));
    setWindowTitle(tr("Help"));
    Page = new QTextBrowser(this);
    Page->setObjectName(QStringLiteral("Page"));
    // The browser would otherwise try to load a key such as "tables" as a page of its own;
    // anchorClicked is raised either way.
    Page->setOpenLinks(false);
    Page->setAccessibleName(tr("Help"));
    // One arg call fills all three places in a single pass. Chained calls would also replace a
    // "%2" that happens to stand in a folder's name.
    Page->setHtml(
        tr("<h3>Converting files through a table</h3>"
           "<p>A conversion table (a file ending in .tbl) names, line by line, the bytes that "
           "change and what they become; its first line describes it. Every byte the table "
           "does not name passes unchanged.</p>"
           "<p>Choose a table, put files on the list (Add file, Add folder, or drop them on the "
           "window) and click Run batch. Each file gets a converted copy in its own folder, "
           "named C, a number and _ before its name (C1_letter.txt); the number is the "
           "smallest that names no file yet. The files themselves are never changed.</p>"
           "<h3>Where things are</h3>"
           "<p>Settings: %1<br>Tables: %2<br>Session logs (one per start): %3</p>"
           "<h3>Keys</h3>"
           "<p>F1 this page; Ctrl+N a new table; Ctrl+G suggests a table for the file chosen; "
           "Enter on a table shows it; Ctrl+Shift+A adds "
           "a folder; Delete removes the file chosen; Alt and the underlined letter press a "
           "button; Ctrl+Q quits as Exit does.</p>")
            .arg(PlaceLink("settings", places.settingsFile), PlaceLink("tables", places.tablesDir),
                 PlaceLink("logs", places.logsDir)));
    connect(Page, &QTextBrowser::anchorClicked, this, &THelpDialog::OpenPlace);
    btnAbout = new QPushButton(tr("&About"), this);
    btnAbout->setObjectName(QStringLiteral("btnAbout"));
    // Keeps Enter for Close, the default button, unless About is pressed itself.
    btnAbout->setAutoDefault(false);
    connect(btnAbout, &QPushButton::clicked, this, [this] { ShowAbout(this); });
    btnClose = new QPushButton(tr("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAbout);
    buttons->addStretch(1);
    buttons->addWidget(btnClose);
    auto* all = new QVBoxLayout(this);
    all->addWidget(Page, 1);
    all->addLayout(buttons);
    resize(fontMetrics().averageCharWidth() * 80, fontMetrics().lineSpacing() * 28);
    FitDialogToScreen(*this);
    // Otherwise the page, first in the tab order, would take the focus when the dialog opens.
    btnClose->setFocus();
}

void THelpDialog::OpenPlace(const QUrl& link) {
    const QString key = link.toString();
    // Settings are a file, so its folder is opened. Any key other than the first two falls to the
    // logs, which is right for the page's only remaining link.
    const std::string folder = key == QLatin1String("settings") ? FolderOf(m_Places.settingsFile)
                               : key == QLatin1String("tables") ? m_Places.tablesDir
                                                                : m_Places.logsDir;
    // onError may be unset, and calling an empty std::function throws, so it is tested first.
    if (!m_Viewer.Show(folder) && onError)
        onError("No program could be started to show the folder " + folder);
}

void ShowAbout(QWidget* parent) {
    auto* box = new QMessageBox(parent);
    box->setObjectName(QStringLiteral("dlgAbout"));
    // open returns at once, so the box must outlive this function: it is made on the heap and
    // deletes itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Information);
    box->setWindowTitle(QApplication::translate("THelpDialog", "About"));
    box->setText(QStringLiteral("<b>%1</b>").arg(QGuiApplication::applicationDisplayName()));
    box->setInformativeText(
        QApplication::translate("THelpDialog",
                                "Version %1<br>Copyright (c) 2026 The Korvantile Convertor "
                                "developers<br>Released under the MIT License: free to use, "
                                "copy, change and pass on, without warranty.")
            .arg(QApplication::applicationVersion()));
    box->setStandardButtons(QMessageBox::Ok);
    box->open();
}
