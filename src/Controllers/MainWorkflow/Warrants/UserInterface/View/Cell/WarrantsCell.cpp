/*
 * Fills one warrants row from its view model: the texts go to the shared row cell in column order,
 * and the star is an extra image view made on first use and then kept for the cell's life.
 */
#include "WarrantsCell.h"

#include "Library/Extensions/DayMonthYearFormatters.h"
#include "Library/Extensions/NumberFormatting.h"
#include "Platform/Widgets/ImageView.h"
#include "Platform/Widgets/Layout.h"

using ui::Layout;
using A = ui::LayoutAttribute;

WarrantsCell::WarrantsCell(QWidget* parent)
    : ListRowCell(parent)
{
}

ui::ImageView* WarrantsCell::starImageView()
{
    if (!starImageView_) {
        starImageView_ = new ui::ImageView(contentView());
        // Qt keeps a child widget hidden when it is added to a parent that is already visible, so
        // the late-made star has to be shown explicitly.
        starImageView_->show();
        Layout::equal(starImageView_, A::left, contentView(), A::left, 4);
        Layout::equal(starImageView_, A::centerY, contentView(), A::centerY);
    }
    return starImageView_;
}

QString WarrantsCell::strikeText(const WarrantDomainModel& warrant)
{
    // The category decides before the level is read, so a range warrant shows no strike even when
    // it carries a strike level.
    if (!warrant.categoryType || *warrant.categoryType == K::CategoryType::range) {
        return QString();
    }
    return formatDecimal(warrant.strikeLevel.value_or(0), 2);
}

void WarrantsCell::update(const std::shared_ptr<WarrantsCellViewModel>& viewModel)
{
    // A null view model binds a default warrant, which overwrites the earlier texts instead of
    // leaving them.
    const WarrantDomainModel warrant = viewModel ? viewModel->item : WarrantDomainModel {};
    starImageView()->setImageName(warrant.isTop.value_or(false) ? QStringLiteral("star") : QString());
    setTexts({ warrant.title, formatDecimal(warrant.priceAsk, 2), formatDecimal(warrant.priceBid, 2),
               warrant.strikeType ? K::rawValue(*warrant.strikeType) : QString(),
               warrant.exerciseDate ? dayMonthYear().string(*warrant.exerciseDate) : QString(), strikeText(warrant) });
}
