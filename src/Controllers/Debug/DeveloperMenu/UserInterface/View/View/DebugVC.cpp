/*
 * Fills the developer menu with one row per item and turns a tapped row index back into an item.
 * From there openItem() takes one of three paths: it loads the watchlist to standard output,
 * pushes a module, or presents one. The choice between pushing and presenting rests on pushes(),
 * so its cases must agree with the switches in pushItem() and presentItem(), which silently drop
 * an item they do not list. Each tap builds a new module through the assembly factory, and the
 * menu keeps no pointer to it afterwards.
 */
#include "Controllers/Debug/DeveloperMenu/UserInterface/View/View/DebugVC.h"

#include "Controllers/Debug/DeveloperMenu/UserInterface/View/Cell/DebugCell.h"
#include "Controllers/Debug/DeveloperMenu/UserInterface/View/Cell/DebugCellViewModel.h"
#include "Controllers/Debug/DeveloperMenu/UserInterface/View/View/DebugTable.h"
#include "Controllers/EntranceFlow/AcceptingDisclaimer/AcceptingDisclaimerAssembly.h"
#include "Controllers/MainWorkflow/Contact/ContactAssembly.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/InternationalMarketsAssembly.h"
#include "Controllers/MainWorkflow/News/NewsAssembly.h"
#include "Controllers/MainWorkflow/News/NewsModule.h"
#include "Controllers/MainWorkflow/NewsDetails/ApplicationLogic/NewsDetailsModuleInterface.h"
#include "Controllers/MainWorkflow/NewsDetails/NewsDetailsAssembly.h"
#include "Controllers/MainWorkflow/PromotionPage/PromotionPageAssembly.h"
#include "Controllers/MainWorkflow/SettingsModule/SettingsAssembly.h"
#include "Controllers/MainWorkflow/StockDetails/StockDetailsAssembly.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UnderlyingsListAssembly.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UnderlyingsListModule.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/View/UnderlyingsListVC.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/AuthAssembly.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentService.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/ViewLook.h"

#include <QPointer>
#include <QTextStream>
#include <QWidget>

#include <concepts>
#include <cstdio>

namespace {

// The text() overloads let printSection() print a field without knowing its type: a plain string,
// an optional string or an integer. A record whose field has another type needs its own overload
// here.
QString text(const QString& value)
{
    return value;
}

// A missing value prints as nothing, so a record without a title still gets its line.
QString text(const std::optional<QString>& value)
{
    return value.value_or(QString());
}

QString text(std::integral auto value)
{
    return QString::number(value);
}

// One section of the watchlist: its name and count, then a line per record with its id and title
// where the record has them.
template<typename Record>
void printSection(QTextStream& out, const char* section, const std::vector<Record>& records)
{
    out << section << ": " << records.size() << '\n';
    for (const Record& record : records) {
        out << "  ";
        // Decided at compile time for the record type, so a type that lacks the member still
        // compiles and just leaves that part out. A record with id 7 and title "Gold" prints as
        // two spaces and "7 Gold"; one with only the title prints three spaces and "Gold".
        if constexpr (requires(const Record& r) { r.id; }) {
            out << text(record.id);
        }
        if constexpr (requires(const Record& r) { r.title; }) {
            out << ' ' << text(record.title);
        }
        out << '\n';
    }
}

void printWatchlist(const WatchlistItems& items)
{
    QTextStream out(stdout);
    out << "Watchlist loaded\n";
    printSection(out, "warrants", items.warrants);
    printSection(out, "underlyings", items.underlyings);
    printSection(out, "etf", items.etf);
    printSection(out, "mf", items.mf);
    printSection(out, "indices", items.indices);
    printSection(out, "currencyPairs", items.currencyPairs);
    printSection(out, "preciousMetals", items.preciousMetals);
    printSection(out, "miniFutures", items.miniFutures);
    printSection(out, "cryptos", items.cryptos);
    // QTextStream buffers its output; the flush makes the whole listing appear now.
    out.flush();
}

// True for the items that go on the navigation stack. An item added to the enum falls to the
// default and is presented, so one that should be pushed needs a case here as well as in
// pushItem().
bool pushes(DebugItem item)
{
    switch (item) {
    case DebugItem::home:
    case DebugItem::stockDetail:
    case DebugItem::newsDetails:
    case DebugItem::newsList: return true;
    default: return false;
    }
}

} // namespace

// The base class is built before the members, so the error handler comes from the parameter and
// not from serviceFactory_, which has no value yet at that point. The factory must therefore not
// be null.
DebugVC::DebugVC(ServiceFactory* serviceFactory, AssemblyFactory* assemblyFactory)
    : BaseVC(serviceFactory->makeErrorHandler())
    , serviceFactory_(serviceFactory)
    , assemblyFactory_(assemblyFactory)
{
}

// Defined here because the header only declares DebugTable, and the unique_ptr needs the complete
// type to delete it. As a member, the table object is destroyed before the base class that was
// given the view, which keeps the order DebugTable asks for.
DebugVC::~DebugVC() = default;

