#pragma once

#include "Controllers/MainWorkflow/MostActiveModule/ApplicationLogic/DataSource/MostActiveDataSourceDelegate.h"
#include "Controllers/MainWorkflow/MostActiveModule/ApplicationLogic/Interactor/MostActiveInteractorOutput.h"
#include "Controllers/MainWorkflow/MostActiveModule/ApplicationLogic/MostActiveModuleInterface.h"
#include "Controllers/ModuleBase/WeakUserInterface.h"
#include "Library/UI/Extensions/EmptyViewDelegate.h"

#include <memory>

class MostActiveDataSource;
class MostActiveInteractorInput;
class MostActiveViewInterface;
class MostActiveWireframe;

// Connects the most-traded warrants' interactor, view controller and data source: loads once on
// setup (and again on an appearance after a failed first load), starts the feed on every
// appearance and stops it on every disappearance. It also gives the table its empty-state text.
class MostActivePresenter : public MostActiveModuleInterface,
                            public MostActiveInteractorOutput,
                            public MostActiveDataSourceDelegate,
                            public EmptyViewDelegate
{
public:
    MostActivePresenter(std::shared_ptr<MostActiveInteractorInput> interactor,
                        std::shared_ptr<MostActiveWireframe> wireframe,
                        std::shared_ptr<MostActiveDataSource> dataSource);
    ~MostActivePresenter() override;

    void setUserInterface(MostActiveViewInterface* userInterface);
    const std::shared_ptr<MostActiveDataSource>& dataSource() const { return dataSource_; }
    const std::shared_ptr<MostActiveInteractorInput>& interactor() const { return interactor_; }

    // MostActiveModuleInterface
    void viewDidSetup() override;
    void backSelected() override;
    void viewStateChanged(bool isDisappearing) override;
    void didSelectWarrant(const QString& id) override;

    // MostActiveInteractorOutput
    void didLoadWarrants(const std::vector<WarrantDomainModel>& warrants) override;
    void didFail(const ErrorBuilder& error) override;
    void receiveProductUpdates(const std::vector<ProductUpdateModel>& updates) override;
    bool isViewOnTop() const override;

    // MostActiveDataSourceDelegate
    void reloadData() override;

    // EmptyViewDelegate
    std::optional<QString> emptyViewText() const override;

private:
    std::shared_ptr<MostActiveInteractorInput> interactor_;
    std::shared_ptr<MostActiveWireframe> wireframe_;
    std::shared_ptr<MostActiveDataSource> dataSource_;
    WeakUserInterface<MostActiveViewInterface> userInterface_;
};
