/*
 * Connects the record, the price feed and the bar's buttons to the header and the grid. Setting up
 * the view starts the load, and the appearance callbacks start and stop the feed. Two copies of
 * the record are in play: the page's own, changed by prices and watchlist answers, decides what is
 * drawn and which way the watchlist button toggles, while the provider's, kept as loaded, feeds
 * the alert editor.
 */
#include "Controllers/MainWorkflow/MiniFutureDetails/UserInterface/View/View/MiniFutureDetailsController.h"

#include "Controllers/MainWorkflow/MiniFutureDetails/ApplicationLogic/MiniFutureDetailsDataProvider.h"
#include "Controllers/MainWorkflow/MiniFutureDetails/UserInterface/View/View/MiniFutureDetailsView.h"
#include "Controllers/MainWorkflow/MiniFutureDetails/UserInterface/View/View/ParametersView.h"
#include "Controllers/MainWorkflow/SetAlert/ApplicationLogic/SetAlertModuleInterface.h"
#include "Controllers/MainWorkflow/SetAlert/SetAlertAssembly.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Library/BaseModule/NavigationBarButtonType.h"
#include "Library/BaseModule/RequiredAuthorizationWireframe.h"
#include "Library/BaseModule/RightBarButton.h"
#include "Library/BaseModule/TraderCallButton.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/Constants/AlertModuleType.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Library/UI/ReusableViews/View/StrikeTypeView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/NavigationItem.h"

#include <L10n.h>

#include <QPointer>

MiniFutureDetailsController::MiniFutureDetailsController(
    MiniFutureDetailsView* contentView, std::shared_ptr<MiniFutureDetailsDataProvider> dataProvider,
    AssemblyFactory* assemblyFactory, std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe,
    std::unique_ptr<VyxErrorsHandler> errorHandler)
    : ModuleVC(std::move(errorHandler))
    , contentView_(contentView)
    , dataProvider_(std::move(dataProvider))
    , assemblyFactory_(assemblyFactory)
    , gate_(std::move(requiredAuthorizationWireframe))
{
    // The char only supplies a reference count. Both references share that count but point at this
    // page without owning it, so releasing them never deletes the page, and the weak references
    // handed out stop locking once the page's members are gone.
    const auto lifetime = std::make_shared<char>();
    handlerReference_ = std::shared_ptr<MiniFuturesDetailsDataHandler>(lifetime, this);
    alertDelegateReference_ = std::shared_ptr<SetAlertModuleDelegate>(lifetime, this);
}

MiniFutureDetailsController::~MiniFutureDetailsController()
{
    // Until loadView() has run, the view has no other owner and must be deleted here. Afterwards
    // it has been handed over through setView(), and deleting it here as well would free it twice.
    if (!wasViewLoaded()) {
        delete contentView_;
    }
}

void MiniFutureDetailsController::loadView()
{
    setView(contentView_);
}

void MiniFutureDetailsController::viewDidLoad()
{
    ModuleVC::viewDidLoad();
    // Raised before the request goes out: an answer arriving at once would otherwise end the
    // indicator before it began, and it would then keep spinning.
    showLoading(true);
    dataProvider_->loadMiniFuture();
    addNavigationButtons();
    // The name stands in the header band; the bar shows none.
    setTitle(QString());
}

void MiniFutureDetailsController::viewWillAppear(bool animated)
{
    ModuleVC::viewWillAppear(animated);
    navigationItem()->setLargeTitleDisplayMode(ui::NavigationItem::LargeTitleDisplayMode::Never);
}

void MiniFutureDetailsController::viewDidAppear(bool animated)
{
    ModuleVC::viewDidAppear(animated);
    // Runs on each appearance, not just the first, because the feed is stopped whenever the page
    // is about to disappear.
    dataProvider_->startUpdates();
}

void MiniFutureDetailsController::viewWillDisappear(bool animated)
{
    ModuleVC::viewWillDisappear(animated);
    dataProvider_->stopUpdates();
}

void MiniFutureDetailsController::viewWillLayoutSubviews()
{
    ModuleVC::viewWillLayoutSubviews();
    contentView_->makeConstraintsIfNeeded(safeAreaInsets());
}

