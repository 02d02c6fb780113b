/*
 * Declares the promotion page's presenter, which takes calls from the view on one interface and
 * picture results from the interactor on another. It owns the interactor and wireframe, while the
 * view is attached separately after construction.
 */
#pragma once

#include "Controllers/MainWorkflow/PromotionPage/ApplicationLogic/Interactor/PromotionPageInteractorOutput.h"
#include "Controllers/MainWorkflow/PromotionPage/ApplicationLogic/PromotionPageModuleInterface.h"
#include "Controllers/ModuleBase/WeakUserInterface.h"

#include <memory>

class PromotionPageInteractorInput;
class PromotionPageViewInterface;
class PromotionPageWireframe;

// Has to be owned by a shared_ptr: closing a page without a promotion goes through weak_from_this,
// which would otherwise yield an empty pointer and leave the page open.
class PromotionPagePresenter : public PromotionPageModuleInterface,
                               public PromotionPageInteractorOutput,
                               public std::enable_shared_from_this<PromotionPagePresenter>
{
public:
    // Opened by the button when the page has no promotion.
    static constexpr const char* kFallbackLink = "https://www.example.com/derivatives";

    PromotionPagePresenter(std::shared_ptr<PromotionPageInteractorInput> interactor,
                           std::shared_ptr<PromotionPageWireframe> wireframe);

    void setUserInterface(PromotionPageViewInterface* userInterface);

    // PromotionPageModuleInterface
    void configure(const PromotionDomainModel& promotion) override;
    // Expects configure and setUserInterface to have been called already.
    void viewDidSetup() override;
    void backSelected() override;
    void openPromotionLink() override;
    void openLink(const QString& urlString) override;

    // PromotionPageInteractorOutput
    void setImage(const std::optional<QByteArray>& data) override;

private:
    // The interactor refers back to its output only weakly, so this strong reference forms no
    // cycle.
    std::shared_ptr<PromotionPageInteractorInput> interactor_;
    std::shared_ptr<PromotionPageWireframe> wireframe_;
    // Tested for null before each use, as the view can disappear first.
    WeakUserInterface<PromotionPageViewInterface> userInterface_;
};
