// Scene "logs-settings": the log settings pushed from the log screen, with the socket and
// statistics categories switched off (the stored choice is put back afterwards).

#include "ScreenScene.h"

#include "Controllers/Debug/Logs/UserInterface/View/View/LogsVC.h"
#include "Library/Logger/Logger.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/Widgets/NavigationController.h"

namespace {

// The stored categories replaced while it lives.
class StoredCategories
{
public:
    // The old value is read in the initialiser list, before the body overwrites it under the same
    // key.
    explicit StoredCategories(const QList<Logger::LogType>& types)
        : previous_(UserDefaults::standard().stringArrayForKey(key()))
    {
        Logger::saveEnabledLogTypes(types);
    }
    ~StoredCategories()
    {
        // An absent key is removed again rather than stored as an empty list, so that "never
        // chosen" stays distinct from "all switched off".
        if (previous_) {
            UserDefaults::standard().setStringArray(key(), *previous_);
        } else {
            UserDefaults::standard().remove(key());
        }
    }
    // A copy would write the old value back a second time, possibly while the other is still in
    // use.
    StoredCategories(const StoredCategories&) = delete;
    StoredCategories& operator=(const StoredCategories&) = delete;

private:
    static QString key() { return QString::fromLatin1(Logger::kSettingsKey); }
    std::optional<QStringList> previous_;
};

QImage render(const SceneRegistry::Options& options)
{
    using LogType = Logger::LogType;
    // Declared before the scene so that it is destroyed after it: the screens see these five
    // categories for their whole life, and the early returns below restore the stored choice too.
    const StoredCategories categories(
        { LogType::apiRequest, LogType::apiResponse, LogType::apiError, LogType::notifications, LogType::default_ });
    ScreenScene scene(options);
    auto* root = new ui::ViewController();
    scene.window().setRootViewController(root);
    auto* navigation = new ui::NavigationController(scene.assemblyFactory().makeLogsVC());
    navigation->setModalPresentationStyle(ui::ViewController::ModalPresentationStyle::FullScreen);
    root->present(navigation, false);
    // Without a presenting controller the presentation did not take place, and the empty image
    // reports that there is no picture.
    if (!navigation->presentingViewController()) {
        return {};
    }
    // This picture is dropped; it only has the log screen drawn once before the settings cover it.
    scene.picture();
    // What the log screen's settings row does.
    auto* logs = qobject_cast<LogsVC*>(navigation->topViewController());
    if (!logs) {
        return {};
    }
    logs->openLogsSettings();
    // The log screen and the settings make two. The count is taken right after the call, so the
    // push has to happen within it.
    if (navigation->viewControllers().size() != 2) {
        return {};
    }
    return scene.picture();
}

const SceneRegistry::Registration registration({
    QStringLiteral("logs-settings"),
    QStringLiteral("The log settings: eight categories, checkmarks on the five switched on."),
    render,
});

} // namespace
