// Scenes "warrant-list-rows" and "warrant-list-rows-1136": the rows of the warrants and
// mini-futures lists under their section headers, as the local service gives the first page of
// all warrants and all mini-futures: each list once without a filter (the "FILTER PRODUCTS"
// button over the column titles) and once filtered by its first direction (the filter text
// beside the reset button, two lines for the mini-futures). The second scene pictures the
// 1136-pixel screen class (smaller texts, closer columns):
//
//     dev-snapshot warrant-list-rows --scale 2
//     dev-snapshot warrant-list-rows-1136 --scale 2

#include "SceneRegistry.h"
#include "ViewStack.h"

#include "Controllers/MainWorkflow/MiniFutures/ApplicationLogic/Interactor/MiniFuturesInteractor.h"
#include "Controllers/MainWorkflow/MiniFutures/ApplicationLogic/Interactor/MiniFuturesInteractorOutput.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/Cell/MiniFuturesCell.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/Header/MiniFuturesHeaderView.h"
#include "Controllers/MainWorkflow/Warrants/ApplicationLogic/Interactor/WarrantsInteractor.h"
#include "Controllers/MainWorkflow/Warrants/ApplicationLogic/Interactor/WarrantsInteractorOutput.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/Cell/WarrantsCell.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/Header/WarrantsHeaderView.h"
#include "Library/BusinessLogic/Services/MiniFutures/MiniFuturesContentService.h"
#include "Library/BusinessLogic/Services/MiniFutures/MiniFuturesServiceFactoryImpl.h"
#include "Library/BusinessLogic/Services/Warrants/WarrantsContentService.h"
#include "Library/BusinessLogic/Services/Warrants/WarrantsServiceFactoryImpl.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/ViewSnapshot.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QWidget>

#include <optional>

namespace {

using ui::Layout;
using A = ui::LayoutAttribute;

// Bounds for the service's answer on loopback; the scene gives no picture when it passes.
constexpr int kAnswerMilliseconds = 10000;
// Rows shown under each header.
constexpr std::size_t kRows = 5;

// Keeps the first page the list loads.
template<typename Record, typename Output, typename Filter>
class FirstPage : public Output
{
public:
    std::optional<std::vector<Record>> records;
    bool failed = false;

