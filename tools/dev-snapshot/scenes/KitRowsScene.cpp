// Scene "kit-rows": the rows of the settings, alerts and alert-editor screens and the badges of the
// detail pages. A settings section (header, switch rows apart and one whose card runs on into the
// row below it, the push-notification note), an empty section's placeholder, a chart-period group of checkmark
// rows under its heading row, alert rows under a header with a button (the last one without a
// separator), alert criteria on and off, and every badge:
//
//     dev-snapshot kit-rows --scale 2 --out kit-rows.png

#include "SceneRegistry.h"

#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/Cell/Alert/AlertCell.h"
#include "Library/UI/ReusableViews/Cell/Alert/AlertSwitchCell.h"
#include "Library/UI/ReusableViews/Cell/Checkmark/CheckmarkCell.h"
#include "Library/UI/ReusableViews/Cell/Placeholder/PlaceholderCell.h"
#include "Library/UI/ReusableViews/Cell/Switch/SwitchCell.h"
#include "Library/UI/ReusableViews/Cell/Title/TitleCell.h"
#include "Library/UI/ReusableViews/Headers/SettingsHeaderView.h"
#include "Library/UI/ReusableViews/View/CategoryTypeView.h"
#include "Library/UI/ReusableViews/View/MetalTypeView.h"
#include "Library/UI/ReusableViews/View/StrikeTypeView.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"
#include "Platform/Widgets/ViewLook.h"
#include "Platform/Widgets/ViewSnapshot.h"

#include <QCoreApplication>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

using ui::Layout;
using A = ui::LayoutAttribute;

// Without a second argument the header has no button; in this scene only the alerts section passes
// one.
std::shared_ptr<SettingsHeaderViewModel> header(const QString& name, std::optional<QString> button = std::nullopt)
{
    return std::make_shared<SettingsHeaderViewModel>(SettingsHeaderViewModel::Item { name, std::move(button) });
}

// The one flag enabled fills two neighbouring fields of the item, so the row cannot be built with
// the two disagreeing. An expandable row is one whose card runs on into the row below it.
ui::ViewModelPtr switchRow(const QString& title, bool enabled, bool expandable)
{
    return std::make_shared<SwitchCellViewModel>(SwitchCellViewModel::Item { title, enabled, enabled, expandable });
}

// Returns the concrete model type rather than ui::ViewModelPtr, because render() still has to set
// disableSelection on the heading row. hideTop and hideBottom open the card towards its
// neighbours: rows that form one group hide the edges between them and keep only the outer ones.
std::shared_ptr<CheckmarkCellViewModel> checkmarkRow(const QString& title, bool selected, bool hideTop, bool hideBottom)
{
    return std::make_shared<CheckmarkCellViewModel>(
        CheckmarkCellViewModel::Item { title, selected, true, 0, hideTop, hideBottom });
}

// Sets just the id and the name of the product; its other fields keep their defaults. isLast marks
// the row that goes without a separator.
ui::ViewModelPtr alertRow(qint64 id, const QString& name, bool isLast)
{
    ProductAlertDomainModel product;
    product.productId = id;
    product.productName = name;
    return std::make_shared<AlertCellViewModel>(AlertCellViewModel::Item { product, isLast });
}

// A row of the alert criteria section, switched on or off by enabled.
ui::ViewModelPtr criterion(const QString& title, bool enabled)
{
    return std::make_shared<AlertSwitchCellViewModel>(AlertSwitchCellViewModel::Item { title, enabled });
}

