/*
 * Creates the content view in the constructor and stretches it over the whole cell on every
 * resize.
 */
#include "Platform/Widgets/CollectionViewCell.h"

namespace ui {

CollectionViewCell::CollectionViewCell(QWidget* parent)
    : QWidget(parent)
{
    contentView_ = new QWidget(this);
}

void CollectionViewCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    contentView_->setGeometry(rect());
}

} // namespace ui
