/*
 * Lays out the logout button and passes its taps on. The button is built on first use, which the
 * constructor's first constraint triggers, and update then only changes its title and the view
 * model behind it. A tap goes from the button through the cell and its current view model to the
 * model's delegate.
 */
#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/Cell/LogoutCell/LogoutCell.h"

#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/Cell/LogoutCell/LogoutCellViewModel.h"
#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"

#include <QPointer>

using ui::Layout;
using ui::LayoutAttribute;

LogoutCell::LogoutCell(QWidget* parent)
    : ui::TableViewCell(parent)
{
    setSelectionStyle(SelectionStyle::none);
    QWidget* content = contentView();
    Layout::equal(logoutButton(), LayoutAttribute::left, content, LayoutAttribute::left, 26);
    Layout::equal(logoutButton(), LayoutAttribute::right, content, LayoutAttribute::right, -26);
    Layout::equal(logoutButton(), LayoutAttribute::height, 44);
    // In a row 140 high the centre is at 70 + 9 = 79, so the button runs from 57 to 101.
    Layout::equal(logoutButton(), LayoutAttribute::centerY, content, LayoutAttribute::centerY, 9);
}

ProgressButton* LogoutCell::logoutButton()
{
    if (!logoutButton_) {
        logoutButton_ = new ProgressButton(contentView());
        const QColor blue = colorFromHex(QStringLiteral("141e55"));
        logoutButton_->setBackgroundColor(Qt::white);
        ui::ViewLook::of(logoutButton_)->setBorderWidth(1);
        ui::ViewLook::of(logoutButton_)->setBorderColor(blue);
        logoutButton_->setTitleColor(blue);
        logoutButton_->setFont(brandFont(15, BrandFontWeight::regular));
        // The model is looked up at the tap, so a reused cell reports to its latest one; a missing
        // cell, model or delegate ends the tap silently.
        logoutButton_->setActionBlock([weakSelf = QPointer<LogoutCell>(this)] {
            auto model = weakSelf ? weakSelf->viewModel_.lock() : nullptr;
            auto delegate = model ? model->delegate.lock() : nullptr;
            if (delegate) {
                delegate->logoutTapped();
            }
        });
    }
    return logoutButton_;
}

void LogoutCell::update(const std::shared_ptr<LogoutCellViewModel>& model)
{
    viewModel_ = model;
    logoutButton()->setTitle(model ? model->item : QString());
}
