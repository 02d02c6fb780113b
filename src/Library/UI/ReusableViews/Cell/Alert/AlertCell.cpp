/*
 * Builds a row from a title, a trash button and a hairline, placed by constraints against the
 * content view. update() binds a view model weakly and fills in the row; a tap on the trash goes
 * from the button's action block through the bound model to its delegate. The owner of the models
 * must keep them alive, or taps do nothing.
 */
#include "Library/UI/ReusableViews/Cell/Alert/AlertCell.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Library/UI/ReusableViews/View/HairlineView.h"
#include "Platform/Core/SvgImage.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"

#include <QPointer>

using ui::Layout;
using A = ui::LayoutAttribute;

namespace {

constexpr int kTrashSide = 50;

} // namespace

AlertCell::AlertCell(QWidget* parent, ActionTimeOutValidator::Clock clock)
    : ui::TableViewCell(parent)
{
    QWidget* content = contentView();
    bottomSeparator_ = new HairlineView(colorFromHex(QStringLiteral("#e9e9e9")), content);
    Layout::equal(bottomSeparator_, A::left, content, A::left, 26);
    Layout::equal(bottomSeparator_, A::right, content, A::right, -26);
    Layout::equal(bottomSeparator_, A::bottom, content, A::bottom);
    Layout::equal(bottomSeparator_, A::height, 1);

    trashButton_ = new ProgressButton(content, std::move(clock));
    trashButton_->setImage(ui::SvgImage::pixmap(QStringLiteral("trash"), QSize(kTrashSide, kTrashSide), std::nullopt,
                                                ui::Screen::main().scale()));
    Layout::equal(trashButton_, A::width, kTrashSide);
    Layout::equal(trashButton_, A::height, kTrashSide);
    Layout::equal(trashButton_, A::right, content, A::right, -10);
    Layout::equal(trashButton_, A::centerY, content, A::centerY);
    // The title's right edge lies under the button, 54 right of the button's left edge.
    Layout::equal(titleLabel(), A::right, trashButton_, A::left, 54);

    // The guarded pointer turns null when the cell is destroyed, so the block does not reach a
    // dead cell.
    QPointer<AlertCell> weakSelf(this);
    trashButton_->setActionBlock([weakSelf] {
        if (!weakSelf) {
            return;
        }
        // The model is looked up at the tap, so a reused row deletes the product bound now, not
        // the one bound first.
        const auto model = weakSelf->viewModel_.lock();
        if (const auto delegate = model ? model->delegate.lock() : nullptr) {
            delegate->deleteAlertTapped(model->item.model);
        }
    });
}

ui::Label* AlertCell::titleLabel()
{
    if (!titleLabel_) {
        QWidget* content = contentView();
        titleLabel_ = new ui::Label(content);
        // The label is made after the button and overlaps it, so it is stacked on top; without
        // this attribute it could take taps meant for the trash.
        titleLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
        titleLabel_->setTextColor(colorFromHex(QStringLiteral("#141e55")));
        titleLabel_->setFont(brandFont(16, BrandFontWeight::light));
        titleLabel_->setAlignment(Qt::AlignLeft);
        titleLabel_->setNumberOfLines(2);
        titleLabel_->show();
        Layout::equal(titleLabel_, A::left, content, A::left, 26);
        Layout::equal(titleLabel_, A::centerY, content, A::centerY);
    }
    return titleLabel_;
}

void AlertCell::update(const std::shared_ptr<AlertCellViewModel>& model)
{
    // Assigned before the check, so a null model also unbinds the row; its title and hairline then
    // stay as they were.
    viewModel_ = model;
    if (!model) {
        return;
    }
    titleLabel()->setText(model->item.model.productName);
    bottomSeparator_->setHidden(model->item.isLast);
}
