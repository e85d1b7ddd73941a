// The description box: a plain text box that shows whole lines only, so that
// no line of a long description is sliced through its letters at the bottom.
#pragma once

#include <QPlainTextEdit>

class TMemo : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

    /// The height of one line of text in the box.
    int LineHeight() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FitWholeLines();
};
