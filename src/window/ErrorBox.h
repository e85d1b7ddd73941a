// The error box: how an error that ends a handler or a start-up step is
// shown to the user, and the rare question the window asks, behind a seam
// that tests replace.
#pragma once

#include <exception>
#include <string>

class QWidget;

/// Shows an error to the user and waits until it is acknowledged.
class IErrorBox {
public:
    virtual ~IErrorBox() = default;
    /// Shows `message` as it stands (ErrorBoxText is already applied).
    virtual void Show(const std::string& message) = 0;
    /// Asks `question` with the buttons Yes and No, No being the default;
    /// true when the user answers Yes. A box that cannot ask (one that only
    /// prints) answers No, the answer that changes nothing.
    virtual bool Ask(const std::string& question);
};

/// The text of the box for the error `message`: a "." is added when the
/// message is not empty and its last byte sorts after "." (unsigned).
std::string ErrorBoxText(const std::string& message);

/// Runs `step`; an error escaping it is shown in `box`, and the caller goes on.
template <class Step> void ShowErrors(IErrorBox& box, Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        box.Show(ErrorBoxText(error.what()));
    }
}

/// The real error box: a critical message box captioned with the
/// application title, with one OK button; questions in a question box.
class TMessageErrorBox : public IErrorBox {
public:
    /// Boxes are centred over `parent` while it is visible.
    explicit TMessageErrorBox(QWidget* parent) : m_Parent(parent) {}
    void Show(const std::string& message) override;
    /// A question box captioned with the application title.
    bool Ask(const std::string& question) override;

private:
    QWidget* Parent() const;

    QWidget* m_Parent;
};
