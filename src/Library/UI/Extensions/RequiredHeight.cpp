/*
 * Measures a label's text by word-wrapping it in a box of fixed width and practically unlimited
 * height.
 */
#include "Library/UI/Extensions/RequiredHeight.h"

#include "Platform/Widgets/Label.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <limits>

qreal requiredHeight(const ui::Label& label, qreal width)
{
    const QFontMetricsF metrics(label.font());
    const QRectF box(0, 0, width, std::numeric_limits<float>::max());
    return metrics.boundingRect(box, Qt::TextWordWrap, label.text()).height();
}
