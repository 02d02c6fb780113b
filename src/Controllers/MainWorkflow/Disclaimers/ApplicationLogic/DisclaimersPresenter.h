/*
 * Declares the presenter between the document list's view and its interactor. The presenter owns
 * wireframe and data source, shares the interactor and refers to the view weakly, while the
 * interactor refers back to it weakly as its output. Strong references thus run from the view
 * controller inwards and form no cycle.
 */
#pragma once

#include "Controllers/MainWorkflow/Disclaimers/ApplicationLogic/DisclaimersModuleInterface.h"
#include "Controllers/MainWorkflow/Disclaimers/ApplicationLogic/Interactor/DisclaimersInteractorOutput.h"

#include "Controllers/ModuleBase/WeakUserInterface.h"

#include <memory>

class DisclaimersDataSource;
class DisclaimersInteractorInput;
class DisclaimersViewInterface;
class DisclaimersWireframe;

class DisclaimersPresenter : public DisclaimersModuleInterface, public DisclaimersInteractorOutput
{
public:
    DisclaimersPresenter(std::shared_ptr<DisclaimersInteractorInput> interactor,
                         std::unique_ptr<DisclaimersWireframe> wireframe,
                         std::unique_ptr<DisclaimersDataSource> dataSource);
    // Defined in the source file, because destroying the unique_ptr members needs the complete
    // types, which are only declared here.
    ~DisclaimersPresenter() override;

    // Held weakly: the view controller holds this presenter.
    void setUserInterface(DisclaimersViewInterface* userInterface);
    // The presenter keeps ownership, so the pointer must not be deleted or used after the
    // presenter is gone.
    DisclaimersDataSource* dataSource() const { return dataSource_.get(); }

    void viewDidSetup() override;
    void backSelected() override;
    void didSelectRow(const ui::IndexPath& indexPath) override;

    void didLoad(const std::vector<Disclaimer>& disclaimers) override;

private:
    std::shared_ptr<DisclaimersInteractorInput> interactor_;
    std::unique_ptr<DisclaimersWireframe> wireframe_;
    std::unique_ptr<DisclaimersDataSource> dataSource_;
    WeakUserInterface<DisclaimersViewInterface> userInterface_;
};
