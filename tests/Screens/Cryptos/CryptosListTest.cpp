// The cryptocurrency list against the local service and its feed: the view model as whoever shows
// the list makes it, its root view in a controller in the key window. The feed endpoint is read
// once per process from the bundle: CTest runs every case in a process of its own.

#include "ScreenFixture.h"

#include "Controllers/MainWorkflow/Cryptos/ApplicationLogic/CryptosListViewModel.h"
#include "Controllers/MainWorkflow/Cryptos/CryptosAssembly.h"
#include "Controllers/MainWorkflow/Cryptos/CryptosTransitionDelegate.h"
#include "Controllers/MainWorkflow/Cryptos/UserInterface/View/Cell/CryptosListItemPriceView.h"
#include "Controllers/MainWorkflow/Cryptos/UserInterface/View/Cell/CryptosListItemView.h"
#include "Controllers/MainWorkflow/Cryptos/UserInterface/View/Cell/CryptosPriceBoxView.h"
#include "Controllers/MainWorkflow/Cryptos/UserInterface/View/Cell/CryptosPriceProgressView.h"
#include "Controllers/MainWorkflow/Cryptos/UserInterface/View/Cell/CryptosProgressView.h"
#include "Controllers/MainWorkflow/Cryptos/UserInterface/View/View/CryptosListController.h"
#include "Controllers/MainWorkflow/Cryptos/UserInterface/View/View/CryptosListView.h"
#include "Library/BaseModule/LiveListUpdates.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Network/Base/NetworkReachability.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsManager.h"
#include "Library/Logger/Logger.h"
#include "Library/UI/ReusableViews/NoConnectionView.h"
#include "Platform/Core/Bundle.h"
#include "Platform/Widgets/AlertController.h"
#include "support/Waits.h"

#include <QJsonArray>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

using testwait::waitUntil;

// The ids of the four currencies that the local service lists, in the order in which the list
// shows them by name.
constexpr qint64 kBitcoin = 6001;
constexpr qint64 kEther = 6002;
constexpr qint64 kLitecoin = 6003;
constexpr qint64 kStellar = 6004;

// Keeps the id of each request to open details, so a test can check both the id and how often it
// was asked for.
class RecordingDelegate : public CryptosTransitionDelegate
{
public:
    void openCryptoDetails(qint64 id) override { opened.push_back(id); }
    std::vector<qint64> opened;
};

// The change is a fraction, not a percentage: 0.015 is shown as "+1.50%". Without a time, the view
// model dates the update by its own clock.
ProductUpdateModel update(qint64 id, double change, double price, std::optional<QDateTime> time = {})
{
    ProductUpdateModel model;
    model.id = id;
    model.priceChangePct = change;
    model.lastTraded = price;
    model.priceUpdate = time;
    return model;
}

QDateTime utc(const char* text)
{
    // The "Z" at the end of the text makes the result UTC, and the milliseconds may be left out. A
    // text that does not parse gives an invalid date, not an error.
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
}

