/*
 * Draws a push button whose title, colours, image and background depend on whether it is pressed
 * and selected. Setters fill one slot of a four-slot array per property, and reading goes through
 * a fallback to other slots, so a state needs only what differs. The title is drawn in one of two
 * ways: paintEvent draws it until titleLabel() is first called, and from then on a child label
 * does. The label holds copies, so each change of title, font, insets, state or size has to go
 * through updateTitleLabel().
 */
#include "Platform/Widgets/Button.h"

#include "Platform/Widgets/Label.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui {

namespace {

// The title's pieces, each with the attributes of the last run that covers it.
struct Piece {
    QString text;
    QFont font;
    QColor color;
};

// Cuts the title wherever a run starts or ends. With 10 characters, run A over 0 to 6 and run B
// over 4 to 8, the pieces are 0 to 4 (A), 4 to 6 (B over A), 6 to 8 (B) and 8 to 10 (the defaults
// passed in).
std::vector<Piece> pieces(const AttributedString& title, const QFont& font, const QColor& color)
{
    std::vector<Piece> result;
    const QString& text = title.text();
    for (int i = 0; i < text.size();) {
        Piece piece { {}, font, color };
        int end = int(text.size());
        for (const AttributedString::Run& run : title.runs()) {
            if (run.start <= i && i < run.start + run.length) {
                // An attribute the run leaves unset keeps the value from an earlier run, so a
                // piece can take its font from one run and its colour from another.
                piece.font = run.attributes.font.value_or(piece.font);
                piece.color = run.attributes.color.value_or(piece.color);
                end = std::min(end, run.start + run.length);
            } else if (run.start > i) {
                end = std::min(end, run.start);
            }
        }
        piece.text = text.mid(i, end - i);
        result.push_back(piece);
        // The end lies beyond i in each case, since a covering run ends after i and a later one
        // starts after it, so the loop always moves on.
        i = end;
    }
    return result;
}

QSizeF measured(const std::vector<Piece>& parts)
{
    QSizeF size;
    for (const Piece& part : parts) {
        const QFontMetricsF metrics(part.font);
        size.rwidth() += metrics.horizontalAdvance(part.text);
        size.rheight() = std::max(size.height(), metrics.height());
    }
    return size;
}

} // namespace

Button::Button(QWidget* parent)
    : QAbstractButton(parent)
{
    // The normal slot is the last fallback, so titleColor() gives a valid colour for a state that
    // was given none.
    titleColors_[0] = QColor(0x00, 0x7A, 0xFF);
    // A click leaves the keyboard focus where it is, for example in a text field being edited.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    // The title label follows the pressed state.
    connect(this, &QAbstractButton::pressed, this, [this] { updateTitleLabel(); });
    connect(this, &QAbstractButton::released, this, [this] { updateTitleLabel(); });
}

Label* Button::titleLabel()
{
    if (!titleLabel_) {
        titleLabel_ = new Label(this);
        titleLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A child made after its parent is already on screen stays hidden until it is shown.
        titleLabel_->show();
        updateTitleLabel();
    }
    return titleLabel_;
}

// Does nothing until the label exists, so the setters can call it freely. It overwrites the
// label's font, colour, alignment, text and place, so a change made to those on the label itself
// is lost at the next call; the number of lines is left alone.
void Button::updateTitleLabel()
{
    if (!titleLabel_) {
        return;
    }
    const State state = currentState();
    titleLabel_->setFont(font());
    titleLabel_->setTextColor(titleColor(state));
    titleLabel_->setAlignment(titleAlignment_ | Qt::AlignVCenter);
    if (const std::optional<AttributedString> attributed = attributedTitle(state)) {
        titleLabel_->setAttributedText(*attributed);
    } else {
        titleLabel_->setText(title(state));
    }
    titleLabel_->setGeometry(rect().marginsRemoved(insets_));
}

void Button::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    // No layout manages the label, so its place has to follow the button's size by hand.
    updateTitleLabel();
}

void Button::changeEvent(QEvent* event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        updateTitleLabel();
    }
}

