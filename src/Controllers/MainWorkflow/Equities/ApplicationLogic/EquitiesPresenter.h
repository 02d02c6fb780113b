#pragma once

#include "Controllers/MainWorkflow/Equities/ApplicationLogic/EquitiesModuleInterface.h"
#include "Controllers/MainWorkflow/Equities/ApplicationLogic/Interactor/EquitiesInteractorOutput.h"
#include "Controllers/ModuleBase/WeakUserInterface.h"

#include <memory>

class EquitiesInteractorInput;
class EquitiesViewInterface;
class EquitiesWireframe;

// Connects the Equities tab's buttons to the stored choices and the choices to the four lists: a
// new presentation switches every list at once without a reload; a new order reloads every list,
// in page order, shown or not.
class EquitiesPresenter : public EquitiesModuleInterface, public EquitiesInteractorOutput
{
public:
    EquitiesPresenter(std::shared_ptr<EquitiesInteractorInput> interactor,
                      std::shared_ptr<EquitiesWireframe> wireframe);
    ~EquitiesPresenter() override;

    void setUserInterface(EquitiesViewInterface* userInterface) { userInterface_.reset(userInterface); }
    const std::shared_ptr<EquitiesWireframe>& wireframe() const { return wireframe_; }

    // EquitiesModuleInterface
    void viewDidSetup() override;
    void toggleConcept() override;
    void toggleSorting() override;

    // EquitiesInteractorOutput
    void conceptChanged(bool isTable) override;
    void sortingChanged(bool isByPriceChange) override;

private:
    std::shared_ptr<EquitiesInteractorInput> interactor_;
    std::shared_ptr<EquitiesWireframe> wireframe_;
    WeakUserInterface<EquitiesViewInterface> userInterface_;
};
