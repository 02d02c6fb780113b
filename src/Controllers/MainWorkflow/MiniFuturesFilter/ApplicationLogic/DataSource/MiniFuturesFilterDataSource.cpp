#include "Controllers/MainWorkflow/MiniFuturesFilter/ApplicationLogic/DataSource/MiniFuturesFilterDataSource.h"

#include "Controllers/MainWorkflow/MiniFuturesFilter/ApplicationLogic/DataSource/MiniFuturesFilterDataSourceDelegate.h"
#include "Library/UI/ReusableViews/Cell/Button/ButtonCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/Filter/FilterRows.h"
#include "Library/UI/ReusableViews/Cell/Filter/MiniFuturesFilterButtonCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/Filter/MiniFuturesFilterSliderCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/Filter/MiniFuturesFilterTypeCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/Filter/MiniFuturesUnderlyingSearchCellViewModel.h"
#include "Platform/Widgets/MemoryStorage.h"

#include <L10n.h>

namespace {

using Criteria = K::MiniFuturesFilterUI::Cell::Slider::Criteria;
using FilterRows::first;

constexpr double kTradedVolumeMax = 1000000;

} // namespace

MiniFuturesFilterDataSource::MiniFuturesFilterDataSource(std::shared_ptr<ui::MemoryStorage> storage)
    : storage_(std::move(storage))
{
}

void MiniFuturesFilterDataSource::setup(const std::optional<MiniFuturesFilterDomainModel>& filter,
                                        const std::vector<ProductFilterModel>& products,
                                        const MiniFuturesFilterRangesDomainModel& ranges, bool isUnderlyingModule)
{
    topOnly_ = filter && filter->topOnly == true;

    auto search = std::make_shared<MiniFuturesUnderlyingSearchCellViewModel>(
        UnderlyingSearchItem { filter ? filter->productFilterModel : std::nullopt, products });
    search->delegate = weak_from_this();

    const Criteria::Range levelRange { ranges.strikePriceMin.value_or(0), ranges.strikePriceMax.value_or(0) };
    std::optional<Criteria::Range> distance;
    if (ranges.distanceToStrikeMin && ranges.distanceToStrikeMax) {
        distance = Criteria::Range { *ranges.distanceToStrikeMin, *ranges.distanceToStrikeMax };
    }
    auto level = std::make_shared<MiniFuturesFilterSliderCellViewModel>(Criteria::financingLevel(levelRange, distance));
    level->value = FilterRows::chosenOrRange(filter ? filter->minPrice : std::nullopt,
                                             filter ? filter->maxPrice : std::nullopt, levelRange.min, levelRange.max);

    auto volume = std::make_shared<MiniFuturesFilterSliderCellViewModel>(Criteria::tradedVolume());
    volume->value = { FilterRows::tradedVolumeMinimum(
                          first<MiniFuturesFilterSliderCellViewModel>(*storage_, tradedVolumeSection),
                          filter ? filter->tradedVolume : std::nullopt),
                      kTradedVolumeMax };

    std::shared_ptr<MiniFuturesFilterTypeCellViewModel> type = first<MiniFuturesFilterTypeCellViewModel>(*storage_,
                                                                                                         typeSection);
    if (!type) {
        type = std::make_shared<MiniFuturesFilterTypeCellViewModel>(filter ? filter->strikeType : std::nullopt);
    }

    auto button = std::make_shared<ButtonCellViewModel>(L10n::filterShowResultsButtonTitle().toUpper());
    button->delegate = weak_from_this();

    storage_->performUpdates([&] {
        storage_->removeAllItems();
        if (isUnderlyingModule) {
            auto allMiniFutures = std::make_shared<MiniFuturesFilterButtonCellViewModel>(
                L10n::miniFuturesFilterAllMiniFuturesButtonTitle().toUpper());
            allMiniFutures->delegate = weak_from_this();
            storage_->setItems({ allMiniFutures }, allMiniFuturesSection);
        } else {
            storage_->setItems({ search }, searchSection);
        }
        if (level->value.min != 0 || level->value.max != 0) {
            storage_->setItems({ level }, financingLevelSection);
        }
        if (ranges.isOpenEnd == false) {
            const Criteria::Range maturityRange { double(ranges.maturityStartUnix.value_or(0)),
                                                  double(ranges.maturityEndUnix.value_or(0)) };
            auto maturity = std::make_shared<MiniFuturesFilterSliderCellViewModel>(Criteria::maturity(maturityRange));
            maturity->value = FilterRows::chosenOrRange(filter ? filter->maturityStart : std::nullopt,
                                                        filter ? filter->maturityEnd : std::nullopt, maturityRange.min,
                                                        maturityRange.max);
            storage_->setItems({ maturity }, maturitySection);
        }
        storage_->setItems({ volume }, tradedVolumeSection);
        storage_->setItems({ type }, typeSection);
        storage_->setItems({ button }, buttonSection);
    });
}

MiniFuturesFilterDomainModel MiniFuturesFilterDataSource::currentFilter() const
{
    MiniFuturesFilterDomainModel filter;
    if (const auto search = first<MiniFuturesUnderlyingSearchCellViewModel>(*storage_, searchSection)) {
        filter.productFilterModel = search->item.currentItem;
    }
    if (const auto type = first<MiniFuturesFilterTypeCellViewModel>(*storage_, typeSection)) {
        filter.strikeType = type->item;
    }
    if (const auto level = first<MiniFuturesFilterSliderCellViewModel>(*storage_, financingLevelSection)) {
        const SliderView::Values shown = level->shownLevel();
        filter.minPrice = shown.min;
        filter.maxPrice = shown.max;
    }
    if (const auto maturity = first<MiniFuturesFilterSliderCellViewModel>(*storage_, maturitySection)) {
        filter.maturityStart = maturity->value.min;
        filter.maturityEnd = maturity->value.max;
    }
    const auto volume = first<MiniFuturesFilterSliderCellViewModel>(*storage_, tradedVolumeSection);
    filter.tradedVolume = volume ? volume->value.min : 0;
    filter.topOnly = topOnly_;
    return filter;
}

void MiniFuturesFilterDataSource::setCurrentPrice(std::optional<double> price)
{
    const auto row = first<MiniFuturesFilterSliderCellViewModel>(*storage_, financingLevelSection);
    if (!row) {
        return;
    }
    row->currentCriteriaValue = price;
    storage_->reloadItem(row, { financingLevelSection, 0 });
}

void MiniFuturesFilterDataSource::productSelected(const std::optional<ProductFilterModel>& product)
{
    if (!product) {
        setCurrentPrice(std::nullopt);
    }
    if (const auto delegate = delegate_.lock()) {
        delegate->productSelected(product);
    }
}

void MiniFuturesFilterDataSource::allMiniFuturesTapped()
{
    if (const auto delegate = delegate_.lock()) {
        delegate->showAllMiniFutures();
    }
}

void MiniFuturesFilterDataSource::buttonCellDidTap()
{
    if (const auto delegate = delegate_.lock()) {
        delegate->showResults();
    }
}
