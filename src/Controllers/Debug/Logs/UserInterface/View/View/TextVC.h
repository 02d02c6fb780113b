#pragma once

#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/ViewController.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QString>

// Shows a text (the log) read-only, in the system font at 14 points, titled "Logs", with two bar
// buttons: "⬇" (at the far right) scrolls to the last character, "⬆" to the start. It opens
// scrolled to the last character.
class TextVC : public ui::ViewController
{
    Q_OBJECT

public:
    explicit TextVC(QString text, QObject* parent = nullptr);
    ~TextVC() override;

    const QString& text() const { return text_; }
    // Null until the view has loaded; it holds the text from its first layout on.
    QPlainTextEdit* textView() const { return textView_; }
    ui::Button* scrollDownButton() const { return scrollDownButton_; }
    ui::Button* scrollUpButton() const { return scrollUpButton_; }

    // Makes the last character visible; an empty text is not scrolled.
    void scrollDown();
    // Back to the start of the text.
    void scrollUp();

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    ui::Button* makeBarButton(const QString& title, void (TextVC::*action)());

    QString text_;
    QPointer<QPlainTextEdit> textView_;
    QPointer<ui::Button> scrollDownButton_;
    QPointer<ui::Button> scrollUpButton_;
};
