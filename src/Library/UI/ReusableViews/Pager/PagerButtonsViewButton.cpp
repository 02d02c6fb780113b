/*
 * Adds a centred title and a selection border to the throttled button. Both are child widgets
 * built by their accessors on first use and kept afterwards. setSelected never removes the border;
 * it only switches its width.
 */
#include "Library/UI/ReusableViews/Pager/PagerButtonsViewButton.h"

#include "Library/Extensions/BrandFont.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"

namespace {
using A = ui::LayoutAttribute;
using ui::Layout;
// Taken off at the top and at the bottom: a button 44 high has a border 28 high.
constexpr qreal kBorderInset = 8;
} // namespace

PagerButtonsViewButton::PagerButtonsViewButton(QWidget* parent, ActionTimeOutValidator::Clock clock)
    : ProgressButton(parent, std::move(clock))
{
}

ui::Label* PagerButtonsViewButton::textLabel()
{
    if (!textLabel_) {
        textLabel_ = new ui::Label(this);
        textLabel_->setTextColor(Qt::white);
        textLabel_->setFont(brandFont(13, BrandFontWeight::regular));
        textLabel_->setAlignment(Qt::AlignCenter);
        // The label lies over the button, so mouse events must pass through it for the button to
        // get its click.
        textLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
        Layout::equal(textLabel_, A::centerX, this, A::centerX);
        Layout::equal(textLabel_, A::centerY, this, A::centerY);
        textLabel_->show();
    }
    return textLabel_;
}

QWidget* PagerButtonsViewButton::borderView()
{
    if (!borderView_) {
        borderView_ = new QWidget(this);
        // The border covers most of the button and would otherwise swallow its taps.
        borderView_->setAttribute(Qt::WA_TransparentForMouseEvents);
        ui::ViewLook* look = ui::ViewLook::of(borderView_);
        look->setBackgroundColor(Qt::transparent);
        look->setBorderColor(Qt::white);
        look->setCornerRadius(5);
        Layout::equal(borderView_, A::left, this, A::left);
        Layout::equal(borderView_, A::right, this, A::right);
        Layout::equal(borderView_, A::top, this, A::top, kBorderInset);
        Layout::equal(borderView_, A::bottom, this, A::bottom, -kBorderInset);
        borderView_->show();
    }
    return borderView_;
}

void PagerButtonsViewButton::setSelected(bool selected)
{
    ProgressButton::setSelected(selected);
    // Calling borderView() here builds the border even when the first call passes false; it then
    // has width 0.
    ui::ViewLook::of(borderView())->setBorderWidth(selected ? 1 : 0);
}
