// Scenes "set-alert" and "set-alert-switched-off": the alert editor for the demo warrant,
// presented full screen from a page as its openers present it, for the demo subscriber, whose
// stored expiry and price alerts switch both rows on; in the second the expiry row is then switched
// off with its switch, as a user does.

#include "SceneRegistry.h"

#include "Application/AssemblyFactoryImpl.h"
#include "Application/ServiceFactoryImpl.h"
#include "Controllers/MainWorkflow/SetAlert/ApplicationLogic/SetAlertModuleInterface.h"
#include "Controllers/MainWorkflow/SetAlert/SetAlertAssembly.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Services/Warrants/WarrantsContentService.h"
#include "Library/Constants/AlertModuleType.h"
#include "Library/UI/Appearance.h"
#include "Library/UI/ReusableViews/Cell/Alert/SliderCell.h"
#include "Library/UI/ReusableViews/Cell/Alert/SliderTextField.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/Switch.h"
#include "Platform/Widgets/ViewSnapshot.h"
#include "Platform/Widgets/Window.h"

#include <QEventLoop>
#include <QTimer>

namespace {

// Long enough for the alerts request and the rows' layout to settle.
constexpr int kSettleMilliseconds = 1500;

// Runs the event loop for a fixed time. render() calls it after presenting the editor, after
// switching the expiry row off and after dismissing the editor, since each of these may leave work
// for the loop.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(kSettleMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Turns the asynchronous request into a plain return value by waiting in a local event loop. An
// error, a timeout and an answer without a record all come back as nullopt.
std::optional<WarrantDomainModel> demoWarrant(ServiceFactory& services)
{
    std::optional<WarrantDomainModel> warrant;
    QEventLoop loop;
    services.makeWarrantsContentService()
        ->loadWarrant(QStringLiteral("100001"))
        .subscribe(
            [&](std::optional<WarrantDomainModel> record) {
                warrant = std::move(record);
                loop.quit();
            },
            [&](const ErrorBuilder&) { loop.quit(); });
    // Upper limit for the wait; an answer or an error ends the loop sooner.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return warrant;
}

// With on, the editor is pictured as the stored alerts leave it; switchedOff adds one click before
// the picture.
enum class Expiry { on, switchedOff };

QImage render(const SceneRegistry::Options& options, Expiry expiry)
{
    const SceneRegistry::DemoSignIn session(QStringLiteral("subscriber@example.com"));
    if (!session.signedIn()) {
        return {};
    }
    // Must be read before Appearance::setup(), which changes the default that the end of this
    // function puts back.
    const ui::NavigationBarAppearance previousAppearance = ui::NavigationBarAppearance::defaultAppearance();
    Appearance::setup();
    AssemblyFactoryImpl assemblyFactory(std::make_shared<ServiceFactoryImpl>());
    const std::optional<WarrantDomainModel> warrant = demoWarrant(*assemblyFactory.serviceFactory());
    if (!warrant) {
        return {};
    }
    // Declared outside the block, so that the window is gone before the appearance is put back
    // while the picture remains.
    QImage image;
    {
        ui::Window window;
        window.setSafeAreaInsets(QMargins(0, 0, 0, options.bottomInset));
        window.makeKeyAndVisible();
        auto* page = new PlaceholderVC(QStringLiteral("Warrant"), assemblyFactory.serviceFactory()->makeErrorHandler());
        window.setRootViewController(new ui::NavigationController(page));
        ui::ViewController* editor = assemblyFactory.makeSetAlertAssembly()->buildModule(
            [&](const std::shared_ptr<SetAlertModuleInterface>& module) {
                // The warrant can be dereferenced here because its absence was ruled out above.
                module->setAlertType(K::AlertModuleType::warrant(*warrant));
            });
        // The editor gets a navigation stack of its own, separate from the one that holds the
        // page. This stack is what gets presented, so the full-screen style is set on it, before
        // present().
        auto* navigation = new ui::NavigationController(editor);
        navigation->setModalPresentationStyle(ui::ViewController::ModalPresentationStyle::FullScreen);
        page->present(navigation, false);
        settle();
        if (expiry == Expiry::switchedOff) {
            // The search returns rows at any depth, hidden ones too, hence the visibility test. A
            // price row shows its number field and is passed over; the expiry row has the field
            // hidden and its switch on, so it matches. isHidden() asks about the field's own
            // state, not that of its parents.
            for (SliderCell* row : navigation->view()->findChildren<SliderCell*>()) {
                // The expiry row is the one without a number field.
                if (row->isVisible() && row->textField()->isHidden() && row->selectionSwitch()->isOn()) {
                    // A click takes the same path as a user's tap, so the row's handlers run. The
                    // loop stops at once: one row is switched, and the list found earlier isn't
                    // used after the rows may have changed.
                    row->selectionSwitch()->click();
                    break;
                }
            }
            settle();
        }
        // Pictures the presented stack, not the window's root, which is the page beneath.
        image = ui::ViewSnapshot::image(navigation, options.scale);
        // Taken down in order: the editor is dismissed, the loop runs, and only then does the page
        // that presented it leave the window.
        page->dismiss(false);
        settle();
        window.setRootViewController(nullptr);
    }
    ui::NavigationBarAppearance::setDefault(previousAppearance);
    return image;
}

const SceneRegistry::Registration registration({
    QStringLiteral("set-alert"),
    QStringLiteral("The alert editor for the demo warrant: its expiry and price rows switched on by the stored "
                   "alerts, and the save row."),
    [](const SceneRegistry::Options& options) { return render(options, Expiry::on); },
    true,
});

// Differs from "set-alert" only in the Expiry value its lambda passes, so both pictures start from
// the same stored alerts.
const SceneRegistry::Registration switchedOffRegistration({
    QStringLiteral("set-alert-switched-off"),
    QStringLiteral("The alert editor for the demo warrant after its expiry row was switched off: the closed row "
                   "above the open price row, and the save row."),
    [](const SceneRegistry::Options& options) { return render(options, Expiry::switchedOff); },
    true,
});

} // namespace
