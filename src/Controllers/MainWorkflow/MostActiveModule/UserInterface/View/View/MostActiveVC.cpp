/*
 * Joins the table's view, its controller and the presenter into one screen. Appearance and taps go
 * from here to the presenter, while its requests to reload or to show the empty state go on to the
 * table. The content view is made in the constructor, before the view loads, so the table can be
 * set up early. Calls to the presenter are skipped while none is set.
 */
#include "Controllers/MainWorkflow/MostActiveModule/UserInterface/View/View/MostActiveVC.h"

#include "Controllers/MainWorkflow/MostActiveModule/ApplicationLogic/MostActivePresenter.h"
#include "Controllers/MainWorkflow/MostActiveModule/UserInterface/View/View/MostActiveController.h"
#include "Controllers/MainWorkflow/MostActiveModule/UserInterface/View/View/MostActiveView.h"
#include "Library/BaseModule/TraderCallButton.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/UI/Extensions/TableEmptyState.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/TableView.h"

#include <L10n.h>

#include <QPointer>

MostActiveVC::MostActiveVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : ModuleVC(std::move(errorHandler))
    , contentView_(new MostActiveView())
{
    // The controller takes its table from contentView_, so that view has to exist by now; the
    // initializer list makes it.
    controller_ = std::make_unique<MostActiveController>(contentView_->tableView());
    // This object is passed twice: as the delegate interface and as the QObject whose lifetime
    // guards that raw pointer.
    controller_->setDelegate(this, this);
}

MostActiveVC::~MostActiveVC()
{
    // The table goes with the view; its manager goes first.
    controller_.reset();
    // The content view is deleted here only if it was never loaded; once loadView has passed it to
    // setView, its deletion is no longer this destructor's task.
    if (!wasViewLoaded()) {
        delete contentView_;
    }
}

void MostActiveVC::setEventHandler(std::shared_ptr<MostActivePresenter> presenter)
{
    eventHandler_ = std::move(presenter);
    setEmptyDelegate(*contentView_->tableView(), eventHandler_);
}

void MostActiveVC::setEmptyViewHidden(bool hidden)
{
    ::setEmptyViewHidden(*contentView_->tableView(), hidden);
}

void MostActiveVC::reloadData()
{
    contentView_->tableView()->reloadData();
}

void MostActiveVC::loadView()
{
    setView(contentView_);
}

void MostActiveVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    if (eventHandler_) {
        eventHandler_->viewDidSetup();
    }
    setTitle(L10n::mostActiveNavigationTitle());
    phoneButton_ = appendTraderCallButton(this);
}

void MostActiveVC::viewDidAppear(bool animated)
{
    BaseVC::viewDidAppear(animated);
    if (eventHandler_) {
        // The argument says whether the screen is going away: false here, true in
        // viewWillDisappear.
        eventHandler_->viewStateChanged(false);
    }
}

void MostActiveVC::viewWillDisappear(bool animated)
{
    BaseVC::viewWillDisappear(animated);
    if (eventHandler_) {
        eventHandler_->viewStateChanged(true);
    }
}

void MostActiveVC::viewWillLayoutSubviews()
{
    BaseVC::viewWillLayoutSubviews();
    // The inset is read at layout time, and int() drops any fraction: 34.5 would arrive as 34.
    contentView_->makeConstraintsIfNeeded(int(safeAreaInsets().bottom()));
}

void MostActiveVC::didSelectWarrant(const QString& id)
{
    if (eventHandler_) {
        eventHandler_->didSelectWarrant(id);
    }
}
