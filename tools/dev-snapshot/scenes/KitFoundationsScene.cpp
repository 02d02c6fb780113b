// Scene "kit-foundations": the UI kit's shared helpers. An empty list shows its grey line of text
// 96 points below its top; the same list dimmed by its overlay; a label whose text is styled by the
// brand-weight tags, with an image standing in for a placeholder:
//
//     dev-snapshot kit-foundations --scale 2 --out kit-foundations.png

#include "SceneRegistry.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/BrandFontXMLRules.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/Extensions/XMLStyler.h"
#include "Library/UI/Extensions/EmptyViewDelegate.h"
#include "Library/UI/Extensions/TableEmptyState.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/ViewLook.h"
#include "Platform/Widgets/ViewSnapshot.h"

#include <QPainter>
#include <QWidget>

#include <memory>

namespace {

using ui::Layout;
using A = ui::LayoutAttribute;

// Supplies only the text and leaves everything else to the base class. Both tables share one
// instance.
class EmptyWatchlist : public EmptyViewDelegate
{
public:
    std::optional<QString> emptyViewText() const override { return QStringLiteral("Your watchlist is empty"); }
};

ui::Label* caption(const QString& text, QWidget* parent)
{
    auto* label = new ui::Label(text, parent);
    label->setFont(brandFont(13, BrandFontWeight::bold));
    label->setTextColor(colorFromHex(QStringLiteral("141e55")));
    return label;
}

// A round badge drawn at the picture's scale, 16 points across.
QImage badge(qreal scale)
{
    // Whole pixels for 16 points: 32 at scale 2, 24 at scale 1.5.
    const int side = int(std::lround(16 * scale));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new image holds undefined pixels, and the circle does not cover the corners, so it is
    // cleared first.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colorFromHex(QStringLiteral("008675")));
        painter.drawEllipse(QRectF(0, 0, side, side));
    }
    // Set only after painting, because the circle is measured in pixels. Set earlier, at scale 2,
    // the 32 units would cover 64 pixels and only a quarter of the circle would fit.
    image.setDevicePixelRatio(scale);
    return image;
}

// The tables are never given any rows, so the empty text and the dimming are switched on by hand
// between two layout passes.
QImage render(const SceneRegistry::Options& options)
{
    ui::Screen::main().setScale(options.scale);
    QWidget root;
    root.resize(375, 540);
    root.setAutoFillBackground(true);
    root.setPalette(QPalette(colorFromHex(QStringLiteral("f9f9f9"))));

    // This pointer keeps the delegate alive until the picture is taken, however the tables refer
    // to it.
    const auto delegate = std::make_shared<EmptyWatchlist>();
    QWidget* above = nullptr;
    ui::TableView* tables[2] = {};
    const QString captions[] = { QStringLiteral("Empty list"), QStringLiteral("The same list, dimmed") };
    for (int i = 0; i < 2; ++i) {
        auto* title = caption(captions[i], &root);
        Layout::equal(title, A::left, &root, A::left, 16);
        // The first caption hangs from the root, the second from the first table. After the loop
        // the pointer holds the second table, from which the last caption hangs.
        if (above) {
            Layout::equal(title, A::top, above, A::bottom, 16);
        } else {
            Layout::equal(title, A::top, &root, A::top, 16);
        }
        auto* table = new ui::TableView(ui::TableView::Style::plain, &root);
        table->setBackgroundColor(Qt::white);
        Layout::equal(table, A::left, &root, A::left, 16);
        // Offsets are added to the edge, so a right inset is negative: the table runs from 16 to
        // 375 - 16 = 359.
        Layout::equal(table, A::right, &root, A::right, -16);
        Layout::equal(table, A::top, title, A::bottom, 8);
        Layout::equal(table, A::height, 180);
        setEmptyDelegate(*table, delegate);
        tables[i] = table;
        above = table;
    }

    auto* title = caption(QStringLiteral("Brand weights, with an image"), &root);
    Layout::equal(title, A::left, &root, A::left, 16);
    Layout::equal(title, A::top, above, A::bottom, 16);
    auto* weights = new ui::Label(&root);
    weights->setNumberOfLines(0);
    weights->setTextColor(colorFromHex(QStringLiteral("141e55")));
    weights->setFont(brandFont(17, BrandFontWeight::regular));
    // The rules get the same size as the label's own font, so that words with and without a tag
    // differ in weight but not in size.
    const ui::AttributedString styled = XMLStyler::style(
        QStringLiteral("<black>Black</black> <bold>Bold</bold> <regular>Regular</regular> "
                       "<light>Light</light> <xlight>XLight</xlight> [live] and <i>plain</i>"),
        brandFontXMLRules(17));
    // The image goes in after styling: the styler takes a plain string, and only the styled text
    // can hold a picture. The badge is drawn at the scene's scale to stay sharp.
    weights->setAttributedText(styled.replacingOccurrences(QStringLiteral("[live]"), badge(options.scale)));
    Layout::equal(weights, A::left, &root, A::left, 16);
    Layout::equal(weights, A::right, &root, A::right, -16);
    Layout::equal(weights, A::top, title, A::bottom, 8);

    root.show();
    Layout::layoutIfNeeded(&root);
    // Mind the opposite senses: false shows the empty text here, while true shows the dimming
    // below. Both tables get the text, and only the second is dimmed.
    setEmptyViewHidden(*tables[0], false);
    setEmptyViewHidden(*tables[1], false);
    setDimmingViewVisible(*tables[1], true);
    // The views just switched on came after the first layout, so they need a pass of their own
    // before the picture.
    Layout::layoutIfNeeded(&root);
    const QImage image = ui::ViewSnapshot::image(&root, options.scale);
    // Withdraws the shared screen's scale once the picture is done.
    ui::Screen::main().setScale(std::nullopt);
    return image;
}

const SceneRegistry::Registration registration({
    QStringLiteral("kit-foundations"),
    QStringLiteral("The kit's helpers: an empty list's grey text, the list dimmed, the brand weights with an image."),
    render,
});

} // namespace
