/*
 * Shows a titled switch on a card and links it both ways to a view model. A toggle by the user
 * goes to the model's switchToggled(); a change in the model comes back through
 * switchCellViewModelDidUpdate(), which binds the row again. The cell holds the model weakly and
 * registers itself as its updateDelegate, so it has to withdraw when it is bound to another model
 * or destroyed.
 */
#include "Library/UI/ReusableViews/Cell/Switch/SwitchCell.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/View/HairlineView.h"
#include "Library/UI/ReusableViews/View/TitleSwitchView.h"
#include "Platform/Widgets/Hairline.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Switch.h"
#include "Platform/Widgets/ViewLook.h"

#include <QPointer>

using ui::Layout;
using A = ui::LayoutAttribute;

namespace {

constexpr qreal kCardInset = 4;

} // namespace

SwitchCell::SwitchCell(QWidget* parent)
    : ui::TableViewCell(parent)
{
    setSelectionStyle(SelectionStyle::none);
    QWidget* content = contentView();

    // Made first, so that the card lies beneath the separator and the title-switch view. A joined
    // card reaches past the row's bottom; the row shows its own part of it.
    backgroundWithCorner_ = new QWidget(content);
    ui::ViewLook::of(backgroundWithCorner_)->setBackgroundColor(colorFromHex(QStringLiteral("#f9f9f9")));
    ui::ViewLook::of(backgroundWithCorner_)->setCornerRadius(5);
    Layout::equal(backgroundWithCorner_, A::left, content, A::left, 16);
    Layout::equal(backgroundWithCorner_, A::right, content, A::right, -16);
    // Both vertical constraints are kept, because update() changes their constants on each bind.
    cardTop_ = Layout::equal(backgroundWithCorner_, A::top, content, A::top, kCardInset);
    cardBottom_ = Layout::equal(backgroundWithCorner_, A::bottom, content, A::bottom, -kCardInset);

    bottomSeparator_ = new HairlineView(colorFromHex(QStringLiteral("#e9e9e9")), content);
    Layout::equal(bottomSeparator_, A::left, content, A::left, 26);
    Layout::equal(bottomSeparator_, A::right, content, A::right, -26);
    Layout::equal(bottomSeparator_, A::bottom, content, A::bottom, -2);
    Layout::equal(bottomSeparator_, A::height, 1);

    titleSwitchView_ = new TitleSwitchView(content);
    titleSwitchView_->titleLabel()->setTextColor(colorFromHex(QStringLiteral("#4c4c4c")));
    titleSwitchView_->titleLabel()->setFont(brandFont(14, BrandFontWeight::bold));
    Layout::equal(titleSwitchView_, A::top, content, A::top);
    Layout::equal(titleSwitchView_, A::left, content, A::left, 26);
    Layout::equal(titleSwitchView_, A::right, content, A::right, -26);
    Layout::equal(titleSwitchView_, A::bottom, content, A::bottom, -ui::Hairline::thickness());

    // The closure belongs to another view, so it holds the cell weakly and does nothing once the
    // cell is gone.
    QPointer<SwitchCell> weakSelf(this);
    titleSwitchView_->onSwitchToggled = [weakSelf](bool enabled) {
        if (!weakSelf) {
            return;
        }
        if (const auto model = weakSelf->viewModel_.lock()) {
            model->switchToggled(enabled);
        }
    };
}

SwitchCell::~SwitchCell()
{
    // Another cell may have taken the model over since; clearing its registration would cut that
    // cell off from updates.
    if (const auto model = viewModel_.lock(); model && model->updateDelegate == this) {
        model->updateDelegate = nullptr;
    }
}

void SwitchCell::update(const std::shared_ptr<SwitchCellViewModel>& model)
{
    if (const auto previous = viewModel_.lock(); previous && previous != model && previous->updateDelegate == this) {
        previous->updateDelegate = nullptr;
    }
    viewModel_ = model;
    // viewModel_ is already cleared here, so toggles on an unbound row reach no model.
    if (!model) {
        return;
    }
    model->updateDelegate = this;
    const SwitchCellViewModel::Item& item = model->item;
    titleSwitchView_->titleLabel()->setText(item.title);
    titleSwitchView_->enabledSwitch()->setOn(item.enabled, false);
    titleSwitchView_->titleLabel()->setTextColor(
        colorFromHex(item.enabled ? QStringLiteral("#141e55") : QStringLiteral("#4c4c4c")));
    cardTop_.setConstant(kCardInset);
    // Joined to the row below only when expanded and asked to hide its bottom; either flag alone
    // leaves a separate card.
    const bool joined = item.isExpandedCell && item.hideBottom;
    bottomSeparator_->setVisible(joined);
    // In a row 50 high a separate card ends at 46 and a joined one at 54, which closes the gap to
    // the next row.
    cardBottom_.setConstant(joined ? kCardInset : -kCardInset);
}

void SwitchCell::switchCellViewModelDidUpdate(SwitchCellViewModel& model)
{
    // Ignores a model this row no longer shows. The locked pointer also keeps the model alive
    // while the row is bound again.
    if (const auto bound = viewModel_.lock(); bound && bound.get() == &model) {
        update(bound);
    }
}
