#include "WarrantsCell.h"

#include "Library/Extensions/DayMonthYearFormatters.h"
#include "Library/Extensions/NumberFormatting.h"
#include "Library/UI/ReusableViews/View/ListRowViews.h"
#include "Platform/Widgets/ImageView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"

using ui::Layout;
using A = ui::LayoutAttribute;

WarrantsCell::WarrantsCell(QWidget* parent)
    : TableViewCell(parent)
{
    bottomSeparator();
}

ui::ImageView* WarrantsCell::starImageView()
{
    if (!starImageView_) {
        starImageView_ = new ui::ImageView(contentView());
        starImageView_->show();
        Layout::equal(starImageView_, A::left, contentView(), A::left, 4);
        Layout::equal(starImageView_, A::centerY, contentView(), A::centerY);
    }
    return starImageView_;
}

ui::Label* WarrantsCell::nameLabel()
{
    if (!nameLabel_) {
        nameLabel_ = makeListNameLabel(contentView(), strikeLabel());
    }
    return nameLabel_;
}

ui::Label* WarrantsCell::askLabel()
{
    if (!askLabel_) {
        askLabel_ = makeListValueLabel(contentView(), 0, QStringLiteral("4c4c4c"), Qt::AlignLeft);
    }
    return askLabel_;
}

ui::Label* WarrantsCell::bidLabel()
{
    if (!bidLabel_) {
        bidLabel_ = makeListValueLabel(contentView(), 1, QStringLiteral("4c4c4c"), Qt::AlignLeft);
    }
    return bidLabel_;
}

ui::Label* WarrantsCell::typeLabel()
{
    if (!typeLabel_) {
        typeLabel_ = makeListValueLabel(contentView(), 2, QStringLiteral("999999"), Qt::AlignRight);
    }
    return typeLabel_;
}

ui::Label* WarrantsCell::expiryLabel()
{
    if (!expiryLabel_) {
        expiryLabel_ = makeListValueLabel(contentView(), 3, QStringLiteral("4c4c4c"), Qt::AlignRight);
    }
    return expiryLabel_;
}

ui::Label* WarrantsCell::strikeLabel()
{
    if (!strikeLabel_) {
        strikeLabel_ = makeListValueLabel(contentView(), 4, QStringLiteral("4c4c4c"), Qt::AlignRight);
    }
    return strikeLabel_;
}

HairlineView* WarrantsCell::bottomSeparator()
{
    if (!bottomSeparator_) {
        bottomSeparator_ = makeListRowSeparator(contentView());
    }
    return bottomSeparator_;
}

QString WarrantsCell::strikeText(const WarrantDomainModel& warrant)
{
    if (!warrant.categoryType || *warrant.categoryType == K::CategoryType::range) {
        return QString();
    }
    return formatDecimal(warrant.strikeLevel.value_or(0), 2);
}

void WarrantsCell::update(const std::shared_ptr<WarrantsCellViewModel>& viewModel)
{
    const WarrantDomainModel warrant = viewModel ? viewModel->item : WarrantDomainModel {};
    starImageView()->setImageName(warrant.isTop.value_or(false) ? QStringLiteral("star") : QString());
    nameLabel()->setText(warrant.title);
    askLabel()->setText(formatDecimal(warrant.priceAsk, 2));
    bidLabel()->setText(formatDecimal(warrant.priceBid, 2));
    typeLabel()->setText(warrant.strikeType ? K::rawValue(*warrant.strikeType) : QString());
    expiryLabel()->setText(warrant.exerciseDate ? dayMonthYear().string(*warrant.exerciseDate) : QString());
    strikeLabel()->setText(strikeText(warrant));
}