// Loads the list from the local service; tests that need fixed values stop the service's feed and
// apply batches by hand.
class CryptosList : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Has to come before a view model is made, because the feed endpoint is fixed once it has
        // been read. If this fails, the test body is skipped, but TearDown() still runs.
        ASSERT_TRUE(useServiceFeed(folder));
        // The offline retry every 0.3 s instead of 3 s.
        LiveListUpdates::setTimeScale(0.1);
    }

    void TearDown() override
    {
        // Only forgets the pointer; the controller is not deleted here.
        controller = nullptr;
        // Gives up the fixture's share of the view model while the feed settings are still in
        // place.
        viewModel.reset();
        // The scale is a static setting that would outlast this fixture, so it goes back to normal
        // speed.
        LiveListUpdates::setTimeScale(1);
        forgetServiceFeed();
        ScreenTest::TearDown();
    }

    // Makes the view model as the markets tab does and shows its root view in the key window.
    void show()
    {
        const auto assembly = assemblyFactory.makeCryptosAssembly();
        // The view model receives the delegate at construction, so a test that wants another one
        // has to set it before show().
        viewModel = std::make_shared<CryptosListViewModel>(*assembly->serviceFactory(), delegate);
        controller = new CryptosListController(viewModel);
        window()->setRootViewController(controller);
        KeyWindow::settle();
    }
    // Waits for the models and for their row views, since the views may follow the list later.
    // Returns false if the four rows do not arrive in time, which callers have to assert before
    // they look up a row.
    bool showLoaded()
    {
        show();
        return waitUntil([&] { return viewModel->list().size() == 4 && view()->rows().size() == 4; });
    }

    // Usable only after show(): the controller is null before it.
    CryptosListView* view() const { return static_cast<CryptosListView*>(controller->view()); }
    // Finds the model by id and not by position; nullptr if the list has no such row.
    std::shared_ptr<CryptosListItemViewModel> row(qint64 id) const
    {
        for (const auto& item : viewModel->list()) {
            if (item->id == id) {
                return item;
            }
        }
        return nullptr;
    }
    // The counterpart of row() for the widget on screen, also nullptr when the id is absent.
    CryptosListItemView* rowView(qint64 id) const
    {
        for (CryptosListItemView* rowView : view()->rows()) {
            if (rowView->item()->id == id) {
                return rowView;
            }
        }
        return nullptr;
    }

    // Applies a batch the way the feed's handler does.
    void apply(const std::vector<ProductUpdateModel>& batch)
    {
        // The whole batch goes in before any row is refreshed, because a bar's length depends on
        // the largest change in the list. Refreshing in between would scale some rows against an
        // outdated maximum.
        viewModel->applyPriceUpdates(batch);
        viewModel->refreshRows();
        viewModel->updateLastUpdateDate();
    }

    // Stops the service from sending prices of its own, so that the rows change only through the
    // batches a test applies. Tests call it before they show the list.
    void stopFeed() { ASSERT_EQ(service_->control("POST", "/_control/feed/stop").status, 200); }

    // Lines of this process's log file that contain the text.
    static qsizetype logLines(const QString& text)
    {
        // Buffered lines have to reach the file first, or the count would miss the latest ones.
        Logger::flush();
        QFile log(Logger::logFilePath());
        // A log file that cannot be opened counts as no lines, so a check for a positive count
        // fails instead of crashing.
        if (!log.open(QIODevice::ReadOnly)) {
            return 0;
        }
        // Counts lines, not occurrences: a line that contains the text twice still counts once.
        // The match is case-sensitive.
        return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n')).filter(text).size();
    }

    QTemporaryDir folder;
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    std::shared_ptr<CryptosListViewModel> viewModel;
    CryptosListController* controller = nullptr;
};

TEST_F(CryptosList, LoadsRowsByNameWithIconsButNoPricesOrBarsUntilTheFirstBatch)
{
    stopFeed();
    ASSERT_TRUE(showLoaded());
    EXPECT_TRUE(viewModel->isNoConnectionViewHidden());
    EXPECT_TRUE(view()->noConnectionView()->isHidden());
    EXPECT_EQ(view()->contentOpacity(), 1.0);
    const std::vector<QString> names { "BTC/USD", "ETH/USD", "LTC/USD", "XLM/USD" };
    // Stops here if the numbers differ, since the loop below uses one index for both lists.
    ASSERT_EQ(view()->rows().size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        CryptosListItemView* rowView = view()->rows()[i];
        SCOPED_TRACE(names[i].toStdString());
        EXPECT_EQ(rowView->nameLabel()->text(), names[i]);
        EXPECT_FALSE(rowView->iconLabel()->pixmap().isNull());
        EXPECT_TRUE(rowView->priceView()->priceBox()->text().isEmpty());
        // An alpha of 0 means the box behind the price is not visible yet, whatever its colour.
        EXPECT_EQ(rowView->priceView()->priceBox()->backgroundColor().alpha(), 0);
        EXPECT_EQ(rowView->priceView()->positiveView()->bar()->barRect().width(), 0);
        EXPECT_EQ(rowView->priceView()->negativeView()->bar()->barRect().width(), 0);
        EXPECT_TRUE(rowView->priceView()->positiveView()->label()->text().isEmpty());
        EXPECT_TRUE(rowView->priceView()->negativeView()->label()->text().isEmpty());
    }
    EXPECT_TRUE(view()->header()->text().startsWith(QStringLiteral("Mid, ")));
    EXPECT_TRUE(view()->header()->text().endsWith(QStringLiteral(" CEST")));
    // The ids are logged when the feed is asked to follow them, so exactly one line means one
    // subscription for the whole list.
    EXPECT_EQ(logLines(QStringLiteral("identifiers: [6001, 6002, 6003, 6004]")), 1);
}

