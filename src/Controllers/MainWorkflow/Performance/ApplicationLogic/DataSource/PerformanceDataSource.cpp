/*
 * Turns one product's record into the rows of its performance page and keeps them current.
 * setModuleType() remembers the product, builds the price row and key figures that suit its kind,
 * and replaces the stored sections in one batch. Live quotes go through update(), which changes
 * the stored view models in place, passes the record's currency or decimals to updateParameters()
 * and then asks the delegate to reload. Chart data takes its own path through updateChart() into
 * one lasting view model, so it needs neither a rebuild nor a product.
 */
#include "Controllers/MainWorkflow/Performance/ApplicationLogic/DataSource/PerformanceDataSource.h"

#include "Controllers/MainWorkflow/Performance/ApplicationLogic/DataSource/PerformanceDataSourceDelegate.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/ChartCellViewModel.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/ChartUpdateDelegate.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/IndexPriceCellViewModel.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/PairsPriceCellViewModel.h"
#include "L10n.h"
#include "Library/Extensions/NumberFormatting.h"
#include "Library/UI/ReusableViews/Cell/DetailsParameterCell/DetailsParameterCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/ItemDetailsInfoCell/ItemDetailsInfoCellViewModel.h"
#include "Platform/Widgets/MemoryStorage.h"

namespace {

using Kind = K::Performance::ModuleType::Kind;
using Parameter = K::WarrantDetails::ParameterType;

// The parameter is more than a label: updateParameters() finds the rows to rewrite by it.
std::shared_ptr<DetailsParameterCellViewModel> parameterRow(Parameter parameter, QString value)
{
    return std::make_shared<DetailsParameterCellViewModel>(DetailsParameterModel { parameter, std::move(value), {} });
}

// "max/min" with the decimals given.
QString highLow(std::optional<double> max, std::optional<double> min, int precision)
{
    // A missing bound counts as 0: a maximum of 12.5 without a minimum gives 12.5, a slash and 0,
    // both with the same number of decimals.
    return formatDecimal(max.value_or(0), precision) + QLatin1Char('/') + formatDecimal(min.value_or(0), precision);
}

// The figures of a share or fund: each number with two decimals, then " " and the currency (the
// blank alone without one).
std::vector<ui::ViewModelPtr> quoteRows(const ProductQuoteFields& record)
{
    // The suffix is added after the finished high/low text, so the currency appears once there and
    // not after each number.
    const QString suffix = QLatin1Char(' ') + record.priceCurrency.value_or(QString());
    return { parameterRow(Parameter::performanceOpening, formatDecimal(record.open.value_or(0), 2) + suffix),
             parameterRow(Parameter::performanceClosing, formatDecimal(record.closing.value_or(0), 2) + suffix),
             parameterRow(Parameter::performanceHighLow,
                          highLow(record.maxLastTraded, record.minLastTraded, 2) + suffix) };
}

// Shared by pairs, metals and cryptocurrencies, none of which show a currency. All five figures
// are doubles, so the compiler does not notice a swapped order; the maximum comes before the
// minimum, as highLow() expects.
std::vector<ui::ViewModelPtr> averageRows(double average50, double average100, double average200, double max,
                                          double min, int precision)
{
    return { parameterRow(Parameter::averagePriceFor50days, formatDecimal(average50, precision)),
             parameterRow(Parameter::averagePriceFor100days, formatDecimal(average100, precision)),
             parameterRow(Parameter::averagePriceFor200days, formatDecimal(average200, precision)),
             parameterRow(Parameter::performanceHighLow, highLow(max, min, precision)) };
}

std::vector<ui::ViewModelPtr> pairRows(const PairQuoteFields& pair)
{
    // Missing figures become 0 here, and the pair's own precision sets the decimals of all four
    // rows.
    return averageRows(pair.averagePriceFor50days.value_or(0), pair.averagePriceFor100days.value_or(0),
                       pair.averagePriceFor200days.value_or(0), pair.maxLastTraded.value_or(0),
                       pair.minLastTraded.value_or(0), int(pair.precision));
}

std::vector<ui::ViewModelPtr> keyFigureRows(const K::Performance::ModuleType& type)
{
    const auto& record = type.record();
    // The kind must agree with the record held, because std::get throws std::bad_variant_access
    // when another alternative is stored.
    switch (type.kind()) {
    case Kind::fund: return quoteRows(std::get<FundDomainModel>(record));
    case Kind::underlying: return quoteRows(std::get<UnderlyingDomainModel>(record));
    case Kind::index: {
        const IndexDomainModel& index = std::get<IndexDomainModel>(record);
        return { parameterRow(Parameter::performanceOpening, formatDecimal(index.open.value_or(0), 2)),
                 parameterRow(Parameter::performanceHighLow, highLow(index.maxLastTraded, index.minLastTraded, 2)) };
    }
    case Kind::currencyPair: return pairRows(std::get<CurrencyPairDomainModel>(record));
    case Kind::preciousMetal: return pairRows(std::get<PreciousMetalDomainModel>(record));
    case Kind::crypto: {
        const CryptoDetailsDTO& crypto = std::get<CryptoDetailsDTO>(record);
        return averageRows(crypto.averagePriceForFiftyDays, crypto.averagePriceForHundredDays,
                           crypto.averagePriceForTwoHundredDays, crypto.maxLastTraded, crypto.minLastTraded,
                           int(crypto.precision));
    }
    }
    // Reached only by a kind without a case above, which then has no key figures.
    return {};
}

PairsPriceItem pairsPriceItem(const PairQuoteFields& pair)
{
    // Passes the fields on as they are, without the defaults that pairRows() fills in.
    return PairsPriceItem { pair.lastTraded, int(pair.precision), pair.priceChangePct, pair.priceDateTime };
}

// The currency of a share or fund record, as it came.
std::optional<QString> recordCurrency(const K::Performance::ModuleType::Record& record)
{
    // get_if gives null for another alternative instead of throwing, so the types can be tried in
    // turn. A record without a currency and a record of another kind both end as nullopt.
    if (const auto* fund = std::get_if<FundDomainModel>(&record)) {
        return fund->priceCurrency;
    }
    if (const auto* share = std::get_if<UnderlyingDomainModel>(&record)) {
        return share->priceCurrency;
    }
    return std::nullopt;
}

// The decimals of a pair, metal or cryptocurrency record; none for the other kinds.
std::optional<int> pairPrecision(const K::Performance::ModuleType::Record& record)
{
    if (const auto* pair = std::get_if<CurrencyPairDomainModel>(&record)) {
        return int(pair->precision);
    }
    if (const auto* metal = std::get_if<PreciousMetalDomainModel>(&record)) {
        return int(metal->precision);
    }
    if (const auto* crypto = std::get_if<CryptoDetailsDTO>(&record)) {
        return int(crypto->precision);
    }
    // updateParameters() turns this into two decimals.
    return std::nullopt;
}

} // namespace

