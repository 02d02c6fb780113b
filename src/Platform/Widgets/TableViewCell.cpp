/*
 * Builds a table row from stacked child widgets: a content view, an optional accessory at its
 * right, two separator strips and a container of swipe buttons. Callers bind the row through
 * setters, and the table or a drag then moves it sideways through setSwipeOffset(), which clamps
 * the offset and hands placement to layoutSwipe(). The offset is zero or negative; content and
 * accessory shift by it while the buttons fill the gap at the right. A button click and a context
 * menu entry both end in triggerSwipeButton(), whose action may destroy the cell. Selection and
 * highlight share one background, worked out again by applyBackground() after each change.
 */
#include "Platform/Widgets/TableViewCell.h"

#include "Platform/Core/SvgImage.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Hairline.h"

#include <QContextMenuEvent>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace ui {

namespace {

const QColor kSelectedBackground(0xD9, 0xD9, 0xD9);

// One separator: a strip one point high whose outer edge holds the hairline.
class SeparatorLine : public QWidget
{
public:
    SeparatorLine(Qt::Edge edge, QWidget* parent)
        : QWidget(parent)
        , edge_(edge)
    {
        // Presses on the strip reach the widget beneath it, as if the line were not there.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // An explicitly hidden child stays hidden when its parent is shown, so the strip appears
        // only once layoutSeparators() turns it on.
        hide();
    }

