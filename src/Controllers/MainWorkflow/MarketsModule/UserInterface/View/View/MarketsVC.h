#pragma once

#include "Controllers/MainWorkflow/MarketsModule/UserInterface/View/View/MarketsViewInterface.h"
#include "Controllers/ModuleBase/ModuleVC.h"

#include <memory>

class MarketsModuleInterface;
class MarketsView;
class ProgressButton;

// The Markets tab: "Markets" with the phone button in the navigation bar over a pager of three
// pages (indices, currency pairs, precious metals), changed by swiping or by a page title. The
// tab's own appearance callbacks reach all three pages, shown or not; moving between the pages
// fires none, so each page loads and runs its feed while the tab shows.
class MarketsVC : public ModuleVC<MarketsViewInterface>
{
    Q_OBJECT

public:
    explicit MarketsVC(std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~MarketsVC() override;

    std::shared_ptr<MarketsModuleInterface> eventHandler;

    MarketsView* contentView() const { return contentView_; }
    ProgressButton* phoneButton() const { return phoneButton_; }

    // MarketsViewInterface
    void setupPages(ui::ViewController* indices, ui::ViewController* fx, ui::ViewController* preciousMetals) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillLayoutSubviews() override;
    QList<ui::ViewController*> childrenForAppearance() const override;
    bool forwardsAppearanceByChildVisibility() const override { return false; }

private:
    MarketsView* contentView_;
    ProgressButton* phoneButton_ = nullptr;
};
