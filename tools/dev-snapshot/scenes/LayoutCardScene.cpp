// Scene "layout-card": views placed by the layout helper. A card with rounded corners and a soft
// shadow below it holds labels held by constraints (one grows upwards from its bottom edge) and
// rows separated by hairlines one device pixel thick. The main screen's scale is the picture's,
// so the hairlines stay one pixel thick at any --scale:
//
//     dev-snapshot layout-card --scale 1 --out layout-card@1x.png
//     dev-snapshot layout-card --scale 3 --out layout-card@3x.png

#include "SceneRegistry.h"

#include "Platform/Widgets/Hairline.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/ViewLook.h"
#include "Platform/Widgets/ViewSnapshot.h"

#include <QPainter>
#include <QWidget>

namespace {

using ui::Layout;
using A = ui::LayoutAttribute;

const QColor kPrimary(0x14, 0x1e, 0x55);
const QColor kSecondary(0x4c, 0x4c, 0x4c);
const QColor kSeparator(0xe9, 0xe9, 0xe9);
const QColor kRowBackground(0xf9, 0xf9, 0xf9);
const QColor kRise(0x00, 0x86, 0x75);

// A row of the card: a name on the left, a price on the right, a hairline along its bottom.
class PriceRow : public QWidget
{
public:
    PriceRow(const QString& name, const QString& price, QWidget* parent)
        : QWidget(parent)
    {
        auto* nameLabel = new ui::Label(name, this);
        nameLabel->setTextColor(kPrimary);
        auto* priceLabel = new ui::Label(price, this);
        priceLabel->setTextColor(kRise);
        Layout::equal(nameLabel, A::left, this, A::left, 16);
        Layout::equal(nameLabel, A::centerY, this, A::centerY);
        Layout::equal(priceLabel, A::right, this, A::right, -16);
        Layout::equal(priceLabel, A::centerY, this, A::centerY);
        Layout::atLeast(priceLabel, A::left, nameLabel, A::right, 8);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        ui::Hairline::paint(painter, ui::Hairline::along(QRectF(rect()), Qt::BottomEdge), kSeparator);
    }
};

ui::Label* label(const QString& text, int pixels, const QColor& color, QWidget* parent)
{
    auto* result = new ui::Label(text, parent);
    QFont font = result->font();
    font.setPixelSize(pixels);
    result->setFont(font);
    result->setTextColor(color);
    return result;
}

QImage render(const SceneRegistry::Options& options)
{
    ui::Screen::main().setScale(options.scale);
    QWidget root;
    root.resize(375, 330);
    root.setAutoFillBackground(true);
    root.setPalette(QPalette(Qt::white));

    auto* card = new QWidget(&root);
    ui::ViewLook* look = ui::ViewLook::of(card);
    look->setBackgroundColor(kRowBackground);
    look->setCornerRadius(12);
    look->setShadow({ Qt::black, 0.2, QPointF(0, 4), 8 });
    Layout::pinEdges(card, &root, QMarginsF(16, 24, 16, 40));

    auto* title = label(QStringLiteral("Precious metals"), 20, kPrimary, card);
    Layout::equal(title, A::left, card, A::left, 16);
    Layout::equal(title, A::top, card, A::top, 16);
    auto* badge = label(QStringLiteral("LIVE"), 11, Qt::white, card);
    badge->setAlignment(Qt::AlignCenter);
    ui::ViewLook::of(badge)->setBackgroundColor(kRise);
    ui::ViewLook::of(badge)->setCornerRadius(4);
    Layout::equal(badge, A::right, card, A::right, -16);
    Layout::equal(badge, A::centerY, title, A::centerY);
    Layout::atLeast(badge, A::width, 44);

    PriceRow* previous = nullptr;
    const std::pair<QString, QString> prices[] = {
        { QStringLiteral("Gold"), QStringLiteral("2,318.40") },
        { QStringLiteral("Silver"), QStringLiteral("27.12") },
        { QStringLiteral("Platinum"), QStringLiteral("962.75") },
    };
    for (const auto& [name, price] : prices) {
        auto* row = new PriceRow(name, price, card);
        Layout::equal(row, A::left, card, A::left);
        Layout::equal(row, A::right, card, A::right);
        Layout::equal(row, A::height, 44);
        if (previous) {
            Layout::equal(row, A::top, previous, A::bottom);
        } else {
            Layout::equal(row, A::top, title, A::bottom, 12);
        }
        previous = row;
    }

    // Held by its bottom edge: a longer note grows upwards, towards the rows.
    auto* note = label(QStringLiteral("Prices are indicative and may differ from the prices at which an order is "
                                      "executed."),
                       12, kSecondary, card);
    note->setNumberOfLines(0);
    Layout::equal(note, A::left, card, A::left, 16);
    Layout::equal(note, A::right, card, A::right, -16);
    Layout::equal(note, A::bottom, card, A::bottom, -16);

    Layout::layoutIfNeeded(&root);
    const QImage image = ui::ViewSnapshot::image(&root, options.scale);
    ui::Screen::main().setScale(std::nullopt);
    return image;
}

const SceneRegistry::Registration registration({
    QStringLiteral("layout-card"),
    QStringLiteral("A card placed by constraints: rounded corners, a soft shadow, labels and hairlines."),
    render,
});

} // namespace
