/*
 * Shows a metal as a coloured dot followed by its name. Dot and label are made on first use,
 * normally by configure(), and the label hangs on the dot. The margins in the constraints are
 * repeated in sizeHint(), so the two have to change together.
 */
#include "Library/UI/ReusableViews/View/MetalTypeView.h"

#include "Library/Extensions/BrandFont.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"

#include <algorithm>

using ui::Layout;
using A = ui::LayoutAttribute;

MetalTypeView::MetalTypeView(QWidget* parent)
    : QWidget(parent)
{
}

QWidget* MetalTypeView::metalView()
{
    if (!metalView_) {
        metalView_ = new QWidget(this);
        ui::ViewLook* look = ui::ViewLook::of(metalView_);
        look->setClipsToBounds(true);
        // Half of the 8-point side, which turns the square into a circle.
        look->setCornerRadius(4);
        look->setBorderWidth(0.5);
        metalView_->show();
        Layout::equal(metalView_, A::width, 8);
        Layout::equal(metalView_, A::height, 8);
        Layout::equal(metalView_, A::centerY, this, A::centerY);
        Layout::equal(metalView_, A::left, this, A::left, 8);
    }
    return metalView_;
}

ui::Label* MetalTypeView::name()
{
    if (!name_) {
        name_ = new ui::Label(this);
        name_->setTextColor(Qt::white);
        name_->setFont(brandFont(12, BrandFontWeight::regular));
        name_->setAlignment(Qt::AlignCenter);
        name_->show();
        Layout::equal(name_, A::centerY, this, A::centerY);
        // metalView() makes the dot here if it doesn't exist yet, so either accessor may be called
        // first.
        Layout::equal(name_, A::left, metalView(), A::right, 8);
        Layout::equal(name_, A::right, this, A::right, -8);
    }
    return name_;
}

void MetalTypeView::configure(MetalType type)
{
    // The leading :: is needed, since the member name() hides the free function.
    name()->setText(::name(type));
    const MetalColors metal = colors(type);
    ui::ViewLook::of(metalView())->setBackgroundColor(metal.fill);
    ui::ViewLook::of(metalView())->setBorderColor(metal.border);
}

QSize MetalTypeView::sizeHint() const
{
    // Reads the field rather than name(), because a const method can't make the label. Without one
    // the hint is 32 by 8; a text 50 wide gives 82.
    const QSize text = name_ ? name_->sizeHint() : QSize(0, 0);
    return QSize(8 + 8 + 8 + text.width() + 8, std::max(8, text.height()));
}
