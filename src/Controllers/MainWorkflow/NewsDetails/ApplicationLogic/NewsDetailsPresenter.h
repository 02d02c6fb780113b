/*
 * Declares one object that plays three roles for the news page: event handler of the view
 * controller, output of the interactor and delegate of the data source. It shares ownership of the
 * interactor, wireframe and data source it is built with, while the view and the opener's delegate
 * are attached afterwards.
 */
#pragma once

#include "Controllers/MainWorkflow/NewsDetails/ApplicationLogic/DataSource/NewsDetailsDataSourceDelegate.h"
#include "Controllers/MainWorkflow/NewsDetails/ApplicationLogic/Interactor/NewsDetailsInteractorOutput.h"
#include "Controllers/MainWorkflow/NewsDetails/ApplicationLogic/NewsDetailsModuleInterface.h"
#include "Controllers/ModuleBase/WeakUserInterface.h"

#include <memory>

class NewsDetailsDataSource;
class NewsDetailsInteractorInput;
class NewsDetailsViewInterface;
class NewsDetailsWireframe;

class NewsDetailsPresenter : public NewsDetailsModuleInterface,
                             public NewsDetailsInteractorOutput,
                             public NewsDetailsDataSourceDelegate
{
public:
    NewsDetailsPresenter(std::shared_ptr<NewsDetailsInteractorInput> interactor,
                         std::shared_ptr<NewsDetailsWireframe> wireframe,
                         std::shared_ptr<NewsDetailsDataSource> dataSource);

    // Called once the view controller exists, separately from the constructor, because the two
    // refer to each other. Until then the calls that address the view do nothing.
    void setUserInterface(NewsDetailsViewInterface* userInterface);

    // NewsDetailsModuleInterface
    void viewDidSetup() override;
    void backSelected() override;
    void setNewsId(const QString& newsId) override;
    void setSourceType(K::Stats::SourceType sourceType) override;
    void setModuleDelegate(std::weak_ptr<NewsDetailsModuleDelegate> delegate) override;

    // NewsDetailsInteractorOutput
    void newsRequestStarted() override;
    void didLoadNews(const NewsDomainModel& item) override;
    void newsRequestEndedEmpty() override;
    void didFailLoadingNews(const ErrorBuilder& error) override;
    bool isShownOnTop() const override;

private:
    std::shared_ptr<NewsDetailsInteractorInput> interactor_;
    std::shared_ptr<NewsDetailsWireframe> wireframe_;
    // Not an owning pointer: the view controller holds this presenter through its eventHandler, so
    // owning it back would form a cycle.
    WeakUserInterface<NewsDetailsViewInterface> userInterface_;
    std::shared_ptr<NewsDetailsDataSource> dataSource_;
    std::weak_ptr<NewsDetailsModuleDelegate> moduleDelegate_;
};
