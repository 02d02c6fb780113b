#pragma once

#include "Controllers/MainWorkflow/News/ApplicationLogic/DataSource/NewsDataSourceDelegate.h"
#include "Controllers/MainWorkflow/News/ApplicationLogic/Interactor/NewsInteractorOutput.h"
#include "Controllers/MainWorkflow/News/ApplicationLogic/NewsModuleInterface.h"
#include "Controllers/MainWorkflow/NewsDetails/NewsDetailsModuleDelegate.h"
#include "Controllers/ModuleBase/WeakUserInterface.h"

#include <memory>

class NewsDataSource;
class NewsInteractorInput;
class NewsViewInterface;
class NewsWireframe;

// The news list's presenter. Every appearance starts again from the first page, with the network
// activity indicator on; a page, a refusal or a failure turns it off. The empty text shows
// whenever no row is left. A delete button asks first, then deletes under the loading indicator
// and removes the item's rows once the service confirmed. An item's page, opened from its row,
// tells this presenter that the item was read: its rows turn light.
class NewsPresenter : public NewsModuleInterface,
                      public NewsInteractorOutput,
                      public NewsDataSourceDelegate,
                      public NewsDetailsModuleDelegate,
                      public std::enable_shared_from_this<NewsPresenter>
{
public:
    NewsPresenter(std::shared_ptr<NewsInteractorInput> interactor, std::shared_ptr<NewsWireframe> wireframe,
                  std::shared_ptr<NewsDataSource> dataSource);
    ~NewsPresenter() override;

    void setUserInterface(NewsViewInterface* userInterface);
    const std::shared_ptr<NewsInteractorInput>& interactor() const { return interactor_; }
    const std::shared_ptr<NewsDataSource>& dataSource() const { return dataSource_; }

    // NewsModuleInterface
    void viewDidSetup() override;
    void loadNextPage() override;
    void didSelectNews(const QString& id) override;

    // NewsInteractorOutput
    void didLoadNews(const std::vector<NewsDomainModel>& news, bool isFirstPage) override;
    void didDeleteNews(const QString& id) override;
    void didFailLoading(const ErrorBuilder& error) override;
    void hideLoading() override;

    // NewsDataSourceDelegate
    void dataSourceDidUpdate() override;
    void didRequestDelete(const QString& id) override;

    // NewsDetailsModuleDelegate
    void didReadNews(const QString& id) override;

    // The confirmed deletion.
    void deleteNews(const QString& id);

private:
    void loadingEnded() const;

    std::shared_ptr<NewsInteractorInput> interactor_;
    std::shared_ptr<NewsWireframe> wireframe_;
    WeakUserInterface<NewsViewInterface> userInterface_;
    std::shared_ptr<NewsDataSource> dataSource_;
};
