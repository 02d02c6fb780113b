#include "MiniFuturesCell.h"

#include "Library/Extensions/NumberFormatting.h"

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
    : ListRowCell(parent)
{
}

void MiniFuturesCell::update(const std::shared_ptr<MiniFuturesCellViewModel>& viewModel)
{
    if (!viewModel) {
        return;
    }
    const MiniFutureDomainModel& miniFuture = viewModel->item;
    setTexts({ miniFuture.title, formatDecimal(miniFuture.priceAsk, 2), formatDecimal(miniFuture.priceBid, 2),
               directionText(miniFuture.strikeType), viewModel->expiryText(),
               miniFuture.strikeLevel ? formatDecimal(*miniFuture.strikeLevel, 2) : QString() });
}
