#pragma once

#include "Controllers/MainWorkflow/Equities/UserInterface/View/View/EquitiesViewInterface.h"
#include "Controllers/ModuleBase/ModuleVC.h"

#include <memory>

class EquitiesModuleInterface;
class EquitiesView;
class ProgressButton;

// The Equities tab: the four lists as pages of a pager under a navigation bar with three buttons,
// from the right edge inwards the call to the personal trader, the presentation and the order.
// Only the page on screen takes part in the tab's appearance: it alone is live while the tab shows.
// Moving to another page makes the page leaving disappear (it stops) and the page coming appear
// (it loads again and starts), as a list that a container hides or shows.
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

    // The page on screen, null before the pages are set.
    ui::ViewController* shownPage() const;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillLayoutSubviews() override;
    QList<ui::ViewController*> childrenForAppearance() const override;
    bool forwardsAppearanceByChildVisibility() const override { return false; }

private:
    void pageChanged(int index);

    EquitiesView* contentView_;
    QList<ui::ViewController*> pages_;
    ui::ViewController* shownPage_ = nullptr;
    ProgressButton* phoneButton_ = nullptr;
    ProgressButton* conceptButton_ = nullptr;
    ProgressButton* sortingButton_ = nullptr;
};
