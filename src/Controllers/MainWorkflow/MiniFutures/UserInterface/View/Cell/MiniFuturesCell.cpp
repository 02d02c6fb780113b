#include "MiniFuturesCell.h"

#include "Library/Extensions/NumberFormatting.h"
#include "Library/UI/ReusableViews/View/ListRowViews.h"
#include "Platform/Widgets/Label.h"

namespace {

// The direction as the row writes it: fixed texts, not localized.
QString directionText(const std::optional<MiniFutureDomainModel::StrikeType>& type)
{
    if (!type) {
        return QString();
    }
    return *type == MiniFutureDomainModel::StrikeType::long_ ? QStringLiteral("Long") : QStringLiteral("Short");
}

} // namespace

MiniFuturesCell::MiniFuturesCell(QWidget* parent)
    : TableViewCell(parent)
{
    bottomSeparator();
}

ui::Label* MiniFuturesCell::nameLabel()
{
    if (!nameLabel_) {
        nameLabel_ = makeListNameLabel(contentView(), strikeLabel());
    }
    return nameLabel_;
}

ui::Label* MiniFuturesCell::askLabel()
{
    if (!askLabel_) {
        askLabel_ = makeListValueLabel(contentView(), 0, QStringLiteral("4c4c4c"), Qt::AlignLeft);
    }
    return askLabel_;
}

ui::Label* MiniFuturesCell::bidLabel()
{
    if (!bidLabel_) {
        bidLabel_ = makeListValueLabel(contentView(), 1, QStringLiteral("4c4c4c"), Qt::AlignLeft);
    }
    return bidLabel_;
}

ui::Label* MiniFuturesCell::typeLabel()
{
    if (!typeLabel_) {
        typeLabel_ = makeListValueLabel(contentView(), 2, QStringLiteral("999999"), Qt::AlignRight);
    }
    return typeLabel_;
}

ui::Label* MiniFuturesCell::expiryLabel()
{
    if (!expiryLabel_) {
        expiryLabel_ = makeListValueLabel(contentView(), 3, QStringLiteral("4c4c4c"), Qt::AlignRight);
    }
    return expiryLabel_;
}

ui::Label* MiniFuturesCell::strikeLabel()
{
    if (!strikeLabel_) {
        strikeLabel_ = makeListValueLabel(contentView(), 4, QStringLiteral("4c4c4c"), Qt::AlignRight);
    }
    return strikeLabel_;
}

HairlineView* MiniFuturesCell::bottomSeparator()
{
    if (!bottomSeparator_) {
        bottomSeparator_ = makeListRowSeparator(contentView());
    }
    return bottomSeparator_;
}

void MiniFuturesCell::update(const std::shared_ptr<MiniFuturesCellViewModel>& viewModel)
{
    if (!viewModel) {
        return;
    }
    const MiniFutureDomainModel& miniFuture = viewModel->item;
    nameLabel()->setText(miniFuture.title);
    askLabel()->setText(formatDecimal(miniFuture.priceAsk, 2));
    bidLabel()->setText(formatDecimal(miniFuture.priceBid, 2));
    typeLabel()->setText(directionText(miniFuture.strikeType));
    expiryLabel()->setText(viewModel->expiryText());
    strikeLabel()->setText(miniFuture.strikeLevel ? formatDecimal(*miniFuture.strikeLevel, 2) : QString());
}