ui::TableView* DebugVC::tableView() const
{
    return table_ ? table_->tableView() : nullptr;
}

void DebugVC::loadView()
{
    auto* root = new QWidget();
    ui::ViewLook::of(root)->setBackgroundColor(Qt::white);
    setView(root);
}

void DebugVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle(QStringLiteral("Debug"));
    // The table is built on the finished view, so this cannot move to the constructor. Until this
    // line tableView() returns null.
    table_ = std::make_unique<DebugTable>(view());
    // The table keeps the tap handler, so the handler holds the menu by a guarded pointer that
    // turns null once the menu is destroyed.
    QPointer<DebugVC> weakSelf(this);
    // The row stays selected, as the menu leaves it.
    table_->registerRows<DebugCell, DebugCellViewModel>([weakSelf](int row) {
        if (weakSelf) {
            weakSelf->openItem(row);
        }
    });
    std::vector<ui::ViewModelPtr> rows;
    // The position in this list becomes the row index, and openItem() reads that index as the
    // item's raw value. The list must therefore follow the raw values from 0 without gaps, or a
    // tap opens a different item than the title says.
    for (DebugItem item : allDebugItems()) {
        rows.push_back(std::make_shared<DebugCellViewModel>(name(item)));
    }
    table_->storage().addItems(std::move(rows), 0);
}

void DebugVC::openItem(int row)
{
    const std::optional<DebugItem> item = debugItemFromRawValue(row);
    if (!item) {
        return;
    }
    // Tested first because this item has no screen: pushes() is false for it, and presentItem()
    // would drop it in its default case.
    if (*item == DebugItem::watchlistLoading) {
        loadWatchlist();
    } else if (pushes(*item)) {
        pushItem(*item);
    } else {
        presentItem(*item);
    }
}

void DebugVC::pushItem(DebugItem item)
{
    // Checked before anything is built, so that no module is made that no controller would take
    // over.
    ui::NavigationController* navigation = navigationController();
    if (!navigation) {
        return;
    }
    ui::ViewController* module = nullptr;
    switch (item) {
    case DebugItem::home:
        module = assemblyFactory_->makeUnderlyingsListAssembly()->buildModule(K::UnderlyingType::smi).vc;
        break;
    case DebugItem::stockDetail:
        module = assemblyFactory_->makeStockDetailsAssembly()->buildModule(std::nullopt,
                                                                           K::Stats::SourceType::nonSpecified);
        break;
    case DebugItem::newsDetails:
        // The news module takes its settings through a callback on its interface; the menu sets
        // just the source type and gives no news item.
        module = assemblyFactory_->makeNewsDetailsAssembly()->buildModule(
            [](const std::shared_ptr<NewsDetailsModuleInterface>& news) {
                news->setSourceType(K::Stats::SourceType::nonSpecified);
            });
        break;
    case DebugItem::newsList: module = assemblyFactory_->makeNewsAssembly()->buildModule().viewController; break;
    default: return;
    }
    // An assembly that returns null leaves the menu as it is.
    if (module) {
        navigation->pushViewController(module, true);
    }
}

void DebugVC::presentItem(DebugItem item)
{
    ui::ViewController* module = nullptr;
    switch (item) {
    case DebugItem::auth: module = assemblyFactory_->makeAuthAssembly()->buildModule({}, nullptr); break;
    case DebugItem::acceptingDisclaimer:
        module = assemblyFactory_->makeAcceptingDisclaimerAssembly()->buildModule(nullptr);
        break;
    case DebugItem::internationalMarkets:
        module = assemblyFactory_->makeInternationalMarketsAssembly()->buildModule();
        break;
    case DebugItem::settings: module = assemblyFactory_->makeSettingsAssembly()->buildModule({}); break;
    case DebugItem::promotion: module = assemblyFactory_->makePromotionPageAssembly()->buildModule({}); break;
    case DebugItem::contact: module = assemblyFactory_->makeContactAssembly()->buildModule(); break;
    default: return;
    }
    if (!module) {
        return;
    }
    present(module, true);
    // The outcome is read from the module itself: without a presenter nobody has taken it over, so
    // it is still this method's to free.
    if (module->presentingViewController() == nullptr) {
        delete module; // refused: the menu is in no window or already presents a screen
    }
}

void DebugVC::loadWatchlist()
{
    // The service lives until its answer has been written.
    std::shared_ptr<WatchlistContentService> service = serviceFactory_->makeWatchlistContentService();
    // Neither callback uses the menu, so the answer needs no check that the menu still exists.
    // Each holds the service through its own shared pointer.
    service->loadWatchlist().subscribe([service](const WatchlistItems& items) { printWatchlist(items); },
                                       [service](const ErrorBuilder& error) {
                                           QTextStream out(stdout);
                                           out << "Watchlist loading failed: " << error.localizedDescription() << '\n';
                                       });
}