    void setColor(const QColor& color)
    {
        if (color_ != color) {
            color_ = color;
            update();
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        Hairline::paint(painter, Hairline::along(QRectF(rect()), edge_), color_);
    }

private:
    Qt::Edge edge_;
    QColor color_;
};

// The checkmark accessory: a tick 14 by 11 points, 15 points from the row's right edge,
// centred vertically, on the row's background.
class CheckmarkAccessory : public QWidget
{
public:
    explicit CheckmarkAccessory(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("checkmarkAccessory"));
        setAutoFillBackground(true);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        constexpr qreal kWidth = 14;
        constexpr qreal kHeight = 11;
        constexpr qreal kRightMargin = 15;
        const QRectF box(width() - kRightMargin - kWidth, (height() - kHeight) / 2, kWidth, kHeight);
        QPainterPath tick;
        // The points keep 1 from the box edges where the tick ends and turns: the pen is 2 wide
        // with round caps, so its half width of 1 just fits inside.
        tick.moveTo(box.left() + 1, box.top() + kHeight * 0.55);
        tick.lineTo(box.left() + kWidth * 0.36, box.bottom() - 1);
        tick.lineTo(box.right() - 1, box.top() + 1);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(TableViewCell::checkmarkColor(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
    }
};

} // namespace

QColor TableViewCell::checkmarkColor()
{
    return QColor(0x00, 0x7A, 0xFF);
}

TableViewCell::TableViewCell(QWidget* parent)
    : QWidget(parent)
{
    swipeContainer_ = new QWidget(this);
    swipeContainer_->hide();
    contentView_ = new QWidget(this);
    contentView_->setAutoFillBackground(true);
    topSeparator_ = new SeparatorLine(Qt::TopEdge, this);
    bottomSeparator_ = new SeparatorLine(Qt::BottomEdge, this);
    applyBackground();
}

TableViewCell::~TableViewCell() = default;

// Clears only the state that belongs to the previous row's interaction. Buttons, accessory,
// separators and selection style stay, so whoever binds the cell to another row must set those
// again.
void TableViewCell::prepareForReuse()
{
    setSwipeOffset(0);
    setSelected(false);
    setHighlighted(false);
}

void TableViewCell::setSelectionStyle(SelectionStyle style)
{
    selectionStyle_ = style;
    applyBackground();
}

void TableViewCell::setSelected(bool selected)
{
    selected_ = selected;
    applyBackground();
}

void TableViewCell::setHighlighted(bool highlighted)
{
    highlighted_ = highlighted;
    applyBackground();
}

void TableViewCell::setBackgroundColor(const QColor& color)
{
    background_ = color;
    applyBackground();
}

// Selected and highlighted look the same, and SelectionStyle::none suppresses both. The accessory
// fills its own background, so it gets the same palette; otherwise it would stand out as a
// differently coloured block at the row's right.
void TableViewCell::applyBackground()
{
    QPalette palette = contentView_->palette();
    const bool highlighted = (selected_ || highlighted_) && selectionStyle_ != SelectionStyle::none;
    palette.setColor(QPalette::Window, highlighted ? kSelectedBackground : background_);
    contentView_->setPalette(palette);
    if (accessoryView_) {
        accessoryView_->setPalette(palette);
    }
}

void TableViewCell::setAccessoryType(AccessoryType type)
{
    if (type == accessoryType_) {
        return;
    }
    accessoryType_ = type;
    delete accessoryView_;
    accessoryView_ = nullptr;
    if (type == AccessoryType::checkmark) {
        accessoryView_ = new CheckmarkAccessory(this);
        // A new child starts on top of its siblings; placing it under the top separator keeps the
        // lines visible across the accessory.
        accessoryView_->stackUnder(topSeparator_);
        accessoryView_->show();
    }
    // The new accessory starts with a default palette, and the content width depends on whether
    // there is an accessory, so both colours and geometry are redone.
    applyBackground();
    layoutSwipe();
}

void TableViewCell::setSeparators(const Separators& separators)
{
    if (separators == separators_) {
        return;
    }
    separators_ = separators;
    // The cast holds because the constructor creates both strips as SeparatorLine.
    static_cast<SeparatorLine*>(topSeparator_)->setColor(separators.color);
    static_cast<SeparatorLine*>(bottomSeparator_)->setColor(separators.color);
    layoutSeparators();
}

void TableViewCell::layoutSeparators()
{
    const int w = width();
    const int h = height();
    // Widget geometry is in whole units, so a fractional thickness is rounded up: 0.5 gives a
    // strip 1 high instead of one that vanishes.
    const int line = int(std::ceil(Hairline::thickness()));
    topSeparator_->setVisible(separators_.top && separators_.color.isValid());
    bottomSeparator_->setVisible(separators_.bottom && separators_.color.isValid());
    topSeparator_->setGeometry(0, 0, w, line);
    const int inset = int(std::round(separators_.bottomInset));
    // Only the bottom line is inset: with an inset of 15 in a row 320 wide it starts at 15 and is
    // 305 wide. An inset beyond the row's width gives width 0.
    bottomSeparator_->setGeometry(inset, h - line, std::max(0, w - inset), line);
    topSeparator_->raise();
    bottomSeparator_->raise();
}

void TableViewCell::setRightSwipeButtons(std::vector<SwipeButton> buttons)
{
    for (auto& widget : swipeButtonWidgets_) {
        delete widget.data();
    }
    swipeButtonWidgets_.clear();
    swipeButtons_ = std::move(buttons);
    for (std::size_t i = 0; i < swipeButtons_.size(); ++i) {
        const SwipeButton& swipe = swipeButtons_[i];
        auto* button = new Button(swipeContainer_);
        button->setTitle(swipe.title);
        button->setTitleColor(Qt::white);
        button->setBackgroundColor(swipe.backgroundColor);
        button->setContentInsets(swipe.contentInsets);
        if (!swipe.imageName.isEmpty()) {
            const QSize size = SvgImage::naturalSize(swipe.imageName);
            button->setImage(SvgImage::pixmap(swipe.imageName, size, std::nullopt, devicePixelRatioF()));
        }
        // The index is captured, not the button data. It stays valid because the widgets and
        // swipeButtons_ are always replaced together.
        connect(button, &QAbstractButton::clicked, this, [this, i] { triggerSwipeButton(int(i)); });
        swipeButtonWidgets_.emplace_back(button);
    }
    // The old offset was measured against the previous buttons' widths, so the row closes before
    // the new ones can show.
    setSwipeOffset(0);
    layoutSwipe();
}

QList<Button*> TableViewCell::swipeButtonWidgets() const
{
    QList<Button*> result;
    for (const auto& widget : swipeButtonWidgets_) {
        result.append(widget.data());
    }
    return result;
}

qreal TableViewCell::swipeButtonsWidth() const
{
    qreal width = 0;
    for (const auto& widget : swipeButtonWidgets_) {
        width += widget->sizeHint().width();
    }
    return width;
}

// Keeps the offset between fully open and closed. With buttons 80 and 70 wide, -200 becomes -150
// and 20 becomes 0; without buttons the range shrinks to 0. The signal goes out after layout, and
// only when isSwipeOpen() changes, so handlers see the new positions.
void TableViewCell::setSwipeOffset(qreal offset)
{
    const qreal clamped = std::clamp(offset, -swipeButtonsWidth(), 0.0);
    const bool wasOpen = isSwipeOpen();
    swipeOffset_ = clamped;
    layoutSwipe();
    if (wasOpen != isSwipeOpen()) {
        emit swipeStateChanged(isSwipeOpen());
    }
}

void TableViewCell::showSwipe()
{
    setSwipeOffset(-swipeButtonsWidth());
}

void TableViewCell::hideSwipe()
{
    setSwipeOffset(0);
}

// Opens only past half the buttons' width: with 150 in total, -76 opens and -75 closes.
void TableViewCell::settleSwipe()
{
    if (-swipeOffset_ > swipeButtonsWidth() / 2.0) {
        showSwipe();
    } else {
        hideSwipe();
    }
}

void TableViewCell::triggerSwipeButton(int index)
{
    if (index < 0 || std::size_t(index) >= swipeButtons_.size()) {
        return;
    }
    // The action may reload the table and so reuse or delete this cell: keep a guard.
    QPointer<TableViewCell> guard(this);
    // A copy, because the action may replace the buttons or delete the cell, destroying the stored
    // function while it runs.
    const auto action = swipeButtons_[std::size_t(index)].action;
    // A button without an action simply closes the row; otherwise the action's result decides.
    const bool close = action ? action(*this) : true;
    if (guard && close) {
        hideSwipe();
    }
}

QMenu* TableViewCell::makeSwipeActionsMenu(QWidget* parent)
{
    if (swipeButtons_.empty()) {
        return nullptr;
    }
    auto* menu = new QMenu(parent);
    for (std::size_t i = 0; i < swipeButtons_.size(); ++i) {
        const SwipeButton& swipe = swipeButtons_[i];
        QAction* action = menu->addAction(swipe.imageName.isEmpty() ? QIcon() : SvgImage::icon(swipe.imageName),
                                          swipe.title);
        // The menu's parent is the caller's choice, so the menu can outlive the cell; an entry
        // chosen after that does nothing.
        QPointer<TableViewCell> cell(this);
        connect(action, &QAction::triggered, menu, [cell, i] {
            if (cell) {
                cell->triggerSwipeButton(int(i));
            }
        });
    }
    return menu;
}

void TableViewCell::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = makeSwipeActionsMenu(this);
    if (!menu) {
        // Without buttons the event is left for the parent widget to handle.
        event->ignore();
        return;
    }
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

bool TableViewCell::hasHeightForWidth() const
{
    return contentView_->layout() != nullptr && contentView_->layout()->hasHeightForWidth();
}

// Takes the content layout's height for this width if it wraps, else its fixed hint; without a
// layout sizeHint() decides, which is 44 here.
int TableViewCell::heightForWidth(int width) const
{
    if (QLayout* layout = contentView_->layout()) {
        if (layout->hasHeightForWidth()) {
            return layout->totalHeightForWidth(width);
        }
        return layout->totalSizeHint().height();
    }
    return sizeHint().height();
}

QSize TableViewCell::sizeHint() const
{
    if (QLayout* layout = contentView_->layout()) {
        return layout->totalSizeHint();
    }
    return QSize(320, 44);
}

void TableViewCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutSwipe();
    layoutSeparators();
}

void TableViewCell::layoutSwipe()
{
    const int w = width();
    const int h = height();
    const int offset = int(std::round(swipeOffset_));
    const int accessory = accessoryView_ ? int(kAccessoryWidth) : 0;
    contentView_->setGeometry(offset, 0, std::max(0, w - accessory), h);
    if (accessoryView_) {
        accessoryView_->setGeometry(offset + w - accessory, 0, accessory, h);
    }
    if (swipeButtonWidgets_.empty()) {
        swipeContainer_->hide();
        return;
    }
    // The buttons follow the content's right edge, the first one outermost.
    const int revealed = int(std::round(-swipeOffset_));
    const int total = int(std::round(swipeButtonsWidth()));
    // The container keeps its full width and slides in from the right, clipped by the cell. In a
    // row 320 wide with buttons 80 and 70, offset -50 puts it at 270, so the last button's left 50
    // show first; at -150 it sits at 170 and both are visible.
    swipeContainer_->setGeometry(w - revealed, 0, total, h);
    int right = total;
    for (const auto& button : swipeButtonWidgets_) {
        const int bw = button->sizeHint().width();
        button->setGeometry(right - bw, 0, bw, h);
        right -= bw;
    }
    swipeContainer_->setVisible(revealed > 0);
    swipeContainer_->raise();
}

} // namespace ui
