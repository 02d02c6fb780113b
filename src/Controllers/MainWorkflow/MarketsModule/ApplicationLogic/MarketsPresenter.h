#pragma once

#include "Controllers/MainWorkflow/MarketsModule/ApplicationLogic/MarketsModuleInterface.h"
#include "Controllers/ModuleBase/WeakUserInterface.h"

#include <memory>

class MarketsViewInterface;
class MarketsWireframe;

// Hands the wireframe's three pages to the Markets tab's controller once its view is set up. The
// tab has no work of its own: each page loads and keeps its data itself.
class MarketsPresenter : public MarketsModuleInterface
{
public:
    explicit MarketsPresenter(std::shared_ptr<MarketsWireframe> wireframe);
    ~MarketsPresenter() override;

    void setUserInterface(MarketsViewInterface* userInterface);
    const std::shared_ptr<MarketsWireframe>& wireframe() const { return wireframe_; }

    // MarketsModuleInterface
    void viewDidSetup() override;

private:
    std::shared_ptr<MarketsWireframe> wireframe_;
    WeakUserInterface<MarketsViewInterface> userInterface_;
};