void MiniFutureDetailsController::addNavigationButtons()
{
    // Titled after the page below; "Back" when it has no title.
    const ui::ViewController* previous = previousViewController(*this);
    const QString backTitle = previous && previous != this && !previous->title().isEmpty() ? previous->title()
                                                                                           : L10n::back();
    // The closure holds the page weakly and checks for a navigation controller, so a tap after the
    // page is gone or has left its stack does nothing.
    backButton_ = addBackButton(navigationItem(), backTitle, [weakSelf = QPointer<MiniFutureDetailsController>(this)] {
        if (weakSelf && weakSelf->navigationController()) {
            weakSelf->navigationController()->popViewController(true);
        }
    });
    // The order of the three append calls is the order on the bar, counted from the right edge
    // inwards; swapping two calls swaps their buttons.
    phoneButton_ = appendTraderCallButton(this);

    // The cast relies on the callback being handed the controller passed here, which is this page.
    watchlistNavigationButton_ = appendRightBarButton(
        this, [](ui::ViewController& shown) { static_cast<MiniFutureDetailsController&>(shown).toggleWatchlist(); });
    // No highlighted image of its own: pressed while unselected it shows the normal one.
    const QPixmap watchlistSelected = navigationBarSelectedImage(NavigationBarButtonType::watchlist);
    watchlistNavigationButton_->setImage(navigationBarImage(NavigationBarButtonType::watchlist));
    watchlistNavigationButton_->setImage(watchlistSelected, ui::Button::State::selected);
    watchlistNavigationButton_->setImage(watchlistSelected, ui::Button::State::selectedHighlighted);

    setAlertButton_ = appendRightBarButton(
        this, [](ui::ViewController& shown) { static_cast<MiniFutureDetailsController&>(shown).openSetAlert(); });
    const QPixmap setAlertSelected = navigationBarSelectedImage(NavigationBarButtonType::setAlert);
    setAlertButton_->setImage(navigationBarImage(NavigationBarButtonType::setAlert));
    setAlertButton_->setImage(setAlertSelected, ui::Button::State::highlighted);
    setAlertButton_->setImage(setAlertSelected, ui::Button::State::selected);
}

ui::Button* MiniFutureDetailsController::watchlistNavigationButton() const
{
    return watchlistNavigationButton_;
}

// The record and its prices

void MiniFutureDetailsController::didLoadMiniFuture(const MiniFutureDomainModel& miniFuture)
{
    // From here on batches and watchlist toggles take effect, since both are ignored while this is
    // empty.
    viewModel_.emplace(miniFuture);
    showLoading(false);
    showRecord(*viewModel_);
    // The load is started before the buttons are added, so the pointer can still be null if the
    // record arrives at once.
    if (watchlistNavigationButton_) {
        watchlistNavigationButton_->setSelected(viewModel_->isInWatchList);
    }
}

void MiniFutureDetailsController::didReceiveUpdates(const std::vector<ProductUpdateModel>& updates)
{
    if (!viewModel_) {
        return;
    }
    // The batch is applied in order to a copy and drawn once, so the last update wins: closing
    // prices 10.1, 10.3 and 10.2 in one batch show as 10.2. Starting from the current record keeps
    // what prices do not carry, such as the watchlist membership.
    MiniFutureDetailsViewModel moved = *viewModel_;
    for (const ProductUpdateModel& update : updates) {
        moved.update(update);
    }
    showRecord(moved);
    viewModel_ = std::move(moved);
}

void MiniFutureDetailsController::showRecord(const MiniFutureDetailsViewModel& viewModel)
{
    contentView_->previousProductLabel()->setText(viewModel.name);
    contentView_->titleLabel()->setText(viewModel.title);
    setDesktopTitle(viewModel.title);
    // A record without a strike type leaves this view as it is; the other widgets are still
    // filled.
    if (viewModel.strikeType) {
        contentView_->strikeTypeView()->configure(*viewModel.strikeType);
    }
    contentView_->parametersView()->update(viewModel);
}

// The bar's buttons

void MiniFutureDetailsController::toggleWatchlist()
{
    if (!viewModel_) {
        return;
    }
    // The membership is only read here. The provider writes the new value when the service agrees,
    // so a second call before the answer repeats the same request.
    if (viewModel_->isInWatchList) {
        dataProvider_->removeFromWatchlist();
    } else {
        dataProvider_->addToWatchlist();
    }
}

void MiniFutureDetailsController::openSetAlert()
{
    // Tests the provider's record rather than the page's, as that is the one the editor is built
    // from. Checking ahead of the gate spares the user a login that would lead nowhere.
    if (!dataProvider_->miniFuture()) {
        return;
    }
    // The gate may call back after a login, by which time the page can be gone; the QPointer is
    // then null and no editor opens.
    gate_->performAuthorized(this, [weakSelf = QPointer<MiniFutureDetailsController>(this)] {
        if (weakSelf) {
            weakSelf->presentSetAlert();
        }
    });
}

void MiniFutureDetailsController::presentSetAlert()
{
    const std::optional<MiniFutureDetailsViewModel>& record = dataProvider_->miniFuture();
    if (!record) {
        return;
    }
    const K::AlertModuleType type = K::AlertModuleType::miniFuture(record->domainModel);
    ui::ViewController* editor = assemblyFactory_->makeSetAlertAssembly()->buildModule(
        [&](const std::shared_ptr<SetAlertModuleInterface>& module) {
            module->setAlertType(type);
            module->setModuleDelegate(alertDelegateReference_);
        });
    auto* navigation = new ui::NavigationController(editor);
    navigation->setModalPresentationStyle(ui::ViewController::ModalPresentationStyle::FullScreen);
    present(navigation, true);
    // The presenting controller tells whether the presentation took effect. If it did not, nobody
    // else has taken the navigation controller, so it is deleted here.
    if (navigation->presentingViewController() == nullptr) {
        delete navigation; // refused: the page is not on top of its window
    }
}

// A saved alert marks the product as watched on the page without a request from here. Button and
// record change together, so the next tap on the button asks for removal.
void MiniFutureDetailsController::didSaveAlerts()
{
    if (watchlistNavigationButton_) {
        watchlistNavigationButton_->setSelected(true);
    }
    if (viewModel_) {
        viewModel_->isInWatchList = true;
    }
}
