#include "Library/UI/ReusableViews/Cell/Filter/FilterTypeCell.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/ViewLook.h"

#include <L10n.h>

using ui::Layout;
using A = ui::LayoutAttribute;

namespace {

constexpr qreal kInset = 16;
constexpr qreal kButtonGap = 15;
constexpr qreal kButtonHeight = 45;

QColor chosenColor()
{
    return colorFromHex(QStringLiteral("#141e55"));
}

QColor plainColor()
{
    return colorFromHex(QStringLiteral("#9b9b9b"));
}

ProgressButton* makeButton(QWidget* parent, const QString& title, const ActionTimeOutValidator::Clock& clock)
{
    auto* button = new ProgressButton(parent, clock);
    button->setTitle(title.toUpper());
    button->setTitleColor(chosenColor(), ui::Button::State::selected);
    button->setTitleColor(plainColor(), ui::Button::State::normal);
    button->setBackgroundColor(Qt::white);
    button->setFont(brandFont(13, BrandFontWeight::bold));
    button->setTitleAlignment(Qt::AlignHCenter);
    ui::ViewLook* look = ui::ViewLook::of(button);
    look->setBorderColor(plainColor());
    look->setBorderWidth(1);
    look->setCornerRadius(5);
    button->setCornerRadius(5);
    button->show();
    return button;
}

// A button's chosen state and its border colour go together.
void setChosen(ProgressButton* button, bool chosen)
{
    button->setSelected(chosen);
    ui::ViewLook::of(button)->setBorderColor(chosen ? chosenColor() : plainColor());
}

} // namespace

FilterTypeCell::FilterTypeCell(QWidget* parent, ActionTimeOutValidator::Clock clock)
    : FilterCardCell(parent)
{
    setTitle(L10n::filterTypeLabelTitle());
    callButton_ = makeButton(containerView(), L10n::filterCallButtonTitle(), clock);
    putButton_ = makeButton(containerView(), L10n::filterPutButtonTitle(), clock);

    const qreal width = (ui::Screen::main().bounds().width() - 4 * kInset - kButtonGap) / 2;
    Layout::equal(callButton_, A::left, containerView(), A::left, kInset);
    Layout::equal(callButton_, A::top, titleLabel(), A::bottom, 12);
    Layout::equal(callButton_, A::width, width);
    Layout::equal(callButton_, A::height, kButtonHeight);
    Layout::equal(putButton_, A::right, containerView(), A::right, -kInset);
    Layout::equal(putButton_, A::top, callButton_, A::top);
    Layout::equal(putButton_, A::width, callButton_, A::width);
    Layout::equal(putButton_, A::height, callButton_, A::height);

    callButton_->setActionBlock([this] { callButtonTapped(); });
    putButton_->setActionBlock([this] { putButtonTapped(); });
}

void FilterTypeCell::update(const std::shared_ptr<FilterTypeCellViewModel>& viewModel)
{
    viewModel_ = viewModel;
    if (!viewModel || !viewModel->item) {
        return;
    }
    setChosen(*viewModel->item == K::StrikeType::call ? callButton_ : putButton_, true);
}

void FilterTypeCell::callButtonTapped()
{
    tapped(callButton_, putButton_, K::StrikeType::call);
}

void FilterTypeCell::putButtonTapped()
{
    tapped(putButton_, callButton_, K::StrikeType::put);
}

void FilterTypeCell::tapped(ProgressButton* button, ProgressButton* other, K::StrikeType side)
{
    const auto viewModel = viewModel_.lock();
    if (button->isSelected()) {
        setChosen(button, false);
        if (viewModel) {
            viewModel->item.reset();
        }
        return;
    }
    if (other->isSelected()) {
        setChosen(other, false);
    }
    setChosen(button, true);
    if (viewModel) {
        viewModel->item = side;
    }
}
