/*
 * Shows an offline notice whose addresses and phone numbers can be tapped. The constructor paints
 * the background white and has setupTextView build the text browser, which looks up the notice and
 * turns it into HTML through markedUpText. That in turn relies on detectLinks for the position and
 * target of each link. A tap comes back as anchorClicked and is handed to the application by
 * shouldInteractWith. layoutTextView fits the browser to its text, once at the end of the setup
 * and again on each resize.
 */
#include "Library/UI/ReusableViews/NoConnectionView.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Platform/Core/StringTable.h"
#include "Platform/Widgets/Application.h"

#include <QAbstractTextDocumentLayout>
#include <QPalette>
#include <QRegularExpression>
#include <QTextBrowser>

namespace {

const char* const kTextKey = "placeholder.noInternet.text";
const char* const kDefaultText
    = "You are not connected to the Internet. Please connect to the Internet in order to use "
      "Corvane Aurelon App.";

// Web addresses, e-mail addresses and phone numbers, in that order of preference. A number may
// open with a plus or with a bracket ("(+44) 20 ...", "(020) ..."), which then belongs to the link.
const QRegularExpression& detector()
{
    // Built on the first call and then shared. The last character of a web address may not be a
    // punctuation mark such as a full stop or comma, so the end of a sentence stays outside the
    // link. A phone number needs at least seven characters from its first digit to its last,
    // spaces and brackets included: "12 34 56" matches, "12 345" does not.
    static const QRegularExpression expression(QStringLiteral(
        R"((?<url>(?:https?://|www\.)[^\s<>"]+[^\s<>".,;:!?)])|(?<mail>[\w.+-]+@[\w-]+(?:\.[\w-]+)+)|(?<phone>(?:\+|\(\+?)?\d[\d ()-]{5,}\d))"));
    return expression;
}

} // namespace

NoConnectionView::NoConnectionView(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    setupTextView();
}

QList<NoConnectionView::DetectedLink> NoConnectionView::detectLinks(const QString& plainText)
{
    QList<DetectedLink> links;
    QRegularExpressionMatchIterator matches = detector().globalMatch(plainText);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString found = match.captured();
        QUrl url;
        // The named group that captured something tells the kind of match. For a phone number the
        // spaces, brackets and hyphens are removed, so "12 34 56" opens "tel:123456".
        if (!match.captured(u"url").isEmpty())
            url = QUrl(found.startsWith(QLatin1String("www."), Qt::CaseInsensitive) ? QStringLiteral("http://") + found
                                                                                    : found);
        else if (!match.captured(u"mail").isEmpty())
            url = QUrl(QStringLiteral("mailto:") + found);
        else
            url = QUrl(QStringLiteral("tel:") + QString(found).remove(QRegularExpression(QStringLiteral("[ ()-]"))));
        links.append({ match.capturedStart(), match.capturedLength(), url });
    }
    return links;
}

QString NoConnectionView::markedUpText(const QString& plainText)
{
    QString html;
    qsizetype position = 0;
    // Copies the text between links, then the link, and moves position past it. In "Call 12 34 56
    // now" the link starts at 5 with length 8, so position becomes 13 and " now" is added after
    // the loop. Each piece is escaped separately, or a "<" or "&" in the text would be read as
    // markup.
    for (const DetectedLink& link : detectLinks(plainText)) {
        html += plainText.mid(position, link.start - position).toHtmlEscaped();
        // Both values go into a single arg call: with chained calls, a percent escape in the
        // encoded address, such as "%20", could be taken for a place marker.
        html += QStringLiteral("<a href=\"%1\">%2</a>")
                    .arg(QString::fromUtf8(link.url.toEncoded()).toHtmlEscaped(),
                         plainText.mid(link.start, link.length).toHtmlEscaped());
        position = link.start + link.length;
    }
    html += plainText.mid(position).toHtmlEscaped();
    return html;
}

bool NoConnectionView::shouldInteractWith(const QUrl& url)
{
    ui::Application::shared()->open(url);
    return false;
}

void NoConnectionView::setupTextView()
{
    textView_ = new QTextBrowser(this);
    textView_->setFrameShape(QFrame::NoFrame);
    textView_->setReadOnly(true);
    // Without this the browser would try to load a tapped link as its own document.
    textView_->setOpenLinks(false);
    textView_->setOpenExternalLinks(false);
    textView_->setContextMenuPolicy(Qt::NoContextMenu);
    textView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Must come after setReadOnly, which sets interaction flags of its own. Links react to the
    // mouse, but the text cannot be selected.
    textView_->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    QPalette colors = textView_->palette();
    colors.setColor(QPalette::Text, Qt::black);
    colors.setColor(QPalette::Base, Qt::white);
    colors.setColor(QPalette::Link, colorFromHex(QStringLiteral("#141e55")));
    textView_->setPalette(colors);
    textView_->setFont(brandFont(20, BrandFontWeight::light));
    textView_->document()->setDocumentMargin(0);
    // Has to precede setHtml, because a default style sheet does not affect content already in the
    // document.
    textView_->document()->setDefaultStyleSheet(QStringLiteral("a { color: #141e55; }"));
    const QString text = StringTable::localizable().localized(QString::fromLatin1(kTextKey),
                                                              QString::fromLatin1(kDefaultText));
    textView_->setHtml(markedUpText(text));
    textView_->setAlignment(Qt::AlignLeft);
    connect(textView_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { shouldInteractWith(url); });
    layoutTextView();
}

void NoConnectionView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutTextView();
}

void NoConnectionView::layoutTextView()
{
    const int width = std::max(0, this->width() - 2 * kSideInset);
    // The width goes in first, since the document's height depends on where its lines wrap. A view
    // 320 wide leaves 280 for the text; one narrower than both insets gets 0 instead of a negative
    // width. The height is rounded up so that the last line is not cut.
    textView_->document()->setTextWidth(width);
    const int height = qCeil(textView_->document()->size().height());
    textView_->setGeometry(kSideInset, 0, width, height);
}
