/*
 * Turns a warrant record into table rows and then keeps those rows current from live updates.
 * setup replaces the whole storage content, taking the list of key figures from the category and
 * each text from the record. update works on the view models already in the storage, so it has an
 * effect only after a setup. The two value overloads differ in what they do with missing data: the
 * one for the record gives a text in every case, while the one for updates can answer that a row
 * is to be left alone.
 */
#include "Controllers/MainWorkflow/WarrantDetails/ApplicationLogic/DataSource/WarrantDetailsDataSource.h"

#include "Library/Extensions/DayMonthYearFormatters.h"
#include "Library/Extensions/NumberFormatting.h"
#include "Library/UI/ReusableViews/Cell/DetailsParameterCell/DetailsParameterCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/ItemDetailsInfoCell/ItemDetailsInfoCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/TradedVolumeCell/TradedVolumeCellViewModel.h"
#include "Platform/Widgets/MemoryStorage.h"

#include <numeric>
#include <optional>
#include <utility>

namespace {

using Parameter = K::WarrantDetails::ParameterType;

// An absent number is formatted as zero, so the row does not tell a missing figure from a real 0.
QString decimal(std::optional<double> value)
{
    return formatDecimal(value.value_or(0), 2);
}

// Takes a fraction, not a percentage: 0.256 becomes 25.6, formatted with two decimals and followed
// by the percent sign.
QString percent(double fraction)
{
    return formatDecimal(fraction * 100, 2) + QLatin1Char('%');
}

// Unlike decimal, an absent value gives an empty text, so a real 0 stays distinguishable as "0".
QString integer(std::optional<qint64> value)
{
    return value ? QString::number(*value) : QString();
}

} // namespace

WarrantDetailsDataSource::WarrantDetailsDataSource(std::shared_ptr<ui::MemoryStorage> storage)
    : storage_(std::move(storage))
{
}

std::vector<Parameter> WarrantDetailsDataSource::parameters(std::optional<K::CategoryType> category)
{
    if (!category) {
        return {};
    }
    switch (*category) {
    case K::CategoryType::warrants:
        return { Parameter::valor,    Parameter::strike,   Parameter::expiry,     Parameter::extendedTradingHours,
                 Parameter::closing,  Parameter::ratio,    Parameter::volatility, Parameter::delta,
                 Parameter::currency, Parameter::leverage, Parameter::gearing };
    case K::CategoryType::knockOut:
        return { Parameter::valor,    Parameter::knockOutLevel, Parameter::expiry, Parameter::extendedTradingHours,
                 Parameter::closing,  Parameter::ratio,         Parameter::delta,  Parameter::currency,
                 Parameter::leverage, Parameter::gearing };
    case K::CategoryType::range:
        return {
            Parameter::valor,    Parameter::barrierLevel,  Parameter::barrierUpperLevel,     Parameter::expiry,
            Parameter::closing,  Parameter::eventsInRange, Parameter::tradingDaysToMaturity, Parameter::paymentCapLevel,
            Parameter::currency, Parameter::paymentAmount
        };
    }
    // Reached only by a category value that matches none of the cases above; it is treated like no
    // category.
    return {};
}

QString WarrantDetailsDataSource::value(Parameter parameter, const WarrantDomainModel& warrant)
{
    switch (parameter) {
    case Parameter::valor: return warrant.valor.value_or(QString());
    // Both figures read strikeLevel: a warrant lists it as its strike, a knock-out product as its
    // knock-out level.
    case Parameter::strike:
    case Parameter::knockOutLevel: return decimal(warrant.strikeLevel);
    case Parameter::expiry: return warrant.exerciseDate ? dayMonthYear().string(*warrant.exerciseDate) : QString();
    // Not localized, as the service's own figures.
    case Parameter::extendedTradingHours:
        return warrant.extendedTradingHoursFlag.value_or(false) ? QStringLiteral("Yes") : QStringLiteral("No");
    case Parameter::closing: return decimal(warrant.closing);
    case Parameter::ratio: return warrant.ratio.value_or(QString());
    case Parameter::volatility: return percent(warrant.impliedVolatility.value_or(0));
    case Parameter::delta: return decimal(warrant.delta);
    case Parameter::currency: return warrant.priceCurrency.value_or(QString());
    case Parameter::leverage: return decimal(warrant.leverage);
    case Parameter::gearing: return decimal(warrant.gearing);
    case Parameter::barrierLevel: return decimal(warrant.barrierLevel);
    case Parameter::barrierUpperLevel: return decimal(warrant.barrierUpperLevel);
    case Parameter::eventsInRange: return integer(warrant.eventsInRange);
    case Parameter::tradingDaysToMaturity: return integer(warrant.tradingDaysToMaturity);
    case Parameter::paymentCapLevel: return decimal(warrant.paymentCapLevel);
    case Parameter::paymentAmount: return decimal(warrant.paymentAmount);
    default: return QString();
    }
}

// An empty optional means that the row keeps its present text, which is different from a row whose
// text becomes empty. Only the five figures listed here follow live updates; strike, expiry, ratio
// and the others stay as setup wrote them.
std::optional<QString> WarrantDetailsDataSource::value(Parameter parameter, const ProductUpdateModel& update)
{
    switch (parameter) {
    case Parameter::closing: return decimal(update.priceSettled);
    case Parameter::volatility: return percent(update.impliedVolatility);
    // decimal would turn an absent delta into a formatted zero and overwrite the last known one,
    // so absence is passed on instead.
    case Parameter::delta: return update.delta ? std::optional<QString>(decimal(update.delta)) : std::nullopt;
    case Parameter::leverage: return decimal(update.leverage);
    case Parameter::gearing: return decimal(update.gearing);
    default: return std::nullopt;
    }
}

