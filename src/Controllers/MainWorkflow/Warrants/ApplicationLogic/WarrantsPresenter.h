#pragma once

#include "Controllers/MainWorkflow/Warrants/ApplicationLogic/DataSource/WarrantsDataSourceDelegate.h"
#include "Controllers/MainWorkflow/Warrants/ApplicationLogic/Interactor/WarrantsInteractorOutput.h"
#include "Controllers/MainWorkflow/Warrants/ApplicationLogic/WarrantsModuleInterface.h"
#include "Controllers/MainWorkflow/Warrants/WarrantsModuleInput.h"
#include "Controllers/ModuleBase/WeakUserInterface.h"

#include <memory>
#include <optional>

class WarrantsDataSource;
class WarrantsInteractorInput;
class WarrantsViewInterface;
class WarrantsWireframe;

// The warrants list's presenter. The first load starts when the view loads, with the network
// activity indicator on; every page turns it off and shows the empty text exactly when the page
// was empty. A filter applied in the filter screen, a subscriber's saved filter and a reset empty
// the rows at once, show the filter in the header and start again from the first page. The
// filter opens with the filter in force or, on a product's list without one, a filter that holds
// only the product. As the list's module input it passes the opener's settings to its loading.
class WarrantsPresenter : public WarrantsModuleInterface,
                          public WarrantsModuleInput,
                          public WarrantsInteractorOutput,
                          public WarrantsDataSourceDelegate,
                          public std::enable_shared_from_this<WarrantsPresenter>
{
public:
    WarrantsPresenter(std::shared_ptr<WarrantsInteractorInput> interactor, std::shared_ptr<WarrantsWireframe> wireframe,
                      std::shared_ptr<WarrantsDataSource> dataSource);
    ~WarrantsPresenter() override;

    void setUserInterface(WarrantsViewInterface* userInterface);
    const std::shared_ptr<WarrantsInteractorInput>& interactor() const { return interactor_; }
    const std::shared_ptr<WarrantsDataSource>& dataSource() const { return dataSource_; }
    const std::shared_ptr<WarrantsWireframe>& wireframe() const { return wireframe_; }

    // WarrantsModuleInterface
    void viewDidSetup() override;
    void backSelected() override;
    void loadNextPage() override;
    void warrantSelected(const WarrantDomainModel& warrant) override;
    void filterApplied(const FilterDomainModel& filter) override;

    // WarrantsModuleInput
    std::optional<K::Warrants::ModuleType> moduleType() const override;
    void setModuleType(K::Warrants::ModuleType type) override;
    std::optional<QString> productId() const override;
    void setProductId(const QString& productId) override;
    std::optional<FilterDomainModel> filter() const override;
    void applyFilter(const FilterDomainModel& filter) override;

    // WarrantsInteractorOutput
    void didLoadWarrants(const std::vector<WarrantDomainModel>& warrants) override;
    void didFailLoading(const ErrorBuilder& error) override;
    void didLoadSavedFilter(const FilterDomainModel& filter) override;

    // WarrantsDataSourceDelegate
    void reloadData() override;
    void filtersSelected() override;
    void filtersReset() override;

private:
    // Empties the rows, shows `filter` in the header and starts again from the first page with it.
    void restart(const std::optional<FilterDomainModel>& filter);

    std::shared_ptr<WarrantsInteractorInput> interactor_;
    std::shared_ptr<WarrantsWireframe> wireframe_;
    WeakUserInterface<WarrantsViewInterface> userInterface_;
    std::shared_ptr<WarrantsDataSource> dataSource_;
};