    void didFailLoading(const ErrorBuilder&) override { failed = true; }
    void didLoadSavedFilter(const Filter&) override { }

protected:
    void keep(const std::vector<Record>& page)
    {
        if (!records) {
            records = page;
        }
    }
};

class WarrantsPage : public FirstPage<WarrantDomainModel, WarrantsInteractorOutput, FilterDomainModel>
{
public:
    void didLoadWarrants(const std::vector<WarrantDomainModel>& warrants) override { keep(warrants); }
};

class MiniFuturesPage
    : public FirstPage<MiniFutureDomainModel, MiniFuturesInteractorOutput, MiniFuturesFilterDomainModel>
{
public:
    void didLoadMiniFutures(const std::vector<MiniFutureDomainModel>& miniFutures) override { keep(miniFutures); }
};

template<typename Page>
bool awaitPage(const Page& page)
{
    QDeadlineTimer deadline(kAnswerMilliseconds);
    while (!page.records && !page.failed && !deadline.hasExpired()) {
        QEventLoop().processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return page.records.has_value();
}

// The first page of all warrants, with the filter or without.
std::optional<std::vector<WarrantDomainModel>> warrants(const std::optional<FilterDomainModel>& filter)
{
    auto page = std::make_shared<WarrantsPage>();
    auto interactor = std::make_shared<WarrantsInteractor>(WarrantsServiceFactoryImpl().makeWarrantsContentService());
    interactor->setOutput(page);
    interactor->setModuleType(K::Warrants::ModuleType::allWarrantsList);
    if (filter) {
        interactor->applyFilter(filter);
    } else {
        interactor->loadWarrants();
    }
    return awaitPage(*page) ? page->records : std::nullopt;
}

std::optional<std::vector<MiniFutureDomainModel>> miniFutures(const std::optional<MiniFuturesFilterDomainModel>& filter)
{
    auto page = std::make_shared<MiniFuturesPage>();
    auto interactor = std::make_shared<MiniFuturesInteractor>(
        MiniFuturesServiceFactoryImpl().makeMiniFuturesContentService());
    interactor->setOutput(page);
    interactor->setModuleType(K::MiniFutures::ModuleType::allMiniFutures);
    if (filter) {
        interactor->applyFilter(filter);
    } else {
        interactor->loadMiniFutures();
    }
    return awaitPage(*page) ? page->records : std::nullopt;
}

// Header heights as the lists' controllers set them: 62 for the filter bar, 40 more for the
// column titles.
constexpr qreal kHeaderHeight = 62 + 40;
constexpr qreal kRowHeight = 49;

template<typename Record, typename Cell, typename CellViewModel>
void addRows(ViewStack& stack, const std::vector<Record>& records)
{
    for (std::size_t i = 0; i < std::min(kRows, records.size()); ++i) {
        auto* cell = new Cell;
        cell->update(std::make_shared<CellViewModel>(records[i]));
        stack.add(cell, kRowHeight);
    }
}

QImage render(const SceneRegistry::Options& options, std::optional<qreal> nativeScale)
{
    // A user without saved filters: every list loads as asked.
    const SceneRegistry::DemoSignIn session(QStringLiteral("unregistered@example.com"));
    if (!session.signedIn()) {
        return {};
    }
    FilterDomainModel calls;
    calls.strikeType = K::StrikeType::call;
    MiniFuturesFilterDomainModel longs;
    longs.strikeType = MiniFutureDomainModel::StrikeType::long_;
    const auto allWarrants = warrants(std::nullopt);
    const auto callWarrants = warrants(calls);
    const auto allMiniFutures = miniFutures(std::nullopt);
    const auto longMiniFutures = miniFutures(longs);
    if (!allWarrants || !callWarrants || !allMiniFutures || !longMiniFutures) {
        return {};
    }

    ui::Screen::main().setScale(options.scale);
    ui::Screen::main().setNativeScale(nativeScale);
    QWidget root;
    root.resize(375, 812);
    root.setAutoFillBackground(true);
    root.setPalette(QPalette(Qt::white));
    ViewStack stack(&root);
    // The header models live as long as the picture: the headers hold them weakly.
    std::vector<std::shared_ptr<ui::BaseViewModelInterface>> headerModels;

    const auto warrantList = [&](const std::vector<WarrantDomainModel>& records,
                                 const std::optional<FilterDomainModel>& filter, qreal gapAbove) {
        auto model = std::make_shared<WarrantsHeaderViewModel>(WarrantsHeaderItem {
            false, records.empty(), filter ? std::optional(filter->attributedDescription(false)) : std::nullopt });
        headerModels.push_back(model);
        auto* header = new WarrantsHeaderView;
        header->update(model);
        stack.add(header, kHeaderHeight, gapAbove);
        addRows<WarrantDomainModel, WarrantsCell, WarrantsCellViewModel>(stack, records);
    };
    const auto miniFutureList = [&](const std::vector<MiniFutureDomainModel>& records,
                                    const std::optional<MiniFuturesFilterDomainModel>& filter, qreal gapAbove) {
        auto model = std::make_shared<MiniFuturesHeaderViewModel>(MiniFuturesHeaderItem {
            records.empty(), filter ? std::optional(filter->attributedDescription(false)) : std::nullopt });
        headerModels.push_back(model);
        auto* header = new MiniFuturesHeaderView;
        header->update(model);
        stack.add(header, kHeaderHeight, gapAbove);
        addRows<MiniFutureDomainModel, MiniFuturesCell, MiniFuturesCellViewModel>(stack, records);
    };
    warrantList(*allWarrants, std::nullopt, 0);
    warrantList(*callWarrants, calls, 8);
    miniFutureList(*allMiniFutures, std::nullopt, 8);
    miniFutureList(*longMiniFutures, longs, 8);

    root.resize(375, int(stack.bottom()) + 8);
    root.show();
    Layout::layoutIfNeeded(&root);
    QCoreApplication::processEvents();
    Layout::layoutIfNeeded(&root);
    const QImage image = ui::ViewSnapshot::image(&root, options.scale);
    ui::Screen::main().setScale(std::nullopt);
    ui::Screen::main().setNativeScale(std::nullopt);
    return image;
}

const SceneRegistry::Registration regular({
    QStringLiteral("warrant-list-rows"),
    QStringLiteral("Warrants and mini-futures rows of the local service under their headers, without and with a "
                   "filter text."),
    [](const SceneRegistry::Options& options) { return render(options, std::nullopt); },
    true,
});

const SceneRegistry::Registration small({
    QStringLiteral("warrant-list-rows-1136"),
    QStringLiteral("The warrants and mini-futures rows and headers on the 1136-pixel screen class."),
    [](const SceneRegistry::Options& options) { return render(options, 1136.0 / 812.0); },
    true,
});

} // namespace
