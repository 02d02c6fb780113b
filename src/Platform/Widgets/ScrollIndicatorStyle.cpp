#include "Platform/Widgets/ScrollIndicatorStyle.h"

#include <QApplication>
#include <QStyleFactory>

namespace ui {

ScrollIndicatorStyle::ScrollIndicatorStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

void ScrollIndicatorStyle::install()
{
    // The application owns its style and deletes it at the end.
    QApplication::setStyle(new ScrollIndicatorStyle);
}

int ScrollIndicatorStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                    QStyleHintReturn* returnData) const
{
    if (hint == SH_ScrollBar_Transient) {
        return 1;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace ui
