/*
 * Builds the filter screen's rows in a memory storage and reads the chosen filter back from them.
 * The rows are the working state: setup() fills them from a filter, the products and the ranges,
 * and currentFilter() collects their values, while topOnly_ is kept aside because no row carries
 * it. Taps arrive through the rows' delegates and are passed on to this object's own delegate,
 * which is held weakly.
 */
#include "Controllers/MainWorkflow/Filter/ApplicationLogic/DataSource/FilterDataSource.h"

#include "Controllers/MainWorkflow/Filter/ApplicationLogic/DataSource/FilterDataSourceDelegate.h"
#include "Library/UI/ReusableViews/Cell/Button/ButtonCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/Filter/CategoryCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/Filter/FilterRows.h"
#include "Library/UI/ReusableViews/Cell/Filter/FilterSliderCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/Filter/FilterTypeCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/Filter/UnderlyingSearchCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/Filter/WarrantsFilterButtonCellViewModel.h"
#include "Platform/Widgets/MemoryStorage.h"

#include <L10n.h>

#include <algorithm>

namespace {

using Criteria = K::FilterUI::Cell::Slider::Criteria;

// The upper end of the traded-volume row. It is not read back, as currentFilter() takes only the
// row's minimum.
constexpr double kTradedVolumeMax = 1000000;

std::shared_ptr<CategoryCellViewModel> makeCategories(const std::optional<FilterDomainModel>& filter)
{
    const std::optional<std::vector<K::CategoryType>> chosen = filter ? filter->categories : std::nullopt;
    // No filter, no list and an empty list all mean every category is selected. A list with just
    // knockOut leaves warrants and range unselected.
    const bool all = !chosen || chosen->empty();
    std::vector<std::shared_ptr<CategoryModel>> items;
    for (const K::CategoryType type :
         { K::CategoryType::warrants, K::CategoryType::knockOut, K::CategoryType::range }) {
        // The test of all comes first, so chosen is dereferenced only when it holds a list.
        const bool selected = all || std::find(chosen->begin(), chosen->end(), type) != chosen->end();
        items.push_back(std::make_shared<CategoryModel>(type, selected));
    }
    return std::make_shared<CategoryCellViewModel>(std::move(items));
}

} // namespace

// The topOnly given here lasts until setup(), which replaces it with the filter's.
FilterDataSource::FilterDataSource(std::shared_ptr<ui::MemoryStorage> storage, bool topOnly)
    : storage_(std::move(storage))
    , topOnly_(topOnly)
{
}

// Gives a section's row as the asked model. Callers check for null, since a section may have no
// such row.
template<typename Model>
std::shared_ptr<Model> FilterDataSource::first(int section) const
{
    return FilterRows::first<Model>(*storage_, section);
}

