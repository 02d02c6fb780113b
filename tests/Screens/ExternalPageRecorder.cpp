/*
 * Points QDesktopServices at handle() for five schemes on construction and unsets them on
 * destruction; both walk the one list, so a scheme added there is also given back, and addresses
 * gather in arrival order.
 */
#include "ExternalPageRecorder.h"

#include <QDesktopServices>
#include <QStringList>

namespace {

const QStringList kSchemes { QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("mailto"),
                             QStringLiteral("tel"), QStringLiteral("file") };

} // namespace

ExternalPageRecorder::ExternalPageRecorder()
{
    for (const QString& scheme : kSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "handle");
}

ExternalPageRecorder::~ExternalPageRecorder()
{
    for (const QString& scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void ExternalPageRecorder::handle(const QUrl& url)
{
    opened.append(url);
}
