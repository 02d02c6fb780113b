#pragma once

#include "Controllers/MainWorkflow/StockDetails/UserInterface/View/View/StockDetailsViewInterface.h"
#include "Controllers/ModuleBase/ModuleVC.h"

#include <memory>

class ProgressButton;
class StockDetailsModuleInterface;
class StockDetailsView;

// The product detail page: the title strip and the pager of its pages, under a navigation bar
// with a back button and, from the right edge inwards, the trader call, watchlist and set-alert
// buttons. It reports set-up, appearance and taps to its presenter; the phone button runs its own
// login gate. Its appearance starts and stops the page's live prices.
class StockDetailsVC : public ModuleVC<StockDetailsViewInterface>
{
    Q_OBJECT

public:
    explicit StockDetailsVC(std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~StockDetailsVC() override;

    std::shared_ptr<StockDetailsModuleInterface> eventHandler;

    StockDetailsView* contentView() const { return contentView_; }
    ProgressButton* phoneButton() const { return phoneButton_; }
    ProgressButton* watchlistNavigationButton() const { return watchlistNavigationButton_; }
    ProgressButton* setAlertButton() const { return setAlertButton_; }
    // The pages the pager shows, in order.
    const QList<ui::ViewController*>& pages() const { return pages_; }

    // StockDetailsViewInterface
    void setProductTitle(const QString& title) override;
    void setWatchlistSelected(bool selected) override;
    void showMetalType(MetalType type) override;
    void showDetailsBar(const QString& title, const QIcon& icon) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewWillLayoutSubviews() override;
    void viewSafeAreaInsetsDidChange() override;

private:
    void setupPager();
    void addNavigationButtons();

    StockDetailsView* contentView_;
    ProgressButton* phoneButton_ = nullptr;
    ProgressButton* watchlistNavigationButton_ = nullptr;
    ProgressButton* setAlertButton_ = nullptr;
    QList<ui::ViewController*> pages_;
};
