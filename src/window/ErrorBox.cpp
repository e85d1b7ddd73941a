#include "window/ErrorBox.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>

std::string ErrorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

namespace {

QString BoxText(const std::string& text) {
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

bool IErrorBox::Ask(const std::string&) {
    return false;
}

QWidget* TMessageErrorBox::Parent() const {
    // While the window is still hidden (start-up) the box stands alone, so
    // that it is centred on the screen rather than over an invisible window.
    return m_Parent != nullptr && m_Parent->isVisible() ? m_Parent : nullptr;
}

void TMessageErrorBox::Show(const std::string& message) {
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                    BoxText(message), QMessageBox::Ok, Parent());
    box.exec();
}

bool TMessageErrorBox::Ask(const std::string& question) {
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(),
                    BoxText(question), QMessageBox::Yes | QMessageBox::No, Parent());
    // Enter or Space on a box that came up unexpectedly changes nothing.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
