/*
 * Builds the button once and lets update() swap the view model behind it. The tap closure looks
 * the view model up when the tap comes instead of capturing it, so a reused row reports to the
 * delegate of the model bound last. The row holds the model weakly, so its owner has to keep it
 * alive.
 */
#include "Library/UI/ReusableViews/Cell/Button/ButtonCell.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"

#include <QPointer>

using ui::Layout;
using A = ui::LayoutAttribute;

ButtonCell::ButtonCell(QWidget* parent, ActionTimeOutValidator::Clock clock)
    : ui::TableViewCell(parent)
{
    setSelectionStyle(SelectionStyle::none);
    QWidget* content = contentView();
    button_ = new ProgressButton(content, std::move(clock));
    button_->setBackgroundColor(colorFromHex(QStringLiteral("#141e55")));
    button_->setCornerRadius(5);
    ui::ViewLook::Shadow shadow;
    shadow.color = Qt::black;
    shadow.opacity = 0.1;
    shadow.offset = QPointF(0, 1);
    ui::ViewLook::of(button_)->setShadow(shadow);
    button_->setTitleColor(Qt::white);
    button_->setFont(brandFont(15, BrandFontWeight::regular));
    Layout::equal(button_, A::left, content, A::left);
    Layout::equal(button_, A::right, content, A::right);
    Layout::equal(button_, A::centerY, content, A::centerY);
    Layout::equal(button_, A::height, 44);

    QPointer<ButtonCell> weakSelf(this);
    button_->setActionBlock([weakSelf] {
        if (!weakSelf) {
            return;
        }
        // Both locks last through the call, so neither the model nor its delegate can be destroyed
        // while buttonCellDidTap() runs.
        const auto model = weakSelf->viewModel_.lock();
        if (const auto delegate = model ? model->delegate.lock() : nullptr) {
            delegate->buttonCellDidTap();
        }
    });
}

void ButtonCell::update(const std::shared_ptr<ButtonCellViewModel>& model)
{
    viewModel_ = model;
    // A null model clears the title, and taps then find nothing to lock.
    button_->setTitle(model ? model->item : QString());
}
