#include "window/FittedCaptions.h"

#include <QFontMetrics>
#include <QLabel>

QString TFittedCaptions::Show(QLabel& label, const QString& shown, int room, int height) {
    for (const TFit& fit : m_Fits) {
        if (fit.label == &label && fit.room == room && fit.shown == shown &&
            fit.font == label.font()) {
            label.setText(fit.fitted);
            label.resize(fit.width, height);
            return fit.fitted;
        }
    }
    TFit& fit = m_Fits[m_Next];
    m_Next = (m_Next + 1) % m_Fits.size();
    fit = TFit{&label, label.font(), shown, room, shown, 0};
    label.setText(shown);
    fit.width = label.sizeHint().width();
    // A label no wider than the room holds a text that fits it: the text is
    // measured once, not again to be cut.
    if (fit.width > room) {
        fit.fitted = label.fontMetrics().elidedText(shown, Qt::ElideMiddle, room);
        label.setText(fit.fitted);
        fit.width = label.sizeHint().width();
    }
    label.resize(fit.width, height);
    return fit.fitted;
}
