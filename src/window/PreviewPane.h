// The preview pane: the start of the chosen file before and after the chosen
// table, as text through a display charset for each side and as a hex view
// with the changed bytes marked, read off the window's thread.
#pragma once

#include "batch/FilePreview.h"

#include <QFrame>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

class QBoxLayout;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QTabWidget;

/// Reads the preview of a file through a table; raises what the file or the
/// table raise. Runs off the window's thread.
using TPreviewReader =
    std::function<TFilePreview(const std::string& tablePath, const std::string& fileName)>;

/// The reader the program uses: loads the table, then reads the file.
TFilePreview ReadPreview(const std::string& tablePath, const std::string& fileName);

class TPreviewPane : public QFrame {
    Q_OBJECT

public:
    explicit TPreviewPane(QWidget* parent = nullptr);
    ~TPreviewPane() override;

    /// What the pane shows: the file `fileName` through the table
    /// `tablePath`; either empty shows what is missing. Read a moment later,
    /// so that a run of changes reads once.
    void Follow(const std::string& fileName, const std::string& tablePath);
    /// Reads again what the pane follows (after a run wrote files, say).
    void Refresh();
    /// The display charsets of each side; empty for the likeliest, which
    /// each list offers first.
    QString FromCharset() const;
    QString ToCharset() const;
    void SetCharsets(const QString& from, const QString& to);
    /// The charsets the last read found likeliest ("" before a read).
    QString LikeliestFrom() const { return m_LikeliestFrom; }
    QString LikeliestTo() const { return m_LikeliestTo; }
    /// The narrowest width at which the hex view shows its rows whole (one
    /// side under the other).
    int NarrowestWidth() const;

    /// The reader of every preview; a test holds it to keep a read under way.
    TPreviewReader reader = ReadPreview;
    /// Told when the user chose another display charset.
    std::function<void()> onCharsetsChanged;

    /// The line over the views: the count of changed bytes, or why there is
    /// no preview.
    QLabel* lblPreviewCount;
    QTabWidget* tabPreview;
    QComboBox* cbFromCharset;
    QComboBox* cbToCharset;
    QPlainTextEdit* edBefore;
    QPlainTextEdit* edAfter;
    QPlainTextEdit* edHex;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct TShown;
    struct TDetectorSlot;
    class THexMarks;
    /// "1,204 of 4,096 bytes change" in the window's language.
    static QString CountText(const TFilePreview& preview);
    void AddTextSide(const QString& caption, QComboBox* charsets, QPlainTextEdit* view);
    int HexWidth(THexLayout layout) const;
    int PageWidth() const;
    void FitToWidth();
    /// Shows the hex dump laid out for the view's width.
    void ShowHex();
    void Read();
    void Show(const TShown& shown);
    QComboBox* NewCharsetBox(const char* name);
    /// Names the likeliest charset in the first entry of `box`.
    static void ShowLikeliest(QComboBox* box, const QString& charset);
    QPlainTextEdit* NewView(const char* name);

    QBoxLayout* m_TextSides = nullptr;
    THexMarks* m_HexMarks = nullptr;
    // The last read's dump in both layouts; the view shows the one that fits.
    QString m_HexWide;
    QString m_HexStacked;
    THexLayout m_HexLayout = THexLayout::SideBySide;
    bool m_HexStale = false;
    QString m_LikeliestFrom;
    QString m_LikeliestTo;
    std::string m_FileName;
    std::string m_TablePath;
    QTimer m_Delay;
    // Reads run here, one at a time; a read that a later one overtook is
    // dropped by its number.
    QThreadPool m_Readers;
    // Used on the readers' thread only.
    std::unique_ptr<TDetectorSlot> m_Detector;
    int m_Request = 0;
    bool m_Following = false;
};