void WarrantDetailsDataSource::setup(const WarrantDomainModel& warrant)
{
    std::vector<ui::ViewModelPtr> rows;
    for (Parameter parameter : parameters(warrant.categoryType)) {
        rows.push_back(std::make_shared<DetailsParameterCellViewModel>(
            DetailsParameterModel { parameter, value(parameter, warrant), std::nullopt }));
    }
    // The block captures rows by reference and moves from it, so it relies on being run before
    // setup returns.
    storage_->performUpdates([&] {
        // The sections go too: a record without a category leaves no key-figure section behind.
        std::vector<int> sections(std::size_t(storage_->numberOfSections()));
        // Lists every existing section index: with three sections the vector becomes 0, 1, 2. On
        // the first load it is empty.
        std::iota(sections.begin(), sections.end(), 0);
        storage_->deleteSections(sections);
        // The price and volume sections are filled for every record, whatever its category; update
        // relies on both being there.
        storage_->setItems(
            { std::make_shared<ItemDetailsInfoCellViewModel>(ItemDetailsInfoCellViewModelType(warrant)) },
            kPriceSection);
        storage_->setItems({ std::make_shared<TradedVolumeCellViewModel>(warrant.tradedVolume.value_or(0)) },
                           kTradedVolumeSection);
        // Without key figures the third section is not created, and update then finds two sections
        // and works with an empty list of figures.
        if (!rows.empty()) {
            storage_->setItems(std::move(rows), kParametersSection);
        }
    });
}

void WarrantDetailsDataSource::update(const std::vector<ProductUpdateModel>& updates)
{
    // Section indices start at 0, so a count of 1 or less means that the volume section does not
    // exist yet and there is nothing to update.
    if (updates.empty() || storage_->numberOfSections() <= kTradedVolumeSection) {
        return;
    }
    // Each row the batch leaves with another text is rebound once, after the whole batch: a row that
    // an update changes and a later one sets back keeps its binding.
    const std::vector<ui::ViewModelPtr> price = storage_->items(kPriceSection);
    const std::vector<ui::ViewModelPtr> volume = storage_->items(kTradedVolumeSection);
    const std::vector<ui::ViewModelPtr> figures = storage_->numberOfSections() > kParametersSection
        ? storage_->items(kParametersSection)
        : std::vector<ui::ViewModelPtr>();
    // The raw pointers stay valid through the batch because the local vectors share ownership of
    // the view models. A null pointer, from an empty section or another row type, just skips that
    // row below.
    auto* info = price.empty() ? nullptr : dynamic_cast<ItemDetailsInfoCellViewModel*>(price.front().get());
    auto* volumeRow = volume.empty() ? nullptr : dynamic_cast<TradedVolumeCellViewModel*>(volume.front().get());
    // Holds a value exactly when volumeRow is set, which is what makes dereferencing it in the
    // later comparison valid.
    const auto volumeBefore = volumeRow ? std::optional(volumeRow->item) : std::nullopt;
    std::vector<std::pair<QString, bool>> figuresBefore;
    figuresBefore.reserve(figures.size());
    for (const ui::ViewModelPtr& item : figures) {
        const auto* row = dynamic_cast<const DetailsParameterCellViewModel*>(item.get());
        // A row of another type still gets a placeholder entry, so that figuresBefore[i] always
        // belongs to figures[i].
        figuresBefore.emplace_back(row ? row->item.value : QString(), row && row->item.extraValue.has_value());
    }
    // Updates are applied in arrival order, so for each figure the last update that carries it
    // wins.
    for (const ProductUpdateModel& update : updates) {
        if (info) {
            info->update(update);
        }
        if (update.tradedVolume && volumeRow) {
            volumeRow->item = *update.tradedVolume;
        }
        for (const ui::ViewModelPtr& item : figures) {
            auto* row = dynamic_cast<DetailsParameterCellViewModel*>(item.get());
            if (!row) {
                continue;
            }
            const std::optional<QString> text = value(row->item.parameter, update);
            // An equal text is skipped only if the row has no extra value. A row showing 5.00 with
            // an extra value that receives 5.00 again still goes on, to drop the extra value.
            if (!text || (*text == row->item.value && !row->item.extraValue)) {
                continue;
            }
            row->item.value = *text;
            row->item.extraValue.reset();
        }
    }
    std::vector<ui::ViewModelPtr> changed;
    // The price row has no earlier state to compare with, so it is reloaded after every batch that
    // gets this far.
    if (info) {
        changed.push_back(price.front());
    }
    if (volumeRow && volumeRow->item != *volumeBefore) {
        changed.push_back(volume.front());
    }
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const auto* row = dynamic_cast<const DetailsParameterCellViewModel*>(figures[i].get());
        // Comparing only the presence of the extra value is enough, because the loop above can
        // remove it but never sets another one.
        if (row && std::pair(row->item.value, row->item.extraValue.has_value()) != figuresBefore[i]) {
            changed.push_back(figures[i]);
        }
    }
    storage_->reloadItems(changed);
}