PerformanceDataSource::PerformanceDataSource(std::shared_ptr<ui::MemoryStorage> storage)
    : storage_(std::move(storage))
    , chartViewModel_(std::make_shared<ChartCellViewModel>(ChartDataDomainModel { {}, 3600, 2 }))
{
}

ui::ViewModelPtr PerformanceDataSource::priceViewModel(const K::Performance::ModuleType& type) const
{
    const auto& record = type.record();
    // update() casts the stored price row back to the type chosen here for each kind; a change to
    // one switch needs the same change in the other, or the cast fails and live prices no longer
    // reach the row.
    switch (type.kind()) {
    case Kind::fund:
        return std::make_shared<ItemDetailsInfoCellViewModel>(
            ItemDetailsInfoCellViewModelType(std::get<FundDomainModel>(record)));
    case Kind::underlying:
        return std::make_shared<ItemDetailsInfoCellViewModel>(
            ItemDetailsInfoCellViewModelType(std::get<UnderlyingDomainModel>(record)));
    case Kind::index: return std::make_shared<IndexPriceCellViewModel>(std::get<IndexDomainModel>(record));
    case Kind::currencyPair:
        return std::make_shared<PairsPriceCellViewModel>(pairsPriceItem(std::get<CurrencyPairDomainModel>(record)));
    case Kind::preciousMetal:
        return std::make_shared<PairsPriceCellViewModel>(pairsPriceItem(std::get<PreciousMetalDomainModel>(record)));
    case Kind::crypto: {
        const CryptoDetailsDTO& crypto = std::get<CryptoDetailsDTO>(record);
        return std::make_shared<PairsPriceCellViewModel>(
            PairsPriceItem { crypto.lastTraded, int(crypto.precision), crypto.priceChangePct, crypto.priceDateTime });
    }
    }
    return {};
}

