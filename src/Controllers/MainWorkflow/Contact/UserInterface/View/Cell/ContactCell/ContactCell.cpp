/*
 * Shows one styled text block in a text browser, with images for stars and clickable links. update
 * styles the text, and fill cuts it into pieces of uniform format and writes them into the
 * browser's document. The height is then measured from that document, by the same function for the
 * table's height query and for the cell's own layout. Clicks come back through handleLink, which
 * dials phone numbers itself and leaves other links to the caller.
 */
#include "Controllers/MainWorkflow/Contact/UserInterface/View/Cell/ContactCell/ContactCell.h"

#include "Controllers/MainWorkflow/Contact/UserInterface/View/Cell/ContactCell/ContactCellViewModel.h"
#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/BrandFontXMLRules.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/Extensions/XMLStyler.h"
#include "Library/UI/ReusableViews/NoConnectionView.h"
#include "Platform/Core/SvgImage.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/Screen.h"

#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QtMath>

#include <set>

namespace {

const QString kStar = QStringLiteral("\u2605");
const QString kLinkColor = QStringLiteral("#141e55");
const QString kSeparatorColor = QStringLiteral("#f0f1f2");

// Rendered for the main screen's scale, taken as at least 1. The device pixel ratio makes the
// image count in logical points: 40 pixels at scale 2 are 20 points wide.
QImage starImage()
{
    const QSize size = ui::SvgImage::naturalSize(QStringLiteral("star"));
    const qreal scale = std::max<qreal>(1, ui::Screen::main().scale());
    QImage image = ui::SvgImage::pixmap(QStringLiteral("star"), size, std::nullopt, scale).toImage();
    if (!image.isNull()) {
        image.setDevicePixelRatio(scale);
    }
    return image;
}

// The attributes of the styled text at a position: the base, then every run over it in order.
QTextCharFormat formatAt(const ui::AttributedString& text, int position, const QTextCharFormat& base)
{
    // Later runs override earlier ones where they overlap. A run is half-open: start 4 with length
    // 3 covers positions 4, 5 and 6.
    QTextCharFormat format = base;
    for (const ui::AttributedString::Run& run : text.runs()) {
        if (position < run.start || position >= run.start + run.length) {
            continue;
        }
        if (run.attributes.font) {
            format.setFont(*run.attributes.font);
        }
        if (run.attributes.color) {
            format.setForeground(*run.attributes.color);
        }
        // Set after the font, because setFont also applies the font's own underline setting and
        // would undo this one.
        if (run.attributes.underline) {
            format.setFontUnderline(true);
        }
    }
    return format;
}

// The last run with an attachment wins. An empty optional means ordinary text, while a null image
// inside it means an attachment that has no picture.
std::optional<QImage> attachmentAt(const ui::AttributedString& text, int position)
{
    std::optional<QImage> found;
    for (const ui::AttributedString::Run& run : text.runs()) {
        if (position >= run.start && position < run.start + run.length && run.attributes.attachment) {
            found = run.attributes.attachment;
        }
    }
    return found;
}

// Writes the styled text into the document, its images as document resources and its detected
// links as anchors.
void fill(QTextDocument& document, const ui::AttributedString& text, const QTextCharFormat& base)
{
    document.clear();
    const QString& plain = text.text();
    const QList<NoConnectionView::DetectedLink> links = NoConnectionView::detectLinks(plain);

    // The cuts are the sorted, distinct borders of all runs and links, so the format found at a
    // piece's first character holds for the whole piece. With 10 characters, a run over 2 to 5 and
    // a link over 4 to 8, the cuts are 0, 2, 4, 5, 8, 10, which gives five pieces. Empty text
    // leaves the single cut 0 and nothing is written.
    std::set<int> cuts { 0, int(plain.size()) };
    for (const ui::AttributedString::Run& run : text.runs()) {
        // Clamped so that a run reaching past the text cannot produce a piece outside it.
        cuts.insert(std::clamp(run.start, 0, int(plain.size())));
        cuts.insert(std::clamp(run.start + run.length, 0, int(plain.size())));
    }
    for (const NoConnectionView::DetectedLink& link : links) {
        cuts.insert(int(link.start));
        cuts.insert(int(link.start + link.length));
    }

    QTextCursor cursor(&document);
    int imageNumber = 0;
    for (auto it = cuts.begin(); it != cuts.end() && std::next(it) != cuts.end(); ++it) {
        const int from = *it;
        const int to = *std::next(it);
        if (const std::optional<QImage> image = attachmentAt(text, from)) {
            // One image for each character of the piece, so two neighbouring stars sharing a piece
            // are both drawn.
            for (int i = from; i < to; ++i) {
                // A missing picture leaves its character out instead of inserting a broken image.
                if (image->isNull()) {
                    continue;
                }
                // The running number gives each inserted image a resource name of its own within
                // this document.
                const QUrl name(QStringLiteral("contact-image:%1").arg(imageNumber++));
                document.addResource(QTextDocument::ImageResource, name, *image);
                QTextImageFormat format;
                format.setName(name.toString());
                const QSizeF size = image->deviceIndependentSize();
                format.setWidth(size.width());
                format.setHeight(size.height());
                cursor.insertImage(format);
            }
            continue;
        }
        QTextCharFormat format = formatAt(text, from, base);
        // Applied after the runs' format, so a link keeps its font but takes the link colour and
        // underline.
        for (const NoConnectionView::DetectedLink& link : links) {
            if (from >= link.start && from < link.start + link.length) {
                format.setAnchor(true);
                format.setAnchorHref(QString::fromUtf8(link.url.toEncoded()));
                format.setForeground(colorFromHex(kLinkColor));
                format.setFontUnderline(true);
            }
        }
        cursor.insertText(plain.mid(from, to - from), format);
    }
}

} // namespace

