#pragma once

#include "Controllers/MainWorkflow/StockDetails/ApplicationLogic/StockDetailsModuleInterface.h"
#include "Controllers/MainWorkflow/StockDetails/UserInterface/View/View/StockDetailsViewInterface.h"
#include "Controllers/ModuleBase/DetailsPage/DetailsPageVC.h"

#include <memory>

class StockDetailsView;

// The product detail page: the title strip and the pager of its pages, under a navigation bar
// with a back button and, from the right edge inwards, the trader call, watchlist and set-alert
// buttons. It reports set-up, appearance and taps to its presenter; the phone button runs its own
// login gate. Its appearance starts and stops the page's live prices.
class StockDetailsVC : public DetailsPageVC<StockDetailsViewInterface, StockDetailsModuleInterface>
{
    Q_OBJECT

public:
    explicit StockDetailsVC(std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~StockDetailsVC() override;

    StockDetailsView* contentView() const { return contentView_; }
    // The pages the pager shows, in order.
    const QList<ui::ViewController*>& pages() const { return pages_; }

    // StockDetailsViewInterface
    void setProductTitle(const QString& title) override;
    void showMetalType(MetalType type) override;
    void showDetailsBar(const QString& title, const QIcon& icon) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;
    void viewSafeAreaInsetsDidChange() override;

private:
    void setupPager();
    void addNavigationButtons();

    StockDetailsView* contentView_;
    QList<ui::ViewController*> pages_;
};
