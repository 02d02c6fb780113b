/*
 * Checks that a text is a full web address and passes it to the application to open, reporting
 * whether it did.
 */
#include "Library/BaseModule/SafariPageWireframe.h"

#include "Library/Logger/Logger.h"
#include "Platform/Widgets/Application.h"

#include <QUrl>

bool SafariPageWireframe::open(const QString& urlString, ui::ViewController*)
{
    const QUrl url(urlString, QUrl::StrictMode);
    // A relative text such as "page.html" can parse as a valid URL, but it has no host and is
    // refused here.
    if (urlString.isEmpty() || !url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http")) {
        Logger::log(QStringLiteral("External page not opened: the scheme \"%1\" is not a web address").arg(scheme),
                    Logger::LogType::default_, Logger::Level::warning);
        return false;
    }
    ui::Application::shared()->open(url);
    return true;
}
