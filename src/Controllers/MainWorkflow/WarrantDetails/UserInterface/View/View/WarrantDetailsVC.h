#pragma once

#include "Controllers/MainWorkflow/WarrantDetails/ApplicationLogic/WarrantDetailsModuleInterface.h"
#include "Controllers/MainWorkflow/WarrantDetails/UserInterface/View/View/WarrantDetailsViewInterface.h"
#include "Controllers/ModuleBase/DetailsPage/DetailsPageVC.h"

#include <memory>

class BackButton;
class WarrantDetailsController;
class WarrantDetailsView;

// The warrant details page: the header band and the table of rows, under a navigation bar without
// a title, with a back button and, from the right edge inwards, the trader call, watchlist and
// set-alert buttons. It reports set-up, appearance and taps to its presenter; the phone button
// runs its own login gate. Its appearance starts and stops the page's live prices.
class WarrantDetailsVC : public DetailsPageVC<WarrantDetailsViewInterface, WarrantDetailsModuleInterface>
{
    Q_OBJECT

public:
    explicit WarrantDetailsVC(std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~WarrantDetailsVC() override;

    WarrantDetailsView* contentView() const { return contentView_; }
    WarrantDetailsController* controller() const { return controller_.get(); }
    BackButton* backButton() const { return backButton_; }

    // WarrantDetailsViewInterface
    void showTitles(const QString& title, const QString& underlyingName) override;
    void showCategory(K::CategoryType category) override;
    void showStrikeType(K::StrikeType strikeType) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;

private:
    void addNavigationButtons();

    WarrantDetailsView* contentView_;
    std::unique_ptr<WarrantDetailsController> controller_;
    BackButton* backButton_ = nullptr;
};