void PerformanceDataSource::setModuleType(const K::Performance::ModuleType& type)
{
    // Kept for update(), which takes the kind, currency and decimals from it. Live updates do not
    // change this copy.
    moduleType_ = type;
    ui::ViewModelPtr price = priceViewModel(type);
    chartViewModel_->delegate = delegate_;
    chartViewModel_->moduleType = type;
    // Price row and key figures are built before the storage is touched, so an exception from
    // std::get leaves the old rows in place.
    std::vector<ui::ViewModelPtr> keyFigures = keyFigureRows(type);

    storage_->performUpdates([&] {
        storage_->removeAllItems();
        storage_->setItems({ price }, kPriceSection);
        storage_->setItems({ chartViewModel_ }, kChartSection);
        std::vector<ui::ViewModelPtr> topWarrants;
        std::vector<ui::ViewModelPtr> valor;
        if (const auto* share = std::get_if<UnderlyingDomainModel>(&type.record())) {
            // A missing count is treated as 0, and both leave the section empty; a count of 1 or
            // more adds the single row.
            if (share->topWarrantsCount.value_or(0) > 0) {
                // The value is a fixed underlined label, not the count; isTopWarrants marks the
                // row as different from ordinary parameter rows.
                auto row = parameterRow(Parameter::performanceTopQX, L10n::viewLabelTitle());
                row->isTopWarrants = true;
                ui::TextAttributes underline;
                underline.underline = true;
                row->valueAttributes = underline;
                topWarrants.push_back(row);
            }
            valor.push_back(parameterRow(Parameter::valor, share->valor));
        } else if (const auto* fund = std::get_if<FundDomainModel>(&type.record())) {
            valor.push_back(parameterRow(Parameter::valor, fund->valor));
        }
        // Both sections are set for every kind, empty where they do not apply, so a rebuild always
        // assigns all five sections.
        storage_->setItems(std::move(topWarrants), kTopWarrantsSection);
        storage_->setItems(std::move(valor), kValorSection);
        storage_->setItems(std::move(keyFigures), kKeyFiguresSection);
    });
}

void PerformanceDataSource::updateChart(const ChartDataDomainModel& series)
{
    // The series goes into the model first, since refreshChart() binds the cell from the model.
    chartViewModel_->setItem(series);
    refreshChart();
}

void PerformanceDataSource::refreshChart()
{
    ChartUpdateDelegate* cell = chartViewModel_->updateDelegate;
    // Without a cell, or with one that has no model bound, nothing is drawn now; the series stays
    // in chartViewModel_.
    if (cell && cell->chartViewModel()) {
        cell->update(chartViewModel_);
    }
}

void PerformanceDataSource::update(const ProductUpdateModel& update)
{
    // Before the first setModuleType() there are no rows to change, so the update is dropped.
    if (!moduleType_) {
        return;
    }
    const ui::ViewModelPtr price = storage_->item({ kPriceSection, 0 });
    std::optional<QString> currency;
    std::optional<int> precision;
    switch (moduleType_->kind()) {
    case Kind::fund:
    case Kind::underlying:
        // A null or differently typed row fails the cast and is skipped; the key figures below are
        // still updated.
        if (auto* info = dynamic_cast<ItemDetailsInfoCellViewModel*>(price.get())) {
            info->update(update);
        }
        // Shares and funds set the currency and leave the precision empty, which means two
        // decimals. Pairs, metals and cryptocurrencies do the reverse: with a precision of 4 their
        // high/low gets four decimals and no suffix.
        currency = recordCurrency(moduleType_->record());
        break;
    case Kind::index:
        if (auto* index = dynamic_cast<IndexPriceCellViewModel*>(price.get())) {
            index->update(update);
        }
        currency = QString();
        break;
    case Kind::currencyPair:
    case Kind::preciousMetal:
    case Kind::crypto:
        if (auto* pair = dynamic_cast<PairsPriceCellViewModel*>(price.get())) {
            pair->update(update);
        }
        precision = pairPrecision(moduleType_->record());
        break;
    }
    updateParameters(update, currency, precision);
    // Comes after all the rows have changed, so the reload binds the new values. The delegate is
    // held weakly and may be gone; the rows then still hold the new values.
    if (auto delegate = delegate_.lock()) {
        delegate->reloadData();
    }
}

void PerformanceDataSource::updateParameters(const ProductUpdateModel& update, const std::optional<QString>& currency,
                                             std::optional<int> precision)
{
    const int decimals = precision.value_or(2);
    const QString suffix = currency ? QLatin1Char(' ') + *currency : QString();
    // The key figures have index 4, so at least five sections must exist before they can be read.
    if (storage_->numberOfSections() <= kKeyFiguresSection) {
        return;
    }
    for (const ui::ViewModelPtr& item : storage_->items(kKeyFiguresSection)) {
        // The storage shares these view models, so writing to a row here changes the stored one
        // and nothing has to be set again.
        auto* row = dynamic_cast<DetailsParameterCellViewModel*>(item.get());
        if (!row) {
            continue;
        }
        switch (row->item.parameter) {
        case Parameter::performanceOpening: row->item.value = formatDecimal(update.open, decimals) + suffix; break;
        case Parameter::performanceClosing:
            row->item.value = formatDecimal(update.priceSettled, decimals) + suffix;
            break;
        case Parameter::performanceHighLow:
            // With either bound missing the row keeps its earlier text, instead of showing the 0
            // that highLow() would put in.
            if (!update.maxLastTraded || !update.minLastTraded) {
                continue;
            }
            row->item.value = highLow(update.maxLastTraded, update.minLastTraded, decimals) + suffix;
            break;
        // This continue belongs to the loop: the average-price rows keep their values from the
        // last rebuild and skip the reset below.
        default: continue;
        }
        // Cleared only on rows that were just rewritten, so no extra value from before stands
        // beside the new figure.
        row->item.extraValue.reset();
    }
}
