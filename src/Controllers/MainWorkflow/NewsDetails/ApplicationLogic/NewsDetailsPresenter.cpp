/*
 * Sits between the news page's view, interactor, data source and opener. Configuration and view
 * events go inwards to the interactor and the wireframe; results come back through the
 * interactor's output calls and are spread to the view, the data source and the delegate.
 * newsRequestStarted shows the loading indicator, and the three calls that end a request take it
 * down. The view and the delegate can go away first, so both are looked up at the moment of use
 * and skipped when missing.
 */
#include "Controllers/MainWorkflow/NewsDetails/ApplicationLogic/NewsDetailsPresenter.h"

#include "Controllers/MainWorkflow/NewsDetails/ApplicationLogic/DataSource/NewsDetailsDataSource.h"
#include "Controllers/MainWorkflow/NewsDetails/ApplicationLogic/Interactor/NewsDetailsInteractorInput.h"
#include "Controllers/MainWorkflow/NewsDetails/NewsDetailsModuleDelegate.h"
#include "Controllers/MainWorkflow/NewsDetails/NewsDetailsWireframe.h"
#include "Controllers/MainWorkflow/NewsDetails/UserInterface/View/View/NewsDetailsViewInterface.h"

NewsDetailsPresenter::NewsDetailsPresenter(std::shared_ptr<NewsDetailsInteractorInput> interactor,
                                           std::shared_ptr<NewsDetailsWireframe> wireframe,
                                           std::shared_ptr<NewsDetailsDataSource> dataSource)
    : interactor_(std::move(interactor))
    , wireframe_(std::move(wireframe))
    , dataSource_(std::move(dataSource))
{
}

void NewsDetailsPresenter::setUserInterface(NewsDetailsViewInterface* userInterface)
{
    userInterface_.reset(userInterface);
}

void NewsDetailsPresenter::viewDidSetup()
{
    interactor_->loadNewsDetails();
}

void NewsDetailsPresenter::backSelected()
{
    wireframe_->close(true);
}

void NewsDetailsPresenter::setNewsId(const QString& newsId)
{
    interactor_->setNewsId(newsId);
}

void NewsDetailsPresenter::setSourceType(K::Stats::SourceType sourceType)
{
    interactor_->setSourceType(sourceType);
}

void NewsDetailsPresenter::setModuleDelegate(std::weak_ptr<NewsDetailsModuleDelegate> delegate)
{
    moduleDelegate_ = std::move(delegate);
}

void NewsDetailsPresenter::newsRequestStarted()
{
    if (NewsDetailsViewInterface* view = userInterface_.get()) {
        view->showLoading(true);
    }
}

void NewsDetailsPresenter::didLoadNews(const NewsDomainModel& item)
{
    if (NewsDetailsViewInterface* view = userInterface_.get()) {
        view->setDataLoadedOnce(true);
        view->showLoading(false);
    }
    dataSource_->show(item);
    // The view is looked up again instead of reusing the pointer from above, because the data
    // source's work runs in between.
    if (NewsDetailsViewInterface* view = userInterface_.get()) {
        view->showHeadline(item.headline);
        view->showPublishDate(item.publishDate);
    }
    // Reported even when the view is gone, since this step depends only on the item and the
    // delegate. A delegate that was never set or has expired is skipped.
    if (const auto delegate = moduleDelegate_.lock()) {
        delegate->didReadNews(item.id);
    }
}

void NewsDetailsPresenter::newsRequestEndedEmpty()
{
    if (NewsDetailsViewInterface* view = userInterface_.get()) {
        view->showLoading(false);
    }
}

void NewsDetailsPresenter::didFailLoadingNews(const ErrorBuilder& error)
{
    if (NewsDetailsViewInterface* view = userInterface_.get()) {
        view->showLoading(false);
        view->showError(error);
    }
}

bool NewsDetailsPresenter::isShownOnTop() const
{
    // Without a view the page counts as not shown, so the answer is false.
    const NewsDetailsViewInterface* view = userInterface_.get();
    return view && view->isTopViewController();
}
