/*
 * Turns a row of the More menu into its title, icon name and icon. Both icon functions first form
 * an artwork name and then share one helper, which reads the artwork's natural size and draws it
 * at a fixed width. The highlighted name is derived from the plain one, so renaming an artwork
 * means renaming its highlighted partner too.
 */
#include "Library/Constants/More.h"

#include "Platform/Core/SvgImage.h"

#include <L10n.h>

#include <cmath>

namespace K::More {

namespace {

constexpr int kImageWidth = 24;

QPixmap drawn(const QString& name, qreal devicePixelRatio)
{
    const QSize natural = ui::SvgImage::naturalSize(name);
    // QSize::isEmpty() holds when either side is zero or negative, so the division below never has
    // a zero width.
    if (natural.isEmpty())
        return {};
    // An artwork of 48 by 36 gives 24 * 36 / 48 = 18. The cast to double keeps the fraction until
    // lround.
    const int height = int(std::lround(double(kImageWidth) * natural.height() / natural.width()));
    return ui::SvgImage::pixmap(name, QSize(kImageWidth, height), std::nullopt, devicePixelRatio);
}

} // namespace

std::optional<Module> moduleFromRawValue(int raw)
{
    // Comparing with the known rows, instead of casting, keeps an unknown number from becoming a
    // Module.
    for (Module module : allModules)
        if (rawValue(module) == raw)
            return module;
    return std::nullopt;
}

QString imageName(Module module)
{
    switch (module) {
    case Module::warrants: return QStringLiteral("moreWarrants");
    case Module::miniFutures: return QStringLiteral("moreMiniFutures");
    case Module::alerts: return QStringLiteral("moreAlerts");
    case Module::settings: return QStringLiteral("moreSettings");
    // The artwork name is plural here, unlike the enumerator.
    case Module::contact: return QStringLiteral("moreContacts");
    case Module::disclaimer: return QStringLiteral("moreDisclaimer");
    }
    return {};
}

QString selectedImageName(Module module)
{
    return imageName(module) + QStringLiteral("Selected");
}

QPixmap image(Module module, qreal devicePixelRatio)
{
    return drawn(imageName(module), devicePixelRatio);
}

QPixmap selectedImage(Module module, qreal devicePixelRatio)
{
    return drawn(selectedImageName(module), devicePixelRatio);
}

QString title(Module module)
{
    switch (module) {
    case Module::warrants: return L10n::moreWarrantsTitle();
    case Module::miniFutures: return L10n::moreMiniFuturesTitle();
    case Module::alerts: return L10n::moreAlertsTitle();
    case Module::settings: return L10n::moreSettingsTitle();
    case Module::contact: return L10n::moreContactTitle();
    case Module::disclaimer: return L10n::moreDisclaimerTitle();
    }
    return {};
}

} // namespace K::More
