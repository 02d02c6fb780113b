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

TableViewCell::TableViewCell(QWidget *parent) : QWidget(parent)
{
    m_swipeContainer = new QWidget(this);
    m_swipeContainer->hide();
    m_contentView = new QWidget(this);
    m_contentView->setAutoFillBackground(true);
    applyBackground();
}

TableViewCell::~TableViewCell() = default;

void TableViewCell::prepareForReuse()
{
    setSwipeOffset(0);
    setSelected(false);
}

void TableViewCell::setSelectionStyle(SelectionStyle style)
{
    m_selectionStyle = style;
    applyBackground();
}

void TableViewCell::setSelected(bool selected)
{
    m_selected = selected;
    applyBackground();
}

void TableViewCell::setBackgroundColor(const QColor &color)
{
    m_background = color;
    applyBackground();
}

void TableViewCell::applyBackground()
{
    QPalette palette = m_contentView->palette();
    const bool highlighted = m_selected && m_selectionStyle != SelectionStyle::none;
    palette.setColor(QPalette::Window, highlighted ? kSelectedBackground : m_background);
    m_contentView->setPalette(palette);
}

void TableViewCell::setRightSwipeButtons(std::vector<SwipeButton> buttons)
{
    for (auto &widget : m_swipeButtonWidgets) {
        delete widget.data();
    }
    m_swipeButtonWidgets.clear();
    m_swipeButtons = std::move(buttons);
    for (std::size_t i = 0; i < m_swipeButtons.size(); ++i) {
        const SwipeButton &spec = m_swipeButtons[i];
        auto *button = new Button(m_swipeContainer);
        button->setTitle(spec.title);
        button->setTitleColor(Qt::white);
        button->setBackgroundColor(spec.backgroundColor);
        button->setContentInsets(spec.contentInsets);
        if (!spec.imageName.isEmpty()) {
            const QSize size = SvgImage::naturalSize(spec.imageName);
            button->setImage(SvgImage::pixmap(spec.imageName, size, std::nullopt, devicePixelRatioF()));
        }
        connect(button, &QAbstractButton::clicked, this, [this, i] { triggerSwipeButton(int(i)); });
        m_swipeButtonWidgets.emplace_back(button);
    }
    setSwipeOffset(0);
    layoutSwipe();
}

QList<Button *> TableViewCell::swipeButtonWidgets() const
{
    QList<Button *> result;
    for (const auto &widget : m_swipeButtonWidgets) {
        result.append(widget.data());
    }
    return result;
}

qreal TableViewCell::swipeButtonsWidth() const
{
    qreal width = 0;
    for (const auto &widget : m_swipeButtonWidgets) {
        width += widget->sizeHint().width();
    }
    return width;
}

void TableViewCell::setSwipeOffset(qreal offset)
{
    const qreal clamped = std::clamp(offset, -swipeButtonsWidth(), 0.0);
    const bool wasOpen = isSwipeOpen();
    m_swipeOffset = clamped;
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
    if (-m_swipeOffset > swipeButtonsWidth() / 2.0) {
        showSwipe();
    } else {
        hideSwipe();
    }
}

void TableViewCell::triggerSwipeButton(int index)
{
    if (index < 0 || std::size_t(index) >= m_swipeButtons.size()) {
        return;
    }
    // The action may reload the table and so reuse or delete this cell: keep a guard.
    QPointer<TableViewCell> guard(this);
    const auto action = m_swipeButtons[std::size_t(index)].action;
    const bool close = action ? action(*this) : true;
    if (guard && close) {
        hideSwipe();
    }
}

QMenu *TableViewCell::makeSwipeActionsMenu(QWidget *parent)
{
    if (m_swipeButtons.empty()) {
        return nullptr;
    }
    auto *menu = new QMenu(parent);
    for (std::size_t i = 0; i < m_swipeButtons.size(); ++i) {
        const SwipeButton &spec = m_swipeButtons[i];
        QAction *action = menu->addAction(spec.imageName.isEmpty() ? QIcon() : SvgImage::icon(spec.imageName),
                                          spec.title);
        QPointer<TableViewCell> cell(this);
        connect(action, &QAction::triggered, menu, [cell, i] {
            if (cell) {
                cell->triggerSwipeButton(int(i));
            }
        });
    }
    return menu;
}

void TableViewCell::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = makeSwipeActionsMenu(this);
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
    return m_contentView->layout() != nullptr && m_contentView->layout()->hasHeightForWidth();
}

int TableViewCell::heightForWidth(int width) const
{
    if (QLayout *layout = m_contentView->layout()) {
        if (layout->hasHeightForWidth()) {
            return layout->totalHeightForWidth(width);
        }
        return layout->totalSizeHint().height();
    }
    return sizeHint().height();
}

QSize TableViewCell::sizeHint() const
{
    if (QLayout *layout = m_contentView->layout()) {
        return layout->totalSizeHint();
    }
    return QSize(320, 44);
}

void TableViewCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutSwipe();
}

void TableViewCell::layoutSwipe()
{
    const int w = width();
    const int h = height();
    m_contentView->setGeometry(int(std::round(m_swipeOffset)), 0, w, h);
    if (m_swipeButtonWidgets.empty()) {
        m_swipeContainer->hide();
        return;
    }
    // The buttons follow the content's right edge, the first one outermost.
    const int revealed = int(std::round(-m_swipeOffset));
    const int total = int(std::round(swipeButtonsWidth()));
    m_swipeContainer->setGeometry(w - revealed, 0, total, h);
    int right = total;
    for (const auto &button : m_swipeButtonWidgets) {
        const int bw = button->sizeHint().width();
        button->setGeometry(right - bw, 0, bw, h);
        right -= bw;
    }
    m_swipeContainer->setVisible(revealed > 0);
    m_swipeContainer->raise();
}

} // namespace ui
