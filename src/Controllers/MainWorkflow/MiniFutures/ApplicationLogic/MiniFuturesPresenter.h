#pragma once

#include "Controllers/MainWorkflow/MiniFutures/ApplicationLogic/DataSource/MiniFuturesDataSourceDelegate.h"
#include "Controllers/MainWorkflow/MiniFutures/ApplicationLogic/Interactor/MiniFuturesInteractorOutput.h"
#include "Controllers/MainWorkflow/MiniFutures/ApplicationLogic/MiniFuturesModuleInterface.h"
#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesModuleInput.h"
#include "Controllers/ModuleBase/WeakUserInterface.h"

#include <memory>
#include <optional>

class MiniFuturesDataSource;
class MiniFuturesInteractorInput;
class MiniFuturesViewInterface;
class MiniFuturesWireframe;

// The mini-futures list's presenter. The first load starts when the view loads, with the network
// activity indicator on; every page turns it off and shows the empty text exactly when the page
// was empty. A filter applied in the filter screen, a subscriber's saved filter and a reset empty
// the rows at once, show the filter in the header and start again from the first page. The
// filter opens with the filter in force or, on an underlying's list without one, a filter that
// holds only the underlying; a non-subscriber logs in first. As the list's module input it passes
// the opener's settings to its loading.
class MiniFuturesPresenter : public MiniFuturesModuleInterface,
                             public MiniFuturesModuleInput,
                             public MiniFuturesInteractorOutput,
                             public MiniFuturesDataSourceDelegate,
                             public std::enable_shared_from_this<MiniFuturesPresenter>
{
public:
    MiniFuturesPresenter(std::shared_ptr<MiniFuturesInteractorInput> interactor,
                         std::shared_ptr<MiniFuturesWireframe> wireframe,
                         std::shared_ptr<MiniFuturesDataSource> dataSource);
    ~MiniFuturesPresenter() override;

    void setUserInterface(MiniFuturesViewInterface* userInterface);
    const std::shared_ptr<MiniFuturesInteractorInput>& interactor() const { return interactor_; }
    const std::shared_ptr<MiniFuturesDataSource>& dataSource() const { return dataSource_; }
    const std::shared_ptr<MiniFuturesWireframe>& wireframe() const { return wireframe_; }

    // MiniFuturesModuleInterface
    void viewDidSetup() override;
    void backSelected() override;
    void loadNextPage() override;
    void miniFutureSelected(const MiniFutureDomainModel& miniFuture) override;
    void filterApplied(const MiniFuturesFilterDomainModel& filter) override;

    // MiniFuturesModuleInput
    std::optional<K::MiniFutures::ModuleType> moduleType() const override;
    void setModuleType(K::MiniFutures::ModuleType type) override;
    std::optional<QString> productId() const override;
    void setProductId(const QString& productId) override;

    // MiniFuturesInteractorOutput
    void didLoadMiniFutures(const std::vector<MiniFutureDomainModel>& miniFutures) override;
    void didFailLoading(const ErrorBuilder& error) override;
    void didLoadSavedFilter(const MiniFuturesFilterDomainModel& filter) override;

    // MiniFuturesDataSourceDelegate
    void reloadData() override;
    void filtersSelected() override;
    void filtersReset() override;

private:
    // Empties the rows, shows `filter` in the header and starts again from the first page with it.
    void restart(const std::optional<MiniFuturesFilterDomainModel>& filter);

    std::shared_ptr<MiniFuturesInteractorInput> interactor_;
    std::shared_ptr<MiniFuturesWireframe> wireframe_;
    WeakUserInterface<MiniFuturesViewInterface> userInterface_;
    std::shared_ptr<MiniFuturesDataSource> dataSource_;
};