// Tries the state's own slot, then for selectedHighlighted the highlighted one, then the normal
// one, and last an empty T. With images for normal and highlighted only, a selected button shows
// the normal image, and the highlighted one while pressed. An empty value that was set counts as
// the state's own: an empty highlighted title hides the title while pressed.
template<typename T>
T Button::resolved(const std::array<std::optional<T>, 4>& values, State state)
{
    const auto& own = values[std::size_t(state)];
    if (own) {
        return *own;
    }
    if (state == State::selectedHighlighted && values[std::size_t(State::highlighted)]) {
        return *values[std::size_t(State::highlighted)];
    }
    return values[0].value_or(T());
}

void Button::setTitle(const QString& title, State state)
{
    titles_[std::size_t(state)] = title;
    if (state == State::normal) {
        // Keeps the base class's text() equal to the normal title for code that knows only
        // QAbstractButton; the drawing here reads titles_ instead.
        setText(title);
    }
    updateTitleLabel();
    updateGeometry();
    update();
}

// A colour does not change the size hint, so no new layout is asked for.
void Button::setTitleColor(const QColor& color, State state)
{
    titleColors_[std::size_t(state)] = color;
    updateTitleLabel();
    update();
}

void Button::setImage(const QPixmap& image, State state)
{
    images_[std::size_t(state)] = image;
    updateGeometry();
    update();
}

void Button::setBackgroundColor(const QColor& color, State state)
{
    backgrounds_[std::size_t(state)] = color;
    update();
}

void Button::setContentInsets(const QMargins& insets)
{
    insets_ = insets;
    updateTitleLabel();
    updateGeometry();
    update();
}

void Button::setCornerRadius(qreal radius)
{
    cornerRadius_ = radius;
    update();
}

void Button::setAttributedTitle(const std::optional<AttributedString>& title, State state)
{
    attributedTitles_[std::size_t(state)] = title;
    updateTitleLabel();
    updateGeometry();
    update();
}

// Follows the order of resolved() but hands back the optional, because a missing value tells the
// callers to use the plain title. An attributed title in the normal slot therefore also wins over
// a plain title set for another state.
std::optional<AttributedString> Button::attributedTitle(State state) const
{
    const auto& own = attributedTitles_[std::size_t(state)];
    if (own) {
        return own;
    }
    const auto& highlighted = attributedTitles_[std::size_t(State::highlighted)];
    return state == State::selectedHighlighted && highlighted ? highlighted : attributedTitles_[0];
}

void Button::setTitleAlignment(Qt::Alignment alignment)
{
    // Vertical flags are dropped, as the title is always centred vertically.
    titleAlignment_ = alignment & Qt::AlignHorizontal_Mask;
    updateTitleLabel();
    update();
}

QString Button::title(State state) const
{
    return resolved(titles_, state);
}
QColor Button::titleColor(State state) const
{
    return resolved(titleColors_, state);
}
QPixmap Button::image(State state) const
{
    return resolved(images_, state);
}
QColor Button::backgroundColor(State state) const
{
    return resolved(backgrounds_, state);
}

Button::State Button::currentState() const
{
    if (isDown()) {
        return selected_ ? State::selectedHighlighted : State::highlighted;
    }
    return selected_ ? State::selected : State::normal;
}

void Button::setSelected(bool selected)
{
    if (selected_ != selected) {
        selected_ = selected;
        updateTitleLabel();
        update();
    }
}

// Takes its source in the same order as paintEvent: the label, the attributed title, then image
// and plain title. Without a label only the normal state is measured, so a longer plain title in
// another state does not widen the button and may be cut short when drawn.
QSize Button::sizeHint() const
{
    if (titleLabel_) {
        const QSize size = titleLabel_->sizeHint();
        return QSize(size.width() + insets_.left() + insets_.right(), size.height() + insets_.top() + insets_.bottom());
    }
    if (const std::optional<AttributedString> attributed = attributedTitle(State::normal)) {
        const QSizeF size = measured(pieces(*attributed, font(), titleColor(State::normal)));
        return QSize(int(std::ceil(size.width())) + insets_.left() + insets_.right(),
                     int(std::ceil(size.height())) + insets_.top() + insets_.bottom());
    }
    const QPixmap img = image(State::normal);
    // Counts in layout units, not in the pixmap's own pixels: an image 40 pixels wide with a
    // device pixel ratio of 2 takes 20.
    const QSizeF imageSize = img.isNull() ? QSizeF() : img.deviceIndependentSize();
    const QString text = title(State::normal);
    const QFontMetricsF metrics(font());
    const int textWidth = text.isEmpty() ? 0 : int(std::ceil(metrics.horizontalAdvance(text)));
    const int textHeight = text.isEmpty() ? 0 : int(std::ceil(metrics.height()));
    const int width = int(std::ceil(imageSize.width())) + textWidth + insets_.left() + insets_.right();
    const int height = std::max(int(std::ceil(imageSize.height())), textHeight) + insets_.top() + insets_.bottom();
    return QSize(width, height);
}

