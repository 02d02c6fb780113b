/*
 * Hosts the menu's table and guards the log screen behind a code prompt. The constructor builds
 * the view and its table controller, loadView() passes the view on, and viewDidLoad() connects the
 * event handler and adds the hidden gesture. The gesture leads to showLogsPrompt(), whose buttons
 * end in checkLogsCode(), and only a match reaches the event handler. The handler has to be set
 * before the view loads, because the table controller gets its delegate there.
 */
#include "Controllers/MainWorkflow/MoreModule/UserInterface/View/View/MoreVC.h"

#include "Controllers/MainWorkflow/MoreModule/ApplicationLogic/MoreModuleInterface.h"
#include "Controllers/MainWorkflow/MoreModule/UserInterface/View/View/MoreController.h"
#include "Controllers/MainWorkflow/MoreModule/UserInterface/View/View/MoreView.h"
#include "L10n.h"
#include "Library/BaseModule/AlertManager.h"
#include "Library/BaseModule/TopMostViewController.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/Extensions/TextFieldConfig.h"
#include "Library/UI/Extensions/TextFieldConfiguration.h"
#include "Platform/Core/Bundle.h"
#include "Platform/Widgets/AlertController.h"
#include "Platform/Widgets/NavigationBar.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/TapGestureRecognizer.h"
#include "Platform/Widgets/TextField.h"

namespace {

constexpr int kLogsGestureTaps = 5;
constexpr int kLogsGestureTouches = 2;
constexpr int kLogsCodeMaxLength = 10;

} // namespace

// The initialisers depend on the order of the fields in the class: contentView_ is read from
// ownedContentView_, and the table controller then needs contentView_ for its table. Reordering
// those fields would read a pointer that is not yet set.
MoreVC::MoreVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : ModuleVC(std::move(errorHandler))
    , ownedContentView_(std::make_unique<MoreView>())
    , contentView_(ownedContentView_.get())
    , controller_(std::make_unique<MoreController>(contentView_->tableView()))
{
}

MoreVC::~MoreVC()
{
    // The table controller lets go of the table before the view (and the table) go.
    controller_.reset();
}

void MoreVC::loadView()
{
    // Only the ownership is given up here; contentView_ keeps pointing at the same view.
    setView(ownedContentView_.release());
}

void MoreVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    // Set before viewDidSetup(), so the rows have a receiver for their taps by the time the
    // handler prepares the screen.
    controller_->delegate = eventHandler;
    if (eventHandler)
        eventHandler->viewDidSetup();
    setTitle(L10n::moreNavigationTitle());
    addLogsGesture();
}

void MoreVC::addLogsGesture()
{
    ui::NavigationController* navigation = navigationController();
    // Without a navigation controller there is no bar to listen on. An existing recognizer is
    // kept, since a second one would call showLogsPrompt() twice for one gesture.
    if (!navigation || logsGesture_)
        return;
    logsGesture_ = new ui::TapGestureRecognizer(navigation->navigationBar());
    logsGesture_->setNumberOfTapsRequired(kLogsGestureTaps);
    logsGesture_->setNumberOfTouchesRequired(kLogsGestureTouches);
    connect(logsGesture_, &ui::TapGestureRecognizer::recognized, this, &MoreVC::showLogsPrompt);
}

void MoreVC::showLogsPrompt()
{
    ui::ViewController* top = keyWindowTopMostViewController();
    // The gesture can be repeated while the prompt is open; this check keeps a second alert from
    // stacking on the first.
    if (!top || qobject_cast<ui::AlertController*>(top))
        return;
    auto* alert = new ui::AlertController(std::nullopt, L10n::password());
    // The field's text as it is when a button closes the alert.
    auto text = std::make_shared<QString>();
    alert->addTextField([text](ui::TextField* field) {
        configure(*field,
                  TextFieldConfig(QString(), TextFieldConfig::KeyboardType::default_, kLogsCodeMaxLength,
                                  &TextFieldConfig::acceptAll));
        // The text is copied on each change into a string shared with the button handlers, so they
        // need not touch the field itself.
        QObject::connect(field, &QLineEdit::textChanged, field, [text](const QString& now) { *text = now; });
    });
    // The menu may be destroyed while the alert is still open; the pointer then reads null and the
    // button does nothing.
    QPointer<MoreVC> weakSelf(this);
    // Makes one handler per button, which differ only in the confirmed flag: true for OK, false
    // for Cancel.
    const auto handler = [weakSelf, text](bool confirmed) {
        return [weakSelf, text, confirmed](const ui::AlertAction&) {
            if (weakSelf)
                weakSelf->checkLogsCode(confirmed, *text);
        };
    };
    alert->addAction(ui::AlertAction(AlertManager::title(AlertManager::AlertButton::ok),
                                     ui::AlertAction::Style::Default, handler(true)));
    alert->addAction(ui::AlertAction(AlertManager::title(AlertManager::AlertButton::cancel),
                                     ui::AlertAction::Style::Cancel, handler(false)));
    AlertManager::present(alert, top);
}

void MoreVC::checkLogsCode(bool confirmed, const QString& text)
{
    if (!confirmed || text.isEmpty())
        return;
    // Compared exactly (case and spaces count); without a configured code nothing matches.
    const std::optional<QString> code = Bundle::main().optionalString(QString::fromLatin1(kLogsAccessCodeKey));
    if (!code || code->isEmpty() || text != *code)
        return;
    if (eventHandler)
        eventHandler->openLogs();
}
