#pragma once

#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <utility>

// Drives a filtered list's table (warrants, mini-futures) from its data source's storage: rows
// `kRowHeight` high under one section header whose height the subclass gives for the header's view
// model after binding it to a header view of this controller's own (`headerHeight`). A tap clears
// the selection and hands the row's record to the delegate (`rowSelected`); a scroll to within two
// screens of the end asks the delegate for the next page, never while the table has no section.
// Only the rows that show have cells. The delegate is a view controller, held weakly, which
// answers loadNextPage().
template<typename Cell, typename CellViewModel, typename HeaderView, typename HeaderViewModel, typename Delegate>
class FilteredListController
{
public:
    static constexpr double kRowHeight = 49;

    // The table belongs to the list's view, which outlives this controller's use of it.
    explicit FilteredListController(ui::TableView* tableView)
        : tableView_(tableView)
        , headerView_(std::make_unique<HeaderView>())
        , manager_(std::make_unique<ui::TableViewManager>(tableView))
    {
    }
    virtual ~FilteredListController() = default;

    void setDelegate(Delegate* delegate, QObject* guard)
    {
        delegate_ = delegate;
        delegateGuard_ = guard;
    }

    void setup(std::shared_ptr<ui::MemoryStorage> storage)
    {
        manager_->template registerCell<Cell, CellViewModel>();
        manager_->template setRowHeight<CellViewModel>(kRowHeight);
        manager_->template registerHeader<HeaderView, HeaderViewModel>();
        manager_->template setHeaderHeight<HeaderViewModel>([this](const std::shared_ptr<HeaderViewModel>& model) {
            if (!model) {
                return 0.0;
            }
            headerView_->update(model);
            return headerHeight(*model);
        });
        manager_->template setTapHandler<Cell, CellViewModel>(
            [this, table = QPointer<ui::TableView>(tableView_)](Cell&, const std::shared_ptr<CellViewModel>& model,
                                                                const ui::IndexPath& path) {
                if (table) {
                    table->deselectRow(path);
                }
                if (Delegate* target = delegate()) {
                    rowSelected(*target, model->item);
                }
            });
        manager_->setScrollHandler([this](ui::TableView& table) {
            if (table.numberOfSections() == 0) {
                return;
            }
            if (table.contentOffset().y() >= table.contentSize().height() - 2 * table.height()) {
                if (Delegate* target = delegate()) {
                    target->loadNextPage();
                }
            }
        });
        manager_->setStorage(std::move(storage));
    }

    ui::TableView* tableView() const { return tableView_; }
    ui::TableViewManager* manager() const { return manager_.get(); }
    HeaderView* headerView() const { return headerView_.get(); }

protected:
    // The section header's height for its view model.
    virtual double headerHeight(const HeaderViewModel& model) const = 0;
    // Tells the delegate which record's row was tapped.
    virtual void rowSelected(Delegate& delegate, const typename CellViewModel::ItemType& record) const = 0;

private:
    Delegate* delegate() const { return delegateGuard_ ? delegate_ : nullptr; }

    ui::TableView* tableView_;
    std::unique_ptr<HeaderView> headerView_;
    std::unique_ptr<ui::TableViewManager> manager_;
    Delegate* delegate_ = nullptr;
    QPointer<QObject> delegateGuard_;
};