QSize Button::minimumSizeHint() const
{
    // Keeps layouts from squeezing the button below its content.
    return sizeHint();
}

void Button::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const State state = currentState();
    const QColor background = backgroundColor(state);
    // A background that was never set resolves to an invalid colour and leaves the button
    // see-through.
    if (background.isValid() && background.alpha() > 0) {
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), cornerRadius_, cornerRadius_);
        painter.fillPath(path, background);
    }

    // The label is a child and paints itself on top afterwards, so drawing the title here would
    // show it twice.
    if (titleLabel_) {
        return;
    }
    const QRect content = rect().marginsRemoved(insets_);
    if (const std::optional<AttributedString> attributed = attributedTitle(state)) {
        const std::vector<Piece> parts = pieces(*attributed, font(), titleColor(state));
        const QSizeF size = measured(parts);
        qreal left = content.left() + (content.width() - size.width()) / 2.0;
        for (const Piece& part : parts) {
            const QFontMetricsF metrics(part.font);
            // Centres each piece within the tallest one's height, then goes up by its descent.
            // With the content at 0 and 40 high, a line of 20 and a piece of 16 with descent 3,
            // the line spans 10 to 30, the piece 12 to 28, and the baseline is 25.
            const qreal baseline = content.top() + (content.height() - size.height()) / 2.0 + size.height()
                - (size.height() - metrics.height()) / 2.0 - metrics.descent();
            painter.setFont(part.font);
            painter.setPen(part.color);
            painter.drawText(QPointF(left, baseline), part.text);
            left += metrics.horizontalAdvance(part.text);
        }
        return;
    }
    const QPixmap img = image(state);
    const QSizeF imageSize = img.isNull() ? QSizeF() : img.deviceIndependentSize();
    const QString text = title(state);
    const QFontMetricsF metrics(font());
    const qreal textWidth = text.isEmpty() ? 0 : metrics.horizontalAdvance(text);
    const qreal total = imageSize.width() + textWidth;
    qreal x = content.left() + (content.width() - total) / 2.0;
    if (titleAlignment_ & Qt::AlignLeft) {
        x = content.left();
    } else if (titleAlignment_ & Qt::AlignRight) {
        // QRect::right() is the last pixel inside, hence the + 1: content from 10 and 100 wide
        // ends at 110, so a total of 30 starts at 80. A total of 120 would start at -10 and is
        // held at 10, which keeps the beginning visible.
        x = std::max(qreal(content.left()), content.right() + 1 - total);
    }
    if (!img.isNull()) {
        const qreal y = content.top() + (content.height() - imageSize.height()) / 2.0;
        painter.drawPixmap(QPointF(x, y), img);
        x += imageSize.width();
    }
    if (!text.isEmpty()) {
        painter.setPen(titleColor(state));
        painter.setFont(font());
        const qreal available = content.right() + 1 - x;
        // Wide enough for the whole text even when it is slightly too long: with 80 available and
        // a title of 80.6, the title is kept whole below and must not be clipped at 80.
        const QRectF textRect(x, content.top(), std::max(available, textWidth), content.height());
        // Cut the title only when it is really too long, not for a fraction of a pixel.
        const QString shown = textWidth <= available + 1 ? text : metrics.elidedText(text, Qt::ElideRight, available);
        painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, shown);
    }
}

} // namespace ui
