#pragma once

#include <QList>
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

    // A link found in a text: where it stands and the address it opens (https or http for a web
    // address, "mailto:" for an e-mail address, "tel:" with the number's plus and digits).
    struct DetectedLink {
        qsizetype start = 0;
        qsizetype length = 0;
        QUrl url;
    };

    QTextBrowser* textView() const { return textView_; }
    // The web addresses, e-mail addresses and phone numbers of a text, in text order. Every
    // read-only text of the application that shows links finds them here.
    static QList<DetectedLink> detectLinks(const QString& plainText);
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
