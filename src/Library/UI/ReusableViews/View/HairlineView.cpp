/*
 * Paints a one-colour hairline along the bottom edge of its own rectangle, so a taller widget
 * still shows the line at its bottom.
 */
#include "Library/UI/ReusableViews/View/HairlineView.h"

#include "Platform/Widgets/Hairline.h"

#include <QPainter>

HairlineView::HairlineView(const QColor& color, QWidget* parent)
    : QWidget(parent)
    , color_(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void HairlineView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    ui::Hairline::paint(painter, ui::Hairline::along(QRectF(rect()), Qt::BottomEdge), color_);
}