// The badges side by side on a light grey band, as the detail pages put them next to a title.
QWidget* badges(QWidget* parent)
{
    // The band is a child of the given parent and the badges are children of the band, so nothing
    // here has to be deleted by hand.
    auto* band = new QWidget(parent);
    ui::ViewLook::of(band)->setBackgroundColor(colorFromHex(QStringLiteral("#e9e9e9")));
    // Each badge with its width in points, in order from left to right. Collecting them first lets
    // one loop below chain badges of different types.
    std::vector<std::pair<QWidget*, int>> placed;
    const K::StrikeType warrantTypes[] = { K::StrikeType::call, K::StrikeType::put };
    for (const K::StrikeType type : warrantTypes) {
        auto* badge = new StrikeTypeView(band);
        // An explicitly hidden child stays hidden when its parent is shown. The badge therefore
        // appears in the picture only if configure() makes it visible again.
        badge->setHidden(true);
        badge->configure(type);
        placed.emplace_back(badge, 39);
    }
    // Mini-futures have a strike type enum of their own, so the same badge view is configured here
    // with a different type and gets 46 points of width instead of 39.
    const MiniFutureDomainModel::StrikeType miniFutureTypes[] = { MiniFutureDomainModel::StrikeType::long_,
                                                                  MiniFutureDomainModel::StrikeType::short_ };
    for (const MiniFutureDomainModel::StrikeType type : miniFutureTypes) {
        auto* badge = new StrikeTypeView(band);
        badge->setHidden(true);
        badge->configure(type);
        placed.emplace_back(badge, 46);
    }
    auto* category = new CategoryTypeView(band);
    category->setHidden(true);
    category->configure(K::CategoryType::knockOut);
    placed.emplace_back(category, 89);

    auto* metal = new MetalTypeView(band);
    // This badge gets its background and rounded corners from here, and it is not hidden first as
    // the others are.
    ui::ViewLook::of(metal)->setBackgroundColor(colorFromHex(QStringLiteral("#2B3466")));
    ui::ViewLook::of(metal)->setCornerRadius(5);
    metal->configure(MetalType::gold);
    // The only width that is not fixed. It is read after configure(), so that the hint belongs to
    // a badge whose metal is already set.
    placed.emplace_back(metal, metal->sizeHint().width());

    QWidget* previous = nullptr;
    // Each badge starts 6 points right of the one before it, the first 12 points into the band.
    // With widths 39, 39, 46, 46 and 89 the left edges fall at 12, 57, 102, 154 and 206, and the
    // metal badge begins at 301.
    for (const auto& [badge, width] : placed) {
        Layout::equal(badge, A::width, width);
        Layout::equal(badge, A::height, 24);
        Layout::equal(badge, A::centerY, band, A::centerY);
        if (previous) {
            Layout::equal(badge, A::left, previous, A::right, 6);
        } else {
            Layout::equal(badge, A::left, band, A::left, 12);
        }
        previous = badge;
    }
    return band;
}

