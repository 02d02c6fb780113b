#include "Platform/Widgets/CollectionViewCell.h"

namespace ui {

CollectionViewCell::CollectionViewCell(QWidget *parent) : QWidget(parent)
{
    m_contentView = new QWidget(this);
}

void CollectionViewCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_contentView->setGeometry(rect());
}

} // namespace ui
