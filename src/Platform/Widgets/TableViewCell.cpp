#include "Platform/Widgets/TableViewCell.h"

#include "Platform/Core/SvgImage.h"
#include "Platform/Widgets/Button.h"

#include <QContextMenuEvent>
#include <QLayout>
#include <QMenu>

namespace ui {

namespace {
const QColor kSelectedBackground(0xD9, 0xD9, 0xD9);
}

TableViewCell::TableViewCell(QWidget* parent)
    : QWidget(parent)
{
    swipeContainer_ = new QWidget(this);
    swipeContainer_->hide();
    contentView_ = new QWidget(this);
    contentView_->setAutoFillBackground(true);
    applyBackground();
}

TableViewCell::~TableViewCell() = default;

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

void TableViewCell::applyBackground()
{
    QPalette palette = contentView_->palette();
    const bool highlighted = (selected_ || highlighted_) && selectionStyle_ != SelectionStyle::none;
    palette.setColor(QPalette::Window, highlighted ? kSelectedBackground : background_);
    contentView_->setPalette(palette);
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
        connect(button, &QAbstractButton::clicked, this, [this, i] { triggerSwipeButton(int(i)); });
        swipeButtonWidgets_.emplace_back(button);
    }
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
    const auto action = swipeButtons_[std::size_t(index)].action;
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
        event->ignore();
        return;
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

bool TableViewCell::hasHeightForWidth() const
{
    return contentView_->layout() != nullptr && contentView_->layout()->hasHeightForWidth();
}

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
}

void TableViewCell::layoutSwipe()
{
    const int w = width();
    const int h = height();
    contentView_->setGeometry(int(std::round(swipeOffset_)), 0, w, h);
    if (swipeButtonWidgets_.empty()) {
        swipeContainer_->hide();
        return;
    }
    // The buttons follow the content's right edge, the first one outermost.
    const int revealed = int(std::round(-swipeOffset_));
    const int total = int(std::round(swipeButtonsWidth()));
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