QImage render(const SceneRegistry::Options& options)
{
    ui::Screen::main().setScale(options.scale);
    QWidget root;
    // The height is fixed, not measured: 1170 points for the table and the remaining 70 for the
    // band of badges. Further rows need both this number and the table's height raised.
    root.resize(375, 1240);
    ui::ViewLook::of(&root)->setBackgroundColor(Qt::white);

    auto* table = new ui::TableView(ui::TableView::Style::plain, &root);
    table->setShowsVerticalScrollIndicator(false);
    table->setBackgroundColor(Qt::white);
    Layout::equal(table, A::left, &root, A::left);
    Layout::equal(table, A::right, &root, A::right);
    Layout::equal(table, A::top, &root, A::top);
    // The fixed heights set below add up to 1098 points: 250 for five headers, 168 for three
    // switch rows, 44 for the placeholder, 300 for five checkmark rows, 180 for three alerts and
    // 156 for two criteria. That leaves 72 for the note, whose height is automatic.
    Layout::equal(table, A::height, 1170);

    auto* band = badges(&root);
    Layout::equal(band, A::left, &root, A::left);
    Layout::equal(band, A::right, &root, A::right);
    Layout::equal(band, A::top, table, A::bottom);
    Layout::equal(band, A::bottom, &root, A::bottom);

    // Declared after root, so it is destroyed first, while the table it works on still exists.
    ui::TableViewManager manager(table);
    // Every model type put into the storage below needs its view and height registered here,
    // before the storage is attached.
    manager.registerHeader<SettingsHeaderView, SettingsHeaderViewModel>();
    manager.setHeaderHeight<SettingsHeaderViewModel>(50);
    manager.registerCell<SwitchCell, SwitchCellViewModel>();
    manager.setRowHeight<SwitchCellViewModel>(56);
    manager.registerCell<TitleCell, TitleCellViewModel>();
    manager.setAutomaticRowHeight<TitleCellViewModel>();
    manager.registerCell<PlaceholderCell, PlaceholderCellViewModel>();
    manager.setRowHeight<PlaceholderCellViewModel>(44);
    manager.registerCell<CheckmarkCell, CheckmarkCellViewModel>();
    manager.setRowHeight<CheckmarkCellViewModel>(60);
    manager.registerCell<AlertCell, AlertCellViewModel>();
    manager.setRowHeight<AlertCellViewModel>(60);
    manager.registerCell<AlertSwitchCell, AlertSwitchCellViewModel>();
    manager.setRowHeight<AlertSwitchCellViewModel>(78);

    // The heading of the chart periods is itself a checkmark row: it keeps its top edge, hides its
    // bottom edge and cannot be selected.
    auto heading = checkmarkRow(QStringLiteral("FX AND METALS"), false, false, true);
    heading->disableSelection = true;

    auto storage = std::make_shared<ui::MemoryStorage>();
    // All sections and headers are filled in one batch, and the storage reaches the manager only
    // afterwards, so the table starts with complete content.
    storage->performUpdates([&] {
        // The checkmark row hides its top edge to continue the card of the expandable switch row
        // above it.
        storage->setItems(
            { switchRow(QStringLiteral("Alerts"), true, false), switchRow(QStringLiteral("Market news"), true, true),
              checkmarkRow(QStringLiteral("Morning summary"), true, true, false),
              switchRow(QStringLiteral("Company news"), false, true), TitleCellViewModel::pushNotificationsDisabled() },
            0);
        storage->setItems({ std::make_shared<PlaceholderCellViewModel>(QStringLiteral("No news categories")) }, 1);
        // One card over four rows: the heading keeps the top edge, "1 day" and "1 week" hide both,
        // and "1 month" keeps the bottom edge.
        storage->setItems({ heading, checkmarkRow(QStringLiteral("1 day"), true, true, true),
                            checkmarkRow(QStringLiteral("1 week"), false, true, true),
                            checkmarkRow(QStringLiteral("1 month"), false, true, false) },
                          2);
        storage->setItems({ alertRow(1, QStringLiteral("Alpine Holding AG"), false),
                            alertRow(2, QStringLiteral("Lakeside Foods Group Holding AG, registered shares"), false),
                            alertRow(3, QStringLiteral("XAU/USD"), true) },
                          3);
        storage->setItems(
            { criterion(QStringLiteral("Price above"), true), criterion(QStringLiteral("Price below"), false) }, 4);
        // Headers are matched to sections by position, so this list must stay in step with the
        // section numbers 0 to 4 above. The third header, for instance, belongs to section 2.
        storage->setSectionHeaderModels({ header(QStringLiteral("PUSH NOTIFICATIONS")), header(QStringLiteral("NEWS")),
                                          header(QStringLiteral("CHART PERIOD")),
                                          header(QStringLiteral("ALERTS"), QStringLiteral("Unset all")),
                                          header(QStringLiteral("ALERT CRITERIA")) });
    });
    manager.setStorage(storage);

    root.show();
    // Events are processed before and after the layout pass, so that work posted by showing the
    // views, and then by laying them out, is done before the picture is taken.
    QCoreApplication::processEvents();
    Layout::layoutIfNeeded(&root);
    QCoreApplication::processEvents();
    const QImage image = ui::ViewSnapshot::image(&root, options.scale);
    // Takes the override off the shared main screen again, so it does not outlast this scene.
    ui::Screen::main().setScale(std::nullopt);
    return image;
}

// Runs during static initialisation and only hands over the name, the description and the
// function; the rows are built when the scene is rendered.
const SceneRegistry::Registration registration({
    QStringLiteral("kit-rows"),
    QStringLiteral("Settings, alert and alert-editor rows: header, switch, note, placeholder, checkmark, alert and "
                   "criterion rows, and the product badges."),
    render,
});

} // namespace
