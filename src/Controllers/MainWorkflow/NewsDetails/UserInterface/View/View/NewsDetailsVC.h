#pragma once

#include "Controllers/MainWorkflow/NewsDetails/UserInterface/View/View/NewsDetailsDateView.h"
#include "Controllers/MainWorkflow/NewsDetails/UserInterface/View/View/NewsDetailsViewInterface.h"
#include "Controllers/ModuleBase/ModuleVC.h"
#include "Library/UI/ReusableViews/BackButton.h"

#include <QPointer>

#include <memory>

class NewsDetailsController;
class NewsDetailsModuleInterface;
class NewsDetailsView;

// The page of one news item: the headline in a dark band, the text as the one row of a table,
// the publication date as a badge on the right of the navigation bar, and a back button named
// after the page below ("Back" when it has none or it is untitled). Leaving the page ends the
// running news readings.
class NewsDetailsVC : public ModuleVC<NewsDetailsViewInterface>
{
    Q_OBJECT

public:
    explicit NewsDetailsVC(std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~NewsDetailsVC() override;

    std::shared_ptr<NewsDetailsModuleInterface> eventHandler;

    NewsDetailsView* contentView() const { return contentView_; }
    NewsDetailsController* controller() const { return controller_.get(); }
    BackButton* backButton() const { return backButton_; }
    // The badge of the loaded item; null before.
    NewsDetailsDateView* dateView() const { return dateView_; }

    // NewsDetailsViewInterface
    void showHeadline(const QString& headline) override;
    void showPublishDate(const QDateTime& date) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewWillLayoutSubviews() override;

private:
    NewsDetailsView* contentView_;
    std::unique_ptr<NewsDetailsController> controller_;
    QPointer<BackButton> backButton_;
    QPointer<NewsDetailsDateView> dateView_;
};
