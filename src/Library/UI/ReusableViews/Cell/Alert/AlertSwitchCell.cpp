/*
 * Shows a title and a switch and passes the switch's changes to the bound view model. setupUI()
 * builds the row once; update() stores the model weakly as the delegate and copies its state into
 * the views. A change by the user goes back through switchValueChanged(), and the title's colour
 * follows only when the row is bound again.
 */
#include "Library/UI/ReusableViews/Cell/Alert/AlertSwitchCell.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Switch.h"
#include "Platform/Widgets/ViewLook.h"

using ui::Layout;
using A = ui::LayoutAttribute;

namespace {

const QString kNavy = QStringLiteral("#141e55");

} // namespace

AlertSwitchCell::AlertSwitchCell(QWidget* parent)
    : ui::TableViewCell(parent)
{
    setupUI();
}

void AlertSwitchCell::setupUI()
{
    setSelectionStyle(SelectionStyle::none);
    QWidget* content = contentView();
    ui::ViewLook::of(content)->setClipsToBounds(true);
    ui::ViewLook::of(content)->setBackgroundColor(colorFromHex(QStringLiteral("#f9f9f9")));

    selectionSwitch_ = new ui::Switch(content);
    selectionSwitch_->setOnTintColor(colorFromHex(kNavy));
    Layout::equal(selectionSwitch_, A::top, content, A::top, 16);
    Layout::equal(selectionSwitch_, A::right, content, A::right, -16);
    connect(selectionSwitch_, &ui::Switch::valueChanged, this, [this] { switchValueChanged(); });

    titleLabel_ = new ui::Label(content);
    titleLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    titleLabel_->setTextColor(colorFromHex(kNavy));
    titleLabel_->setFont(brandFont(15, BrandFontWeight::bold));
    titleLabel_->setAlignment(Qt::AlignLeft);
    Layout::equal(titleLabel_, A::left, content, A::left, 16);
    Layout::equal(titleLabel_, A::right, selectionSwitch_, A::left, -13);
    Layout::equal(titleLabel_, A::centerY, selectionSwitch_, A::centerY);

    auto* strip = new QWidget(content);
    strip->setObjectName(QStringLiteral("whiteStrip"));
    ui::ViewLook::of(strip)->setBackgroundColor(Qt::white);
    Layout::equal(strip, A::left, content, A::left);
    Layout::equal(strip, A::width, content, A::width);
    // The strip hangs from the switch, not from the row's bottom, so in a taller row it stays
    // where it is.
    Layout::equal(strip, A::top, selectionSwitch_, A::bottom, 16);
    Layout::equal(strip, A::height, 14);
}

void AlertSwitchCell::update(const std::shared_ptr<AlertSwitchCellViewModel>& model)
{
    // The view model is itself the delegate; a null model leaves the switch without a receiver.
    delegate_ = model;
    if (!model) {
        return;
    }
    selectionSwitch_->setOn(model->item.enabled, false);
    titleLabel_->setText(model->item.title);
    titleLabel_->setTextColor(colorFromHex(model->item.enabled ? kNavy : QStringLiteral("#4c4c4c")));
}

void AlertSwitchCell::switchValueChanged()
{
    // The weak reference is empty when the model is gone or was never bound, and the change is
    // then dropped.
    if (const auto target = delegate_.lock()) {
        target->alertSwitchCellDidToggle(selectionSwitch_->isOn());
    }
}
