#pragma once

#include "Controllers/MainWorkflow/MiniFutureDetails/ApplicationLogic/MiniFuturesDetailsDataHandler.h"
#include "Controllers/MainWorkflow/SetAlert/SetAlertModuleDelegate.h"
#include "Controllers/ModuleBase/ModuleVC.h"

#include <memory>

class AssemblyFactory;
class BackButton;
class MiniFutureDetailsDataProvider;
class MiniFutureDetailsView;
class ProgressButton;
class RequiredAuthorizationWireframe;

// The mini-future details page: the header band and the grid under a navigation bar without a
// title, with a back button and, from the right edge inwards, the trader call, watchlist and
// set-alert buttons. It drives its data provider itself (no presenter): the load once the view is
// set up, the feed while it is shown. Batches before the record are dropped; each later batch
// moves the page's own record and redraws the header and the grid. The watchlist button asks the
// service at once (a refused session is the transport's to handle); the set-alert button opens
// the alert editor behind the login gate. Made in code only, by the module's assembly.
class MiniFutureDetailsController : public ModuleVC<MiniFuturesDetailsDataHandler>, public SetAlertModuleDelegate
{
    Q_OBJECT

public:
    // The assembly factory is the composition's and outlives every page.
    MiniFutureDetailsController(MiniFutureDetailsView* contentView,
                                std::shared_ptr<MiniFutureDetailsDataProvider> dataProvider,
                                AssemblyFactory* assemblyFactory,
                                std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe,
                                std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~MiniFutureDetailsController() override;

    // This page as the provider's handler and the editor's delegate, held weakly by them: the
    // references expire with the page.
    std::weak_ptr<MiniFuturesDetailsDataHandler> dataHandlerReference() const { return handlerReference_; }
    std::weak_ptr<SetAlertModuleDelegate> setAlertDelegateReference() const { return alertDelegateReference_; }

    MiniFutureDetailsView* contentView() const { return contentView_; }
    MiniFutureDetailsDataProvider* dataProvider() const { return dataProvider_.get(); }
    RequiredAuthorizationWireframe* requiredAuthorizationWireframe() const { return gate_.get(); }
    BackButton* backButton() const { return backButton_; }
    ProgressButton* phoneButton() const { return phoneButton_; }
    ProgressButton* setAlertButton() const { return setAlertButton_; }

    // Nothing before the record; otherwise removes the product from the watchlist when the
    // page's record has it there, else adds it.
    void toggleWatchlist();
    // Nothing before the record; otherwise the alert editor behind the login gate.
    void openSetAlert();

    // MiniFuturesDetailsDataHandler
    void didLoadMiniFuture(const MiniFutureDomainModel& miniFuture) override;
    void didReceiveUpdates(const std::vector<ProductUpdateModel>& updates) override;
    std::optional<MiniFutureDetailsViewModel>& viewModel() override { return viewModel_; }
    ui::Button* watchlistNavigationButton() const override;

    // SetAlertModuleDelegate
    void didSaveAlerts() override;
    void didDeleteAlerts() override { }

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewWillLayoutSubviews() override;

private:
    void addNavigationButtons();
    // The header and the grid from the record.
    void showRecord(const MiniFutureDetailsViewModel& viewModel);
    void presentSetAlert();

    MiniFutureDetailsView* contentView_;
    ProgressButton* watchlistNavigationButton_ = nullptr;
    std::shared_ptr<MiniFutureDetailsDataProvider> dataProvider_;
    std::optional<MiniFutureDetailsViewModel> viewModel_;
    AssemblyFactory* assemblyFactory_;
    std::unique_ptr<RequiredAuthorizationWireframe> gate_;
    BackButton* backButton_ = nullptr;
    ProgressButton* phoneButton_ = nullptr;
    ProgressButton* setAlertButton_ = nullptr;
    // Owners of nothing but the page's lifetime, aliased to the page's two roles.
    std::shared_ptr<MiniFuturesDetailsDataHandler> handlerReference_;
    std::shared_ptr<SetAlertModuleDelegate> alertDelegateReference_;
};
