#pragma once

#include "Controllers/MainWorkflow/Equities/UserInterface/View/View/EquitiesViewInterface.h"
#include "Controllers/ModuleBase/ModuleVC.h"

#include <memory>

class EquitiesModuleInterface;
class EquitiesView;
class ProgressButton;

// The Equities tab: the four lists as pages of a pager under a navigation bar with three buttons,
// from the right edge inwards the call to the personal trader, the presentation and the order.
// The tab's own appearance reaches all four lists whichever page shows, so every list is live
// while the tab shows and stopped while it does not; moving between pages changes nothing.
class EquitiesVC : public ModuleVC<EquitiesViewInterface>
{
    Q_OBJECT

public:
    explicit EquitiesVC(std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~EquitiesVC() override;

    std::shared_ptr<EquitiesModuleInterface> eventHandler;

    EquitiesView* contentView() const { return contentView_; }
    ProgressButton* phoneButton() const { return phoneButton_; }
    ProgressButton* conceptButton() const { return conceptButton_; }
    ProgressButton* sortingButton() const { return sortingButton_; }

    // EquitiesViewInterface
    void setConceptButton(bool isTable) override;
    void setSortingButton(bool isByPriceChange) override;
    void setPages(const QList<ui::ViewController*>& pages) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillLayoutSubviews() override;
    QList<ui::ViewController*> childrenForAppearance() const override;
    bool forwardsAppearanceByChildVisibility() const override { return false; }

private:
    EquitiesView* contentView_;
    QList<ui::ViewController*> pages_;
    ProgressButton* phoneButton_ = nullptr;
    ProgressButton* conceptButton_ = nullptr;
    ProgressButton* sortingButton_ = nullptr;
};