// Prepares all rows first and then swaps them in with one update. The category and type rows
// already in the storage are kept as they are, and the old volume row is consulted for the new
// minimum; the search, maturity and price rows are built anew from the arguments.
void FilterDataSource::setup(const std::optional<FilterDomainModel>& filter,
                             const std::vector<ProductFilterModel>& products, const FilterRangesDomainModel& ranges,
                             bool isUnderlyingModule)
{
    // Without a filter, or without an explicit true in it, this becomes false.
    topOnly_ = filter && filter->topOnly == true;

    auto search = std::make_shared<UnderlyingSearchCellViewModel>(
        UnderlyingSearchItem { filter ? filter->productFilterModel : std::nullopt, products });
    // weak_from_this() is empty unless a shared_ptr owns this object, so it must be held by one
    // before setup() for the rows to reach it.
    search->delegate = weak_from_this();

    // A row from an earlier setup wins over the filter, so the filter's categories count only when
    // there is no such row yet.
    std::shared_ptr<CategoryCellViewModel> categories = first<CategoryCellViewModel>(categorySection);
    if (!categories) {
        categories = makeCategories(filter);
    }

    // A missing end counts as 0, so the range is 0 to 0 when neither end is known.
    const Criteria::Range maturityRange { double(ranges.maturityStartUnix.value_or(0)),
                                          double(ranges.maturityEndUnix.value_or(0)) };
    auto maturity = std::make_shared<FilterSliderCellViewModel>(Criteria::maturity(maturityRange));
    maturity->value = FilterRows::chosenOrRange(filter ? filter->maturityStart : std::nullopt,
                                                filter ? filter->maturityEnd : std::nullopt, maturityRange.min,
                                                maturityRange.max);

    const Criteria::Range priceRange { ranges.strikePriceMin.value_or(0), ranges.strikePriceMax.value_or(0) };
    std::optional<Criteria::Range> distance;
    // The distance range is passed on only with both ends known; a single end is dropped.
    if (ranges.distanceToStrikeMin && ranges.distanceToStrikeMax) {
        distance = Criteria::Range { *ranges.distanceToStrikeMin, *ranges.distanceToStrikeMax };
    }
    auto price = std::make_shared<FilterSliderCellViewModel>(Criteria::price(priceRange, distance));
    price->value = FilterRows::chosenOrRange(filter ? filter->minPrice : std::nullopt,
                                             filter ? filter->maxPrice : std::nullopt, priceRange.min, priceRange.max);

    auto volume = std::make_shared<FilterSliderCellViewModel>(Criteria::tradedVolume());
    // Reads the old volume row, so this has to happen before the storage is emptied below.
    volume->value = { FilterRows::tradedVolumeMinimum(first<FilterSliderCellViewModel>(tradedVolumeSection),
                                                      filter ? filter->tradedVolume : std::nullopt),
                      kTradedVolumeMax };

    std::shared_ptr<FilterTypeCellViewModel> type = first<FilterTypeCellViewModel>(typeSection);
    if (!type) {
        type = std::make_shared<FilterTypeCellViewModel>(filter ? filter->strikeType : std::nullopt);
    }

    auto button = std::make_shared<ButtonCellViewModel>(L10n::filterShowResultsButtonTitle().toUpper());
    button->delegate = weak_from_this();

    // The rows being kept are held by the local pointers, so they survive removeAllItems() and go
    // back in as the same objects.
    storage_->performUpdates([&] {
        storage_->removeAllItems();
        // An underlying's own screen offers the all-warrants button in place of the product
        // search, so currentFilter() then finds no search row and sets no product.
        if (isUnderlyingModule) {
            auto allWarrants = std::make_shared<WarrantsFilterButtonCellViewModel>(
                L10n::filterAllWarrantsButtonTitle().toUpper());
            allWarrants->delegate = weak_from_this();
            storage_->setItems({ allWarrants }, allWarrantsSection);
        } else {
            storage_->setItems({ search }, searchSection);
        }
        storage_->setItems({ categories }, categorySection);
        // A price value of 0 to 0 leaves the row out, while 0 to 50 keeps it. Without the row,
        // currentFilter() sets no price limits and setCurrentPrice() does nothing.
        if (price->value.min != 0 || price->value.max != 0) {
            storage_->setItems({ price }, strikePriceSection);
        }
        storage_->setItems({ maturity }, maturitySection);
        storage_->setItems({ volume }, tradedVolumeSection);
        storage_->setItems({ type }, typeSection);
        storage_->setItems({ button }, buttonSection);
    });
}

// A missing row leaves its fields as a new filter has them, except for the traded volume, which
// becomes 0.
FilterDomainModel FilterDataSource::currentFilter() const
{
    FilterDomainModel filter;
    if (const auto search = first<UnderlyingSearchCellViewModel>(searchSection)) {
        filter.productFilterModel = search->item.currentItem;
    }
    if (const auto type = first<FilterTypeCellViewModel>(typeSection)) {
        filter.strikeType = type->item;
    }
    if (const auto price = first<FilterSliderCellViewModel>(strikePriceSection)) {
        const SliderView::Values shown = price->shownLevel();
        filter.minPrice = shown.min;
        filter.maxPrice = shown.max;
    }
    if (const auto maturity = first<FilterSliderCellViewModel>(maturitySection)) {
        filter.maturityStart = maturity->value.min;
        filter.maturityEnd = maturity->value.max;
    }
    const auto volume = first<FilterSliderCellViewModel>(tradedVolumeSection);
    filter.tradedVolume = volume ? volume->value.min : 0;
    filter.topOnly = topOnly_;
    if (const auto categories = first<CategoryCellViewModel>(categorySection)) {
        filter.categories = categories->selectedCategories();
    }
    return filter;
}

// The price is stored in the row alone. One that comes while there is no price row is lost, and
// setup() builds a new row without it, so it has to be given again afterwards.
void FilterDataSource::setCurrentPrice(std::optional<double> price)
{
    const auto row = first<FilterSliderCellViewModel>(strikePriceSection);
    if (!row) {
        return;
    }
    row->currentCriteriaValue = price;
    // The model was changed in place, so the storage is told to reload it; the price row is the
    // only one in its section, hence row 0.
    storage_->reloadItem(row, { strikePriceSection, 0 });
}

void FilterDataSource::productSelected(const std::optional<ProductFilterModel>& product)
{
    // Clearing the product also clears the current price. When another product is chosen, the row
    // keeps the earlier price until setCurrentPrice() is called.
    if (!product) {
        setCurrentPrice(std::nullopt);
    }
    if (const auto delegate = delegate_.lock()) {
        delegate->productSelected(product);
    }
}

void FilterDataSource::allWarrantsTapped()
{
    if (const auto delegate = delegate_.lock()) {
        delegate->showAllWarrants();
    }
}

void FilterDataSource::buttonCellDidTap()
{
    // If the delegate is gone, the tap has no effect.
    if (const auto delegate = delegate_.lock()) {
        delegate->showResults();
    }
}
