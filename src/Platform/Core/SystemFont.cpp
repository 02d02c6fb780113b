#include "Platform/Core/SystemFont.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <QtGlobal>

namespace {

constexpr const char* kCuts[] = { "Thin", "Light", "Regular", "Bold", "Black" };
// Glyphs keep their designed shapes and advances, as on the phone: a machine's hinting settings
// change neither the pictures nor where a text breaks.
constexpr QFont::HintingPreference kHinting = QFont::PreferNoHinting;

} // namespace

QString SystemFont::family()
{
    return QStringLiteral("Roboto");
}

bool SystemFont::install()
{
    static const bool installed = [] {
        bool all = true;
        for (const char* cut : kCuts) {
            const QString path = QStringLiteral(":/fonts/Roboto-%1.ttf").arg(QLatin1String(cut));
            if (QFontDatabase::addApplicationFont(path) < 0) {
                qWarning("ui: the font cut %s could not be registered", qUtf8Printable(path));
                all = false;
            }
        }
        return all;
    }();
    QFont font = QGuiApplication::font();
    font.setFamilies({ family() });
    font.setHintingPreference(kHinting);
    QGuiApplication::setFont(font);
    return installed;
}

QFont SystemFont::font(int pixelSize, QFont::Weight weight)
{
    QFont font(family());
    font.setFamilies({ family() });
    font.setWeight(weight);
    font.setHintingPreference(kHinting);
    font.setPixelSize(qMax(1, pixelSize));
    return font;
}
