// Captions cut to the room of their label, with the label sized to them.
// Measuring a text costs more than converting a small file, and a run of
// many files shows the same few texts over and over ("0 bytes processed",
// "Done"), so the last few fits are kept (bench/SmallFilesBench).
#pragma once

#include <QFont>
#include <QString>

#include <array>
#include <cstddef>

class QLabel;

class TFittedCaptions {
public:
    /// Shows `shown` in `label`, cut in the middle where it is wider than
    /// `room`, and sizes the label to its text at `height`; gives the text
    /// shown.
    QString Show(QLabel& label, const QString& shown, int room, int height);

private:
    struct TFit {
        const QLabel* label = nullptr;
        QFont font;
        QString shown;
        int room = 0;
        QString fitted;
        int width = 0;
    };

    std::array<TFit, 8> m_Fits;
    std::size_t m_Next = 0;
};
