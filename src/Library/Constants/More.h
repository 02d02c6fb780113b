#pragma once

#include <QPixmap>
#include <QString>

#include <optional>

// The More menu's constants.
namespace K::More {

// The menu's rows, in the order it shows them (raw value = position).
enum class Module : int {
    warrants = 0,
    miniFutures = 1,
    alerts = 2,
    settings = 3,
    contact = 4,
    disclaimer = 5,
};

// Every row, in raw-value order.
inline constexpr Module allModules[] = {
    Module::warrants, Module::miniFutures, Module::alerts, Module::settings, Module::contact, Module::disclaimer,
};

constexpr int rawValue(Module module)
{
    return static_cast<int>(module);
}

// 0 to 5 give their row; anything else gives no value.
std::optional<Module> moduleFromRawValue(int raw);

// The names of the row's icon and of its highlighted form.
QString imageName(Module module);
QString selectedImageName(Module module);
// The icons drawn 24 points wide (their height keeps the artwork's proportions) at the pixel
// ratio given; a null pixmap when the artwork is missing.
QPixmap image(Module module, qreal devicePixelRatio = 1.0);
QPixmap selectedImage(Module module, qreal devicePixelRatio = 1.0);
// The localized row title.
QString title(Module module);

} // namespace K::More