ContactCell::ContactCell(QWidget* parent)
    : ui::TableViewCell(parent)
{
    setSelectionStyle(SelectionStyle::none);
    setBackgroundColor(Qt::white);
    // Both subviews are created up front; the accessors also create them on demand, so the order
    // of calls does not matter.
    body();
    bottomSeparator();
}

QTextBrowser* ContactCell::body()
{
    if (!body_) {
        body_ = new QTextBrowser(contentView());
        body_->setFrameShape(QFrame::NoFrame);
        body_->setReadOnly(true);
        // With link opening off, a click just emits anchorClicked and the browser does not
        // navigate away from the text.
        body_->setOpenLinks(false);
        body_->setOpenExternalLinks(false);
        body_->setContextMenuPolicy(Qt::NoContextMenu);
        body_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        body_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Must follow setReadOnly, which sets the interaction flags itself and would make the text
        // selectable again.
        body_->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        QPalette colors = body_->palette();
        colors.setColor(QPalette::Text, Qt::black);
        colors.setColor(QPalette::Base, Qt::white);
        colors.setColor(QPalette::Link, colorFromHex(kLinkColor));
        body_->setPalette(colors);
        // Without the document's default margin, the text width is exactly the cell's width less
        // the two side insets.
        body_->document()->setDocumentMargin(0);
        body_->document()->setDefaultFont(brandFont(kBodySize, BrandFontWeight::light));
        connect(body_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
            if (handleLink(url)) {
                ui::Application::shared()->open(url);
            }
        });
    }
    return body_;
}

QWidget* ContactCell::bottomSeparator()
{
    if (!bottomSeparator_) {
        bottomSeparator_ = new QWidget(contentView());
        bottomSeparator_->setAutoFillBackground(true);
        QPalette colors = bottomSeparator_->palette();
        colors.setColor(QPalette::Window, colorFromHex(kSeparatorColor));
        bottomSeparator_->setPalette(colors);
    }
    return bottomSeparator_;
}

// The markup is read first and the stars are replaced in the styled result, so the images become
// attachments of that text.
ui::AttributedString ContactCell::bodyStyle(const QString& text, qreal size)
{
    const ui::AttributedString styled = XMLStyler::style(text, brandFontXMLRules(size));
    return styled.replacingOccurrences(kStar, starImage());
}

void ContactCell::update(const std::shared_ptr<ContactCellViewModel>& model)
{
    QTextCharFormat base;
    base.setFont(brandFont(kBodySize, BrandFontWeight::light));
    base.setForeground(QColor(Qt::black));
    fill(*body()->document(), bodyStyle(model->item, kBodySize), base);
    updateGeometry();
    // New text need not change the cell's size, and then no resize event would come, so the layout
    // is redone here. The null event tells resizeEvent to skip the base class.
    resizeEvent(nullptr);
}

bool ContactCell::handleLink(const QUrl& url)
{
    if (url.scheme().compare(QLatin1String("tel"), Qt::CaseInsensitive) != 0) {
        return true;
    }
    // Everything but digits is dropped: "tel:555-0100" is dialled as "tel:+5550100".
    QString digits;
    for (const QChar c : url.toString()) {
        if (c.isDigit()) {
            digits.append(c);
        }
    }
    // "tel:+" rather than "tel://+": the desktop reads what follows "//" as a host name.
    const QUrl dial(QStringLiteral("tel:+") + digits, QUrl::StrictMode);
    // A number without digits is not dialled, yet the result is still false, so the caller does
    // not open the original link either.
    if (digits.isEmpty() || !dial.isValid()) {
        return false;
    }
    ui::Application::shared()->open(dial);
    return false;
}

qreal ContactCell::bodyHeight(qreal width) const
{
    if (!body_) {
        return 0;
    }
    // Measured on a copy: the text view lays its own document out for its own width, in steps.
    const std::unique_ptr<QTextDocument> copy(body_->document()->clone());
    // At a width of 320 the text wraps at 290. The clamp keeps a cell narrower than its insets
    // from asking for a negative width.
    copy->setTextWidth(std::max<qreal>(0, width - 2 * kSideInset));
    // Rounded up so that the last line is not cut: 40.2 becomes 41.
    return qCeil(copy->size().height());
}

int ContactCell::heightForWidth(int width) const
{
    return int(bodyHeight(width));
}

void ContactCell::resizeEvent(QResizeEvent* event)
{
    if (event) {
        ui::TableViewCell::resizeEvent(event);
    }
    const int w = contentView()->width();
    // The body's height comes from its text, not from the cell's current height.
    body()->setGeometry(kSideInset, 0, std::max(0, w - 2 * kSideInset), int(bodyHeight(w)));
    // The separator covers the cell's bottom row, at y = 40 in a cell 41 high. heightForWidth adds
    // no room for it, so it overlaps the body and has to be raised above it.
    bottomSeparator()->setGeometry(kSideInset, height() - 1, std::max(0, w - 2 * kSideInset), 1);
    bottomSeparator()->raise();
}
