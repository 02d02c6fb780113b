/*
 * Draws a settings section header and passes taps on its button to the delegate of the current
 * view model. The constructor makes only the background and the separator; the name label and the
 * button are made on first need and then reused. configure() may run many times on one view, so it
 * sets or clears what the previous model left behind.
 */
#include "Library/UI/ReusableViews/Headers/SettingsHeaderContainerView.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"

#include <QPointer>

using ui::Layout;
using A = ui::LayoutAttribute;

SettingsHeaderContainerView::SettingsHeaderContainerView(QWidget* parent)
    : QWidget(parent)
{
    ui::ViewLook::of(this)->setBackgroundColor(Qt::white);
    bottomSeparator_ = new QWidget(this);
    ui::ViewLook::of(bottomSeparator_)->setBackgroundColor(colorFromHex(QStringLiteral("#9b9b9b")));
    Layout::equal(bottomSeparator_, A::left, this, A::left, 16);
    Layout::equal(bottomSeparator_, A::right, this, A::right, -16);
    // In a view 50 high the line covers 45 to 46, leaving 5 free below the name, which ends at 40.
    Layout::equal(bottomSeparator_, A::bottom, this, A::bottom, -4);
    Layout::equal(bottomSeparator_, A::height, 1);
}

ui::Label* SettingsHeaderContainerView::nameLabel()
{
    if (!nameLabel_) {
        nameLabel_ = new ui::Label(this);
        // Clicks on the name pass through to the view underneath.
        nameLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
        nameLabel_->setTextColor(Qt::black);
        nameLabel_->setFont(brandFont(12, BrandFontWeight::bold));
        nameLabel_->setAlignment(Qt::AlignLeft);
        nameLabel_->setNumberOfLines(0);
        // A child made after its parent is already on screen stays hidden until it is shown
        // explicitly.
        nameLabel_->show();
        // No top: a longer name grows upwards from the bottom margin.
        Layout::equal(nameLabel_, A::left, this, A::left, 16);
        Layout::equal(nameLabel_, A::right, this, A::right, -26);
        Layout::equal(nameLabel_, A::bottom, this, A::bottom, -10);
    }
    return nameLabel_;
}

ProgressButton* SettingsHeaderContainerView::actionButton()
{
    if (!actionButton_) {
        actionButton_ = new ProgressButton(this);
        actionButton_->setTitleColor(colorFromHex(QStringLiteral("#141e55")));
        actionButton_->setFont(brandFont(12, BrandFontWeight::regular));
        actionButton_->setTitleAlignment(Qt::AlignRight);
        actionButton_->show();
        Layout::equal(actionButton_, A::right, this, A::right, -26);
        // Calling nameLabel() rather than reading the field makes the label if needed, so the
        // constraint has something to centre on.
        Layout::equal(actionButton_, A::centerY, nameLabel(), A::centerY);
        Layout::equal(actionButton_, A::height, 44);
    }
    return actionButton_;
}

void SettingsHeaderContainerView::configure(const std::shared_ptr<SettingsHeaderViewModel>& model)
{
    // Stored before anything is drawn; actionTapped() reads it at tap time, so the button's block
    // need not capture the model.
    viewModel_ = model;
    nameLabel()->setText(model && model->item.name ? *model->item.name : QString());
    if (model && model->item.buttonTitle) {
        ProgressButton* button = actionButton();
        // The guarded pointer turns null when the view is destroyed, so a block that outlives it
        // does nothing.
        QPointer<SettingsHeaderContainerView> weakSelf(this);
        button->setActionBlock([weakSelf] {
            if (weakSelf) {
                weakSelf->actionTapped();
            }
        });
        button->setTitle(*model->item.buttonTitle);
        // Needed when an earlier model without a button title hid the button.
        button->show();
    } else if (actionButton_) {
        // A reused header must not keep the previous section's button.
        actionButton_->hide();
    }
}

void SettingsHeaderContainerView::actionTapped()
{
    if (!viewModel_) {
        return;
    }
    // The locked pointer keeps the delegate alive during the call; if it is already gone, the tap
    // does nothing.
    if (const auto delegate = viewModel_->delegate.lock()) {
        delegate->settingsHeaderActionTapped();
    }
}
