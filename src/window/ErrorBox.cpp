#include "window/ErrorBox.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>

std::string ErrorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

void TMessageErrorBox::Show(const std::string& message) {
    // While the window is still hidden (start-up) the box stands alone, so
    // that it is centred on the screen rather than over an invisible window.
    QWidget* parent = m_Parent != nullptr && m_Parent->isVisible() ? m_Parent : nullptr;
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                    QString::fromLocal8Bit(message.data(), static_cast<qsizetype>(message.size())),
                    QMessageBox::Ok, parent);
    box.exec();
}