TEST_F(CryptosList, EachFeedBatchRefreshesEveryRowAndTheHeader)
{
    ASSERT_TRUE(showLoaded());
    // The socket connects in the background: publish until an update gets through.
    ASSERT_TRUE(waitUntil([&] {
        // An update published before the socket is connected reaches nobody, so it is sent again
        // in each round of the wait and not just once before it.
        service_->control("POST", "/_control/feed/publish", { { "productId", kLitecoin } });
        return !row(kLitecoin)->priceStringValue().isEmpty();
    }));
    // A batch recomputes every row against the list's largest change, not only the updated one.
    double largest = 0;
    for (const auto& item : viewModel->list()) {
        largest = std::max(largest, std::abs(item->cryptoDTO.priceChangePct));
    }
    for (const auto& item : viewModel->list()) {
        SCOPED_TRACE(item->id);
        // Only one product was published, yet each row must have a price text by now.
        EXPECT_FALSE(item->priceStringValue().isEmpty());
        const double change = item->cryptoDTO.priceChangePct;
        // A row fills at most one of its two bars, so the larger value is the one in use.
        const double bar = std::max(item->positiveProgressValue(), item->negativeProgressValue());
        EXPECT_NEAR(bar, largest > 0 ? std::abs(change) / largest : 0, 1e-12);
        // The direction decides the side: a rise fills the positive bar, a fall the negative one,
        // and no change leaves both empty.
        EXPECT_EQ(item->positiveProgressValue() > 0, change > 0);
        EXPECT_EQ(item->negativeProgressValue() > 0, change < 0);
    }
    EXPECT_EQ(rowView(kLitecoin)->priceView()->priceBox()->text(), row(kLitecoin)->priceStringValue());
    EXPECT_TRUE(view()->header()->text().startsWith(QStringLiteral("Mid, ")));
}

