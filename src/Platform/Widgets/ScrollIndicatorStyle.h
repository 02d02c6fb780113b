#pragma once

#include <QProxyStyle>

namespace ui {

// The phone's scroll indicators on the desktop: every list and document scrolls with a thin bar
// laid over its content, without arrow buttons, shown while it scrolls and faded out after. The
// widgets are drawn in one style (Fusion) whatever the desktop's theme, so that they look the same
// on every machine.
class ScrollIndicatorStyle : public QProxyStyle
{
public:
    ScrollIndicatorStyle();

    // Makes it the application's style; call once the Qt application exists, before any widget.
    static void install();

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

} // namespace ui
