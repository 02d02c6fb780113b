#pragma once

#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/ViewController.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QTextDocument>

#include <memory>

// Shows a text (the log) read-only, in the system font at 14 points, titled "Logs", with two bar
// buttons: "⬇" (at the far right) scrolls to the last character, "⬆" to the start. It opens
// scrolled to the last character.
class TextVC : public ui::ViewController
{
    Q_OBJECT

public:
    // The text view shows the document when one is given (made by makeDocument() from the same
    // text), else one it makes itself.
    explicit TextVC(QString text, std::unique_ptr<QTextDocument> document = nullptr, QObject* parent = nullptr);
    ~TextVC() override;

    // The document the text view shows for the text, made on any thread (a long log takes a good
    // part of a second): it belongs to the main thread when made.
    static std::unique_ptr<QTextDocument> makeDocument(const QString& text);
    // The text view's font.
    static QFont textFont();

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
    std::unique_ptr<QTextDocument> document_; // until the text view takes it
    QPointer<QPlainTextEdit> textView_;
    QPointer<ui::Button> scrollDownButton_;
    QPointer<ui::Button> scrollUpButton_;
};
