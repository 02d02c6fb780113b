/*
 * Keeps one content view stretched over the whole header or footer and paints the background
 * behind it.
 */
#include "Platform/Widgets/TableViewHeaderFooterView.h"

namespace ui {

TableViewHeaderFooterView::TableViewHeaderFooterView(QWidget* parent)
    : QWidget(parent)
{
    contentView_ = new QWidget(this);
    // Without this Qt leaves a child widget's background unpainted, and the palette colour would
    // not show.
    setAutoFillBackground(true);
    setBackgroundColor(QColor(0xF7, 0xF7, 0xF7));
}

void TableViewHeaderFooterView::setBackgroundColor(const QColor& color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color);
    setPalette(palette);
}

void TableViewHeaderFooterView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    contentView_->setGeometry(rect());
}

} // namespace ui
