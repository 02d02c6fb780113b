/*
 * Keeps the pairs table's rows and header in one section of a storage. update replaces them all
 * for a new list of pairs and a currency; apply then folds product updates into the existing row
 * objects, which rows() reads back from the storage. Both give the rows the list's largest
 * absolute price change and the header the latest price date, so one changed pair can affect its
 * neighbours. The currency choice and the reload requests go out through a weakly held delegate.
 */
#include "Controllers/MainWorkflow/PairsModule/ApplicationLogic/DataSource/PairsDataSource.h"

#include "Controllers/MainWorkflow/PairsModule/ApplicationLogic/DataSource/PairsDataSourceDelegate.h"
#include "Controllers/MainWorkflow/PairsModule/UserInterface/View/Cell/PairsCellViewModel.h"
#include "Controllers/MainWorkflow/PairsModule/UserInterface/View/Header/PairHeaderViewModel.h"
#include "Platform/Widgets/MemoryStorage.h"

#include <algorithm>
#include <cmath>

namespace {

// Works on absolute values: changes of -4.5, 2 and 3 give 4.5. An empty list gives 0.
double largestChange(const std::vector<std::shared_ptr<PairsCellViewModel>>& rows)
{
    double largest = 0;
    for (const auto& row : rows) {
        largest = std::max(largest, std::abs(row->fields().priceChangePct));
    }
    return largest;
}

// Rows without a valid date are passed over; if none has one, the result is distantPast().
QDateTime latestDate(const std::vector<std::shared_ptr<PairsCellViewModel>>& rows)
{
    QDateTime latest = PairsDataSource::distantPast();
    for (const auto& row : rows) {
        if (row->fields().priceDateTime.isValid() && row->fields().priceDateTime > latest) {
            latest = row->fields().priceDateTime;
        }
    }
    return latest;
}

} // namespace

PairsDataSource::PairsDataSource(std::shared_ptr<ui::MemoryStorage> storage)
    : storage_(std::move(storage))
    , clock_([] { return QDateTime::currentDateTimeUtc(); })
{
}

PairsDataSource::~PairsDataSource() = default;

QDateTime PairsDataSource::distantPast()
{
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

// A storage without sections gives an empty list, since there is no section 0 to read. Items of
// another type are skipped.
std::vector<std::shared_ptr<PairsCellViewModel>> PairsDataSource::rows() const
{
    std::vector<std::shared_ptr<PairsCellViewModel>> result;
    if (storage_->numberOfSections() == 0) {
        return result;
    }
    for (const ui::ViewModelPtr& item : storage_->items(0)) {
        if (auto row = std::dynamic_pointer_cast<PairsCellViewModel>(item)) {
            result.push_back(std::move(row));
        }
    }
    return result;
}

void PairsDataSource::update(const std::vector<K::Pairs::PairType>& pairs, K::Pairs::Currency currency)
{
    std::vector<std::shared_ptr<PairsCellViewModel>> rows;
    rows.reserve(pairs.size());
    for (const K::Pairs::PairType& pair : pairs) {
        rows.push_back(std::make_shared<PairsCellViewModel>(pair));
    }
    const QDateTime date = latestDate(rows);
    if (!rows.empty()) {
        const double largest = largestChange(rows);
        for (const auto& row : rows) {
            row->maxPriceChange = largest;
        }
    }
    // The closure ends up in the storage's header provider, and this object owns the storage, so a
    // strong pointer here would keep both alive for good. The delegate is looked up when a
    // currency is chosen, not when the header is built.
    auto action = [weakSelf = weak_from_this()](K::Pairs::Currency selected) {
        auto self = weakSelf.lock();
        if (auto delegate = self ? self->delegate_.lock() : nullptr) {
            delegate->currencyChanged(selected);
        }
    };
    std::vector<ui::ViewModelPtr> items(rows.begin(), rows.end());
    // The block refers to local variables, so it has to run before update returns.
    storage_->performUpdates([&] {
        storage_->removeAllItems();
        // The provider has its own copies of the date, currency and action, and makes a new header
        // from them at each request.
        storage_->setHeaderModelProvider([date, currency, action](int) -> ui::ViewModelPtr {
            return std::make_shared<PairHeaderViewModel>(date, currency, action);
        });
        storage_->setItems(std::move(items), 0);
    }); // one full reload of the table
}

void PairsDataSource::apply(const std::vector<ProductUpdateModel>& updates)
{
    // Before the first update there are no rows to change, so the batch is dropped.
    if (storage_->numberOfSections() == 0) {
        return;
    }
    const std::vector<std::shared_ptr<PairsCellViewModel>> all = rows();
    for (const auto& row : all) {
        // Only this batch's changes bind a row again, however many updates it has for the row.
        bool changed = false;
        // One product can occur several times in a batch, and row->isUpdated speaks for the latest
        // call alone. If the first update changes the row and the second doesn't, changed still
        // keeps the first result.
        for (const ProductUpdateModel& update : updates) {
            if (update.id == row->fields().id) {
                row->update(update, clock_());
                changed = changed || row->isUpdated;
            }
        }
        // Also clears the flag left by an earlier batch on rows that this one doesn't touch.
        row->isUpdated = changed;
    }
    const double largest = largestChange(all);
    for (const auto& row : all) {
        // A row is also bound again when only the shared maximum has moved: if the largest change
        // goes from 4 to 5, a row at 2 has to be shown against 5. The exact comparison works
        // because the stored value is a copy of an earlier result, not a new calculation.
        if (row->isUpdated || row->maxPriceChange != largest) {
            row->maxPriceChange = largest;
            storage_->reloadItem(row);
        }
    }
    // The provider set by update still holds the old date, so it is replaced by one that returns
    // this header with the new date; the header's currency and action stay as they were.
    if (auto header = std::dynamic_pointer_cast<PairHeaderViewModel>(storage_->headerModel(0))) {
        header->date = latestDate(all);
        storage_->setHeaderModelProvider([header](int) -> ui::ViewModelPtr { return header; });
    }
    // Requested for each batch that finds a section, even if no row has changed.
    reloadTable();
}

void PairsDataSource::reloadTable() const
{
    if (auto delegate = delegate_.lock()) {
        delegate->reloadTableView();
    }
}
