#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

class QTextBrowser;

// Covers a screen while the device is offline with a read-only text. Web addresses, e-mail
// addresses and phone numbers found in the text show as links in #141e55; a tap hands the link
// to the system to open and the view does nothing else with it.
class NoConnectionView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSideInset = 20;

    explicit NoConnectionView(QWidget* parent = nullptr);

    QTextBrowser* textView() const { return textView_; }
    // The shown text with its detected links (plain text escaped, links as anchors).
    static QString markedUpText(const QString& plainText);

    // A tap on a detected link: asks the application to open it; always false, so the text view
    // takes no action of its own.
    bool shouldInteractWith(const QUrl& url);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupTextView();
    void layoutTextView();

    QTextBrowser* textView_ = nullptr;
};