TEST_F(CryptosList, HeaderShowsTheNewestMinuteOfTheList)
{
    stopFeed();
    ASSERT_TRUE(showLoaded());
    // Fixes "now", which the last case needs for its update without a time.
    viewModel->setClock([] { return utc("2025-11-03T16:40:30Z"); });
    struct Case {
        const char* name;
        std::vector<ProductUpdateModel> batch;
        const char* header;
    };
    // The cases build on each other, since the list keeps the times of earlier batches. In the
    // first, 16:35:50 UTC becomes 17:35, one hour ahead in winter with the seconds dropped; in
    // July 10:05 becomes 12:05, two hours ahead. The last case dates its row 2025, older than the
    // July 2026 time already in the list, so the header stays.
    const Case cases[] = {
        { "two rows in the newest minute, the later one first",
          { update(kBitcoin, 0.01, 1, utc("2025-11-03T16:35:50Z")),
            update(kEther, 0.01, 1, utc("2025-11-03T16:35:05Z")),
            update(kLitecoin, 0.01, 1, utc("2025-11-03T16:34:59.900Z")),
            update(kStellar, 0.01, 1, utc("2025-11-03T09:00:00Z")) },
          "Mid, 03 Nov 2025, 17:35 CEST" },
        { "the newest row last in the list",
          { update(kStellar, 0.01, 1, utc("2025-11-03T16:36:00Z")) },
          "Mid, 03 Nov 2025, 17:36 CEST" },
        { "summer time", { update(kEther, 0.01, 1, utc("2026-07-01T10:05:00Z")) }, "Mid, 01 Jul 2026, 12:05 CEST" },
        { "an update without price time is now",
          { update(kLitecoin, 0.01, 1, std::nullopt) },
          "Mid, 01 Jul 2026, 12:05 CEST" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        apply(c.batch);
        EXPECT_EQ(view()->header()->text(), QString::fromLatin1(c.header));
    }
    // The header could not show the last update's date, so the row itself is checked: it took the
    // time of the fixed clock.
    EXPECT_EQ(row(kLitecoin)->cryptoDTO.priceDateTime, utc("2025-11-03T16:40:30Z"));
}

TEST_F(CryptosList, PriceTextsAreTruncatedOnTheDecimalValue)
{
    struct Case {
        double price;
        int precision;
        const char* text;
    };
    // Digits beyond the precision are cut, not rounded: 1234.5678 at 2 gives "1234.56". 1.15 and
    // 0.29 guard against cutting the binary value: 0.29 * 100 is slightly below 29 in floating
    // point and would end as "0.28". Missing digits are filled with zeros, as in "5.000", and a
    // negative price cut down to zero loses its sign.
    const Case cases[] = {
        { 1234.5678, 2, "1234.56" },   { 1234.5678, 0, "1234" }, { 1.15, 2, "1.15" },
        { 0.1223, 4, "0.1223" },       { 5, 3, "5.000" },        { 43123.456, 2, "43123.45" },
        { 200000.07, 2, "200000.07" }, { 0.29, 2, "0.29" },      { 1e-7, 2, "0.00" },
        { -1.239, 2, "-1.23" },        { -0.001, 2, "0.00" },    { 9.999, 0, "9" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.price << " at " << c.precision);
        EXPECT_EQ(CryptosListViewModel::priceText(c.price, c.precision).toStdString(), c.text);
    }
}

TEST_F(CryptosList, BarsScaleAgainstTheLargestChangeOnTheirSide)
{
    stopFeed();
    ASSERT_TRUE(showLoaded());
    // The fall of 0.03 is the largest move in the list, and it is the scale for rises and falls
    // alike.
    apply({ update(kBitcoin, 0.015, 43123.456), update(kEther, -0.03, 2281.7), update(kLitecoin, 0, 71.42),
            update(kStellar, 0.005, 0.1223) });
    const QColor green(0x00, 0x86, 0x75);
    const QColor red(0x97, 0x1B, 0x2F);
    const QColor grey(0x9b, 0x9b, 0x9b);
    struct Case {
        qint64 id;
        QColor box;
        QColor text;
        double green;
        const char* greenText;
        double red;
        const char* redText;
        const char* price;
    };
    // With 0.03 as the scale, 0.015 fills half of its bar and 0.005 a sixth. The unchanged row
    // gets no box colour, grey text and two empty bars. The number of decimals differs by row: the
    // last one shows four, in the price and in the percentage.
    const Case cases[] = {
        { kBitcoin, green, Qt::white, 0.5, "+1.50%", 0, "", "43123.45" },
        { kEther, red, Qt::white, 0, "", 1, "-3.00%", "2281.70" },
        { kLitecoin, Qt::transparent, grey, 0, "", 0, "", "71.42" },
        { kStellar, green, Qt::white, 1.0 / 6, "+0.5000%", 0, "", "0.1223" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto item = row(c.id);
        EXPECT_EQ(item->priceBackgroundColor(), c.box);
        EXPECT_EQ(item->priceTextColor(), c.text);
        EXPECT_NEAR(item->positiveProgressValue(), c.green, 1e-12);
        EXPECT_EQ(item->positiveProgressDescription().toStdString(), c.greenText);
        EXPECT_NEAR(item->negativeProgressValue(), c.red, 1e-12);
        EXPECT_EQ(item->negativeProgressDescription().toStdString(), c.redText);
        EXPECT_EQ(item->priceStringValue().toStdString(), c.price);

        // The values above came from the model; from here on the same ones are read from the
        // widgets that show them.
        CryptosListItemPriceView* priceView = rowView(c.id)->priceView();
        EXPECT_EQ(priceView->priceBox()->backgroundColor(), c.box);
        EXPECT_EQ(priceView->priceBox()->text().toStdString(), c.price);
        EXPECT_EQ(priceView->positiveView()->label()->text().toStdString(), c.greenText);
        EXPECT_EQ(priceView->negativeView()->label()->text().toStdString(), c.redText);
        // The bars end where their values say once their move is over: the green one grows from
        // the box to the left, the red one from the box to the right.
        CryptosProgressView* greenBar = priceView->positiveView()->bar();
        CryptosProgressView* redBar = priceView->negativeView()->bar();
        // The bars move to their new length over time, so the width is polled; half a pixel of
        // tolerance is enough for the fractions.
        EXPECT_TRUE(waitUntil([&] {
            return std::abs(greenBar->barRect().width() - c.green * greenBar->width()) < 0.5
                && std::abs(redBar->barRect().width() - c.red * redBar->width()) < 0.5;
        }));
        // The fixed end of each bar is the one next to the price box: the right edge for the green
        // bar, the left edge for the red one.
        EXPECT_NEAR(greenBar->barRect().right(), greenBar->width(), 0.5);
        EXPECT_EQ(redBar->barRect().left(), 0);
    }
}

TEST_F(CryptosList, ABarNeverOutgrowsItsSpace)
{
    // A bar on its own, without a row or a list, so that values outside 0 to 1 can be set
    // directly.
    CryptosProgressView bar(Qt::AlignLeading, Qt::red);
    bar.resize(80, 4);
    for (const double value : { 1.7, 1.0, 0.25, 0.0, -0.5 }) {
        SCOPED_TRACE(value);
        bar.setProgressValue(value);
        // Values are limited to the range 0 to 1 before they become a width: at 80 wide, 1.7 gives
        // 80, 0.25 gives 20 and -0.5 gives 0.
        EXPECT_EQ(bar.barRect().width(), std::clamp(value, 0.0, 1.0) * 80);
        EXPECT_EQ(bar.barRect().left(), 0);
    }
}

TEST_F(CryptosList, ABatchRedrawsOnlyWhatChanged)
{
    stopFeed();
    ASSERT_TRUE(showLoaded());
    // Updates without a time are dated by the clock: a real one could pass a minute between the
    // two batches below and change the header.
    viewModel->setClock([] { return utc("2025-11-03T16:40:30Z"); });
    const std::vector<ProductUpdateModel> batch { update(kBitcoin, 0.015, 43123.456), update(kEther, -0.03, 2281.7) };
    apply(batch);
    const auto ether = row(kEther);
    // The spies are attached after the first batch, so they count only what the later ones change.
    QSignalSpy price(ether.get(), &CryptosListItemViewModel::priceStringValueChanged);
    QSignalSpy bar(ether.get(), &CryptosListItemViewModel::negativeProgressValueChanged);
    QSignalSpy colour(ether.get(), &CryptosListItemViewModel::priceBackgroundColorChanged);
    QSignalSpy header(viewModel.get(), &CryptosListViewModel::lastUpdateDateStringChanged);
    apply(batch);
    // Applying the same batch again computes the same values, and a value that stays the same must
    // not emit its signal.
    EXPECT_EQ(price.count() + bar.count() + colour.count() + header.count(), 0);

    // A new price of the same row changes its text only; a larger move elsewhere shortens its bar.
    apply({ update(kEther, -0.03, 2290.0), update(kBitcoin, 0.06, 43123.456) });
    EXPECT_EQ(price.count(), 1);
    EXPECT_EQ(colour.count(), 0);
    EXPECT_EQ(bar.count(), 1);
    // The fall is still 0.03, but the largest change is now 0.06, so the bar shrinks from full
    // length to half. The row keeps falling, which is why its colour did not change.
    EXPECT_DOUBLE_EQ(ether->negativeProgressValue(), 0.5);
}

TEST_F(CryptosList, AnEmptyListHidesTheNoConnectionViewAndFollowsNoIds)
{
    // The service answers with success and an empty array, so this is a finished load without rows
    // and not a failed one.
    fault("GET", "/api/Cryptos", 200, 1, QJsonArray {});
    show();
    ASSERT_TRUE(waitUntil([&] { return viewModel->isNoConnectionViewHidden(); }));
    EXPECT_TRUE(viewModel->list().empty());
    EXPECT_TRUE(view()->rows().empty());
    EXPECT_TRUE(view()->header()->text().isEmpty());
    EXPECT_TRUE(view()->noConnectionView()->isHidden());
    EXPECT_EQ(view()->contentOpacity(), 1.0);
    // The feed is still asked once, with an empty list of ids.
    EXPECT_EQ(logLines(QStringLiteral("with identifiers: []")), 1);
    EXPECT_EQ(keyWindow->topAlert(), nullptr);
}

TEST_F(CryptosList, OfflineBeforeTheFirstLoadShowsTheNoConnectionViewAndRetries)
{
    // Set before the list is shown, so that the very first load already fails.
    NetworkReachability::setForcedConnected(false);
    show();
    // The logged text names the normal delay; the time scale set in SetUp() shortens the wait but
    // not this wording.
    const QString retryLine = QStringLiteral("The loading would restart after 3 seconds.");
    // A new attempt after each offline failure, one pending at a time.
    ASSERT_TRUE(waitUntil([&] { return logLines(retryLine) >= 3; }));
    EXPECT_TRUE(viewModel->loader().isRetryPending());
    EXPECT_FALSE(viewModel->isNoConnectionViewHidden());
    EXPECT_GE(logLines(QStringLiteral("Was received the error which related with connection: ")), 3);
    EXPECT_FALSE(view()->noConnectionView()->isHidden());
    EXPECT_EQ(view()->contentOpacity(), 0.0);
    EXPECT_EQ(keyWindow->topAlert(), nullptr);
    // The transparent list lets input through to the no-connection view beneath.
    view()->resize(375, 600);
    // childAt() skips widgets that are transparent for mouse events, so it finds what a click at
    // this point would reach.
    QWidget* hit = view()->childAt(QPoint(187, 300));
    EXPECT_TRUE(hit && (hit == view()->noConnectionView() || view()->noConnectionView()->isAncestorOf(hit)));

    // The test does not ask for a reload: the list has to recover by itself once the connection is
    // back.
    NetworkReachability::setForcedConnected(true);
    ASSERT_TRUE(waitUntil([&] { return viewModel->list().size() == 4; }));
    EXPECT_TRUE(viewModel->isNoConnectionViewHidden());
    EXPECT_EQ(view()->contentOpacity(), 1.0);
    EXPECT_FALSE(view()->content()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(viewModel->loader().errorHandler().dataLoadedOnce());
    // The count is taken after the successful load and compared once more after pending events
    // have run; a further line would mean that the retry goes on although the data is there.
    const qsizetype attempts = logLines(retryLine);
    KeyWindow::settle();
    EXPECT_FALSE(viewModel->loader().isRetryPending());
    EXPECT_EQ(logLines(retryLine), attempts);
}

TEST_F(CryptosList, AServerErrorBeforeTheFirstLoadAlertsAndDoesNotRetry)
{
    // An answer with an error status, unlike a lost connection, is reported by an alert and leaves
    // no retry pending.
    fault("GET", "/api/Cryptos", 500);
    show();
    ASSERT_TRUE(waitUntil([&] { return keyWindow->topAlert() != nullptr; }));
    EXPECT_FALSE(viewModel->loader().isRetryPending());
    EXPECT_FALSE(viewModel->isNoConnectionViewHidden());
    EXPECT_FALSE(view()->noConnectionView()->isHidden());
    EXPECT_EQ(view()->contentOpacity(), 0.0);
    EXPECT_TRUE(viewModel->list().empty());
    // Just the first request has gone out by the time the alert is up.
    EXPECT_EQ(requests("GET", "/api/Cryptos").size(), 1);
}

TEST_F(CryptosList, ATapOnARowAsksTheDelegateOnceWithItsId)
{
    stopFeed();
    ASSERT_TRUE(showLoaded());
    CryptosListItemView* ether = rowView(kEther);
    // The click position is derived from the row's size, so the row must be visible and laid out
    // first.
    ASSERT_TRUE(waitUntil([&] { return ether->isVisible() && ether->width() > 0; }));
    QTest::mouseClick(ether, Qt::LeftButton, {}, QPoint(20, ether->height() / 2));
    // Comparing the whole vector checks the id and also that the tap was reported just once.
    EXPECT_EQ(delegate->opened, std::vector<qint64> { kEther });

    // Without a delegate a tap does nothing.
    delegate.reset();
    // No delegate is left to record anything, so the tap only has to return without a crash.
    QTest::mouseClick(ether, Qt::LeftButton, {}, QPoint(20, ether->height() / 2));
}

TEST_F(CryptosList, IconsComeFromTheFirstThreeCharactersOfTheName)
{
    struct Case {
        std::optional<QString> name;
        bool icon;
    };
    // The lookup is case-sensitive and needs three characters: "LTCX" finds the icon of "LTC",
    // while "btc/usd" and "BT" find none. "DOGE" is looked up as "DOG", which has no icon. An
    // empty name and a missing one are both valid input.
    const Case cases[] = {
        { QStringLiteral("BTC/USD"), true },
        { QStringLiteral("XLM"), true },
        { QStringLiteral("LTCX"), true },
        { QStringLiteral("BT"), false },
        { QStringLiteral("btc/usd"), false },
        { QStringLiteral("DOGE"), false },
        { QString(), false },
        { std::nullopt, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.value_or(QStringLiteral("(none)")).toStdString());
        CryptoDTO dto;
        dto.id = 1;
        dto.name = c.name;
        // The row view is made directly from a model, so names that the service does not deliver
        // can be tried as well.
        CryptosListItemView rowView(std::make_shared<CryptosListItemViewModel>(dto));
        EXPECT_EQ(!rowView.iconLabel()->pixmap().isNull(), c.icon);
        // The label shows the full name even where no icon was found, and stays empty when there
        // is no name.
        EXPECT_EQ(rowView.nameLabel()->text(), c.name.value_or(QString()));
    }
}

} // namespace
