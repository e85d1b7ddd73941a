// Files dropped onto the window from a file manager: the rules of Add file,
// exact bytes from the drop's URLs, and no drop while Add file is disabled.
#include "WindowFixture.h"

#include "Files.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using DropTest = WindowTest;

TEST_F(DropTest, ALatin1NameDroppedKeepsItsBytesAndIsConverted) {
    // No valid UTF-8: a file chooser that works in text cannot name it; a
    // drop's URL carries it percent-encoded, byte for byte.
    const std::string latin1 = WriteFile("caf\xE9.txt", "AbA");
    TfrmMain& window = StartWithFiles({});

    ASSERT_TRUE(Drop(window.LBFiles, FileUrl(latin1) + "\r\n"));

    ASSERT_EQ(window.FileCount(), 1);
    EXPECT_EQ(window.FileAt(0), latin1);
    // Shown as Windows-1252, the code page such names come from.
    EXPECT_TRUE(window.LBFiles->item(0)->text().endsWith(QStringLiteral("caf\u00E9.txt")));
    Click(window.btnConvert);
    EXPECT_TRUE(m_ErrorBox.shown.empty());
    EXPECT_EQ(ReadBytes(m_Dir / "C1_caf\xE9.txt"), "aba");
    EXPECT_EQ(Occurrences(LogText(), "Converting " + latin1 + "\r\n"), 1);
}

TEST_F(DropTest, DroppedNamesFollowTheRulesOfAddFile) {
    const std::string b = WriteFile("b.txt", "b");
    const std::string upperA = WriteFile("A.txt", "A");
    const std::string utf8 = WriteFile("caf\xC3\xA9 \xE2\x82\xAC.txt", "c");
    MakeDir(m_Dir / "folder.txt");
    TfrmMain& window = StartWithFiles({b});

    // A second copy of a name, a listed name, a folder, a missing file and
    // a URL that is no local file add nothing.
    std::string uris = FileUrl(utf8) + "\r\n" + FileUrl(upperA) + "\r\n" + FileUrl(b) + "\r\n" +
                       FileUrl(upperA) + "\r\n" + FileUrl(m_Dir / "folder.txt") + "\r\n" +
                       FileUrl(m_Dir / "missing.txt") + "\r\nhttps://example.org/x.txt\r\n";
    ASSERT_TRUE(Drop(window.LBFiles, uris));

    EXPECT_EQ(ItemNames(*window.LBFiles), (std::vector<std::string>{upperA, b, utf8}));
    EXPECT_TRUE(window.LBFiles->item(2)->text().endsWith(QStringLiteral("caf\u00E9 \u20AC.txt")));
    EXPECT_TRUE(m_ErrorBox.shown.empty());
}

TEST_F(DropTest, ADropAnywhereOnTheWindowCountsTheDescriptionBoxIncluded) {
    const std::string a = WriteFile("a.txt", "a");
    const std::string b = WriteFile("b.txt", "b");
    TfrmMain& window = StartWithFiles({});
    const QString description = window.Memo1->toPlainText();

    ASSERT_TRUE(Drop(window.Memo1, FileUrl(a) + "\r\n"));
    ASSERT_TRUE(Drop(window.btnStop, FileUrl(b) + "\r\n"));

    EXPECT_EQ(ItemNames(*window.LBFiles), (std::vector<std::string>{a, b}));
    EXPECT_EQ(window.Memo1->toPlainText(), description) << "the box takes no text from a drop";
}

TEST_F(DropTest, NoDropWithoutTables) {
    const std::string a = WriteFile("a.txt", "a");
    TfrmMain& window = Start();
    ShowWindow();
    ASSERT_FALSE(window.btnAdd->isEnabled());

    EXPECT_FALSE(Drop(window.LBFiles, FileUrl(a) + "\r\n"));
    EXPECT_EQ(window.FileCount(), 0);
}

TEST_F(DropTest, NoDropDuringARun) {
    const std::string extra = WriteFile("extra.txt", "A");
    TfrmMain& window = StartWithFiles(WriteLongFiles(2));

    bool accepted = true;
    QTimer::singleShot(0, &window, [&] {
        accepted = Drop(window.LBFiles, FileUrl(extra) + "\r\n");
        Click(window.btnStop);
    });
    Click(window.btnConvert);

    EXPECT_FALSE(accepted);
    EXPECT_EQ(window.FileCount(), 2);
    EXPECT_FALSE(Exists(m_Dir / "C1_extra.txt"));
}
