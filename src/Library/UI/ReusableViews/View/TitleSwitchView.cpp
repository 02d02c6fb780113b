/*
 * Combines a title with a switch and passes switch changes on to a callback. The switch is made in
 * the constructor, the title only when a host first asks for it, so a view whose titleLabel() is
 * never called has no title.
 */
#include "Library/UI/ReusableViews/View/TitleSwitchView.h"

#include "Library/Extensions/ColorFromHex.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Switch.h"

using ui::Layout;
using A = ui::LayoutAttribute;

TitleSwitchView::TitleSwitchView(QWidget* parent)
    : QWidget(parent)
{
    enabledSwitch_ = new ui::Switch(this);
    const QColor tint = colorFromHex(QStringLiteral("#141e55"));
    enabledSwitch_->setOnTintColor(tint);
    enabledSwitch_->setTintColor(tint);
    Layout::equal(enabledSwitch_, A::right, this, A::right);
    Layout::equal(enabledSwitch_, A::centerY, this, A::centerY);
    // The signal's own argument isn't used; switchValueChanged() reads the state from the switch.
    connect(enabledSwitch_, &ui::Switch::valueChanged, this, [this] { switchValueChanged(); });
}

ui::Label* TitleSwitchView::titleLabel()
{
    if (!titleLabel_) {
        titleLabel_ = new ui::Label(this);
        // The label spans the switch too: taps go through it to the switch.
        titleLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
        titleLabel_->setAlignment(Qt::AlignLeft);
        titleLabel_->show();
        Layout::equal(titleLabel_, A::left, this, A::left);
        Layout::equal(titleLabel_, A::right, this, A::right);
        // Only the vertical centre is fixed, so the label's height comes from its text and font.
        Layout::equal(titleLabel_, A::centerY, this, A::centerY);
    }
    return titleLabel_;
}

void TitleSwitchView::switchValueChanged()
{
    // Calling an empty std::function throws, so a host that sets no callback needs this check.
    if (onSwitchToggled) {
        onSwitchToggled(enabledSwitch_->isOn());
    }
}
