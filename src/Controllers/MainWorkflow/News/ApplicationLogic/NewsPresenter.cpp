/*
 * Connects the news screen, the interactor, the data source and the wireframe. A page goes from
 * the interactor into the data source, whose callback brings the list to the front before the
 * empty state is settled. A deletion goes from a row to a confirmation, then to the interactor,
 * and comes back as rows to remove. The view is looked up when needed, and its updates are skipped
 * if it is gone.
 */
#include "Controllers/MainWorkflow/News/ApplicationLogic/NewsPresenter.h"

#include "Controllers/MainWorkflow/News/ApplicationLogic/DataSource/NewsDataSource.h"
#include "Controllers/MainWorkflow/News/ApplicationLogic/Interactor/NewsInteractorInput.h"
#include "Controllers/MainWorkflow/News/NewsWireframe.h"
#include "Controllers/MainWorkflow/News/UserInterface/View/View/NewsViewInterface.h"

NewsPresenter::NewsPresenter(std::shared_ptr<NewsInteractorInput> interactor, std::shared_ptr<NewsWireframe> wireframe,
                             std::shared_ptr<NewsDataSource> dataSource)
    : interactor_(std::move(interactor))
    , wireframe_(std::move(wireframe))
    , dataSource_(std::move(dataSource))
{
}

NewsPresenter::~NewsPresenter() = default;

void NewsPresenter::setUserInterface(NewsViewInterface* userInterface)
{
    userInterface_.reset(userInterface);
}

void NewsPresenter::loadingEnded() const
{
    // viewDidSetup and loadNextPage turn on the network activity, deleteNews the loading
    // indicator. A failure may end either kind of request, so both are turned off.
    if (NewsViewInterface* view = userInterface_.get()) {
        view->showLoading(false);
        view->showNetworkActivity(false);
    }
}

void NewsPresenter::viewDidSetup()
{
    // Without the reset, a return to the screen would go on with the next page, or be refused
    // after the last one.
    interactor_->resetPaging();
    if (NewsViewInterface* view = userInterface_.get()) {
        // The indicator goes on before the request, because a refused load calls hideLoading from
        // inside loadNews; in the other order it would stay on.
        view->showNetworkActivity(true);
    }
    interactor_->loadNews();
}

void NewsPresenter::loadNextPage()
{
    if (NewsViewInterface* view = userInterface_.get()) {
        view->showNetworkActivity(true);
    }
    interactor_->loadNews();
}

void NewsPresenter::didSelectNews(const QString& id)
{
    // The presenter is passed as a weak pointer, so handing it over does not by itself keep it
    // alive.
    wireframe_->openNewsDetails(id, weak_from_this());
}

void NewsPresenter::didLoadNews(const std::vector<NewsDomainModel>& news, bool isFirstPage)
{
    loadingEnded();
    // The rows have to change before isEmpty is read below.
    dataSource_->update(news, isFirstPage);
    if (NewsViewInterface* view = userInterface_.get()) {
        view->setDataLoadedOnce(true);
        // The rows decide, not the page: an empty page after full ones leaves them shown.
        view->setEmptyViewHidden(!dataSource_->isEmpty());
    }
}

void NewsPresenter::didDeleteNews(const QString& id)
{
    if (NewsViewInterface* view = userInterface_.get()) {
        // Only the loading indicator goes off: a page may still be loading, and its network
        // activity stays on.
        view->showLoading(false);
    }
    // Removing the rows before isEmpty is read lets the deletion of the last item show the empty
    // text.
    dataSource_->removeNews(id);
    if (NewsViewInterface* view = userInterface_.get()) {
        view->setEmptyViewHidden(!dataSource_->isEmpty());
    }
}

void NewsPresenter::didFailLoading(const ErrorBuilder& error)
{
    loadingEnded();
    if (NewsViewInterface* view = userInterface_.get()) {
        view->showError(error);
    }
}

void NewsPresenter::hideLoading()
{
    loadingEnded();
}

void NewsPresenter::dataSourceDidUpdate()
{
    if (NewsViewInterface* view = userInterface_.get()) {
        view->bringListToFront();
    }
}

void NewsPresenter::didRequestDelete(const QString& id)
{
    NewsViewInterface* view = userInterface_.get();
    if (!view) {
        return;
    }
    // The answer may come much later, so the closure copies the id and holds the presenter weakly;
    // a confirmation after the presenter is gone deletes nothing.
    view->showDeleteConfirmation([weakSelf = weak_from_this(), id] {
        if (const auto self = weakSelf.lock()) {
            self->deleteNews(id);
        }
    });
}

void NewsPresenter::deleteNews(const QString& id)
{
    if (NewsViewInterface* view = userInterface_.get()) {
        view->showLoading(true);
    }
    interactor_->deleteNews(id);
}

void NewsPresenter::didReadNews(const QString& id)
{
    // An id without rows, such as an item deleted meanwhile, changes nothing.
    dataSource_->markRead(id);
}
