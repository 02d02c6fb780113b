// The watchlist's row view model (texts, change, live updates per kind), the section headers'
// texts and column offsets on both screen classes, and the header view's placement.

#include "ScreenClassScope.h"

#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Cell/SearchItemsCell.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Cell/WatchlistCell.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Cell/WatchlistCellViewModel.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Header/SearchItemsHeaderView.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Header/WatchlistColumnOffsets.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Header/WatchlistHeaderView.h"
#include "Library/Extensions/BrandFont.h"
#include "Library/UI/ReusableViews/View/HairlineView.h"
#include "Library/UI/ReusableViews/View/MetalType.h"
#include "Platform/Widgets/ImageView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"

#include <gtest/gtest.h>

namespace {

using Type = WatchlistCellViewModel::ProductCellViewModelType;

// The records carry this time, four hours before kNow, so a price time that an update replaced can
// be told from one it left alone. UTC keeps both independent of the machine's time zone.
const QDateTime kMorning(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC);
const QDateTime kNow(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);

WarrantDomainModel warrant(std::optional<K::StrikeType> strike)
{
    WarrantDomainModel w;
    w.id = QStringLiteral("100001");
    w.title = QStringLiteral("Call on Alpha");
    w.priceBid = 1.234;
    w.priceAsk = 1.256;
    w.priceChangePct = 0.012345;
    w.strikeType = strike;
    w.notificationReceived = true;
    w.priceUpdateTime = kMorning;
    return w;
}

// Neither a last price nor a change is set, so this record covers the fallbacks "0.00" and
// "0.00%". Its identifier is a number, while warrants, shares, funds and indices hold a string.
MiniFutureDomainModel miniFuture()
{
    MiniFutureDomainModel m;
    m.id = 200001;
    m.title = QStringLiteral("Mini Short");
    m.priceBid = 3;
    m.priceAsk = 3.5;
    m.strikeType = MiniFutureDomainModel::StrikeType::short_;
    return m;
}

// Bid and ask lie on either side of 100 and both round to "100.00" with two decimals. The change
// of -0.0051 becomes "-0.51%".
UnderlyingDomainModel share()
{
    UnderlyingDomainModel s;
    s.id = QStringLiteral("2001");
    s.title = QStringLiteral("Alpha");
    s.priceBid = 99.995;
    s.priceAsk = 100.004;
    s.priceCurrency = QStringLiteral("CHF");
    s.lastTraded = 100;
    s.priceChangePct = -0.0051;
    s.priceUpdateTime = kMorning;
    return s;
}

// The change is -0.004 per cent, which is below zero but vanishes with two decimals. Last price
// and currency stay unset, so the price shows "0.00" and the type text is empty.
FundDomainModel fund()
{
    FundDomainModel f;
    f.id = QStringLiteral("3001");
    f.title = QStringLiteral("Fund");
    f.priceBid = 10;
    f.priceAsk = 11;
    f.priceChangePct = -0.00004;
    f.priceDateTime = kMorning;
    return f;
}

// A markets title, when present, replaces the title in the row. Bid and ask are not set, and the
// row leaves both attribute columns empty for an index.
IndexDomainModel index(std::optional<QString> marketsTitle)
{
    IndexDomainModel i;
    i.id = QStringLiteral("1001");
    i.title = QStringLiteral("QX SMI");
    i.marketsTitle = std::move(marketsTitle);
    i.lastTraded = 12000.5;
    i.priceDateTime = kMorning;
    return i;
}

// The precision sets the decimals of the price, the high and the low: with 4, 1.08765 is shown as
// "1.0877" and 1.1 as "1.1000". Without the flag, high and low stay unset and their columns are
// empty.
CurrencyPairDomainModel pair(bool withHighLow)
{
    CurrencyPairDomainModel p;
    p.id = 4001;
    p.title = QStringLiteral("EUR/CHF");
    p.precision = 4;
    p.lastTraded = 1.08765;
    if (withHighLow) {
        p.maxLastTraded = 1.1;
        p.minLastTraded = 1.05;
    }
    p.priceChangePct = 0.001;
    p.priceDateTime = kMorning;
    return p;
}

// The precision of 3 turns 40000.12345 into "40000.123". High and low are set from the start, so a
// test can tell whether an update without them keeps or clears them.
CryptoDetailsDTO crypto(std::optional<QString> title)
{
    CryptoDetailsDTO c;
    c.id = 6001;
    c.title = std::move(title);
    c.precision = 3;
    c.lastTraded = 40000.12345;
    c.maxLastTraded = 41000;
    c.minLastTraded = 39000;
    c.isNotificationReceived = true;
    c.priceDateTime = kMorning;
    return c;
}

// The tables fill this struct by position, so the order of the members is part of every expected
// row below.
struct Texts {
    QString id, title, type, first, second, price;
    bool notification;
};

Texts texts(const WatchlistCellViewModel& row)
{
    // The order must follow the members of Texts. Six of the seven values are strings, so two of
    // them swapped would still compile.
    return { row.id(),        row.title(),          row.typeText(), row.firstAttributeText(), row.secondAttributeText(),
             row.priceText(), row.hasNotification() };
}

// Each member has its own check that does not end the test, so a failure names the text that
// differs and the remaining ones are still compared.
void expectTexts(const Texts& actual, const Texts& expected)
{
    EXPECT_EQ(actual.id, expected.id);
    EXPECT_EQ(actual.title, expected.title);
    EXPECT_EQ(actual.type, expected.type);
    EXPECT_EQ(actual.first, expected.first);
    EXPECT_EQ(actual.second, expected.second);
    EXPECT_EQ(actual.price, expected.price);
    EXPECT_EQ(actual.notification, expected.notification);
}

TEST(WatchlistRows, TextsPerKind)
{
    // The two attribute columns change their meaning with the kind. They are bid and ask for
    // warrants, mini-futures, shares and funds, high and low for pairs, metals and
    // cryptocurrencies, and empty for an index. The type text is the strike type, or the currency
    // for a share.
    const struct {
        const char* name;
        Type item;
        Texts texts;
    } cases[] = {
        { "warrant",
          Type::warrant(warrant(K::StrikeType::call)),
          { "100001", "Call on Alpha", "Call", "1.23", "1.26", "0.00", true } },
        { "warrant without strike type",
          Type::warrant(warrant(std::nullopt)),
          { "100001", "Call on Alpha", "", "1.23", "1.26", "0.00", true } },
        { "mini-future short, no last price",
          Type::miniFuture(miniFuture()),
          { "200001", "Mini Short", "Short", "3.00", "3.50", "0.00", false } },
        { "share", Type::underlying(share()), { "2001", "Alpha", "CHF", "100.00", "100.00", "100.00", false } },
        { "fund without currency", Type::mf(fund()), { "3001", "Fund", "", "10.00", "11.00", "0.00", false } },
        { "index with markets title",
          Type::index(index(QStringLiteral("Swiss Market"))),
          { "1001", "Swiss Market", "", "", "", "12000.50", false } },
        { "index", Type::index(index(std::nullopt)), { "1001", "QX SMI", "", "", "", "12000.50", false } },
        { "pair without high and low",
          Type::currencyPair(pair(false)),
          { "4001", "EUR/CHF", "", "", "", "1.0877", false } },
        { "metal with high and low",
          Type::preciousMetal(PreciousMetalDomainModel { pair(true) }),
          { "4001", "EUR/CHF", "", "1.1000", "1.0500", "1.0877", false } },
        { "crypto without title",
          Type::crypto(crypto(std::nullopt)),
          { "6001", "", "", "41000.000", "39000.000", "40000.123", true } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectTexts(texts(WatchlistCellViewModel(c.item)), c.texts);
    }
}

TEST(WatchlistRows, ChangeTextColourAndFontOnBothScreenClasses)
{
    // The colour agrees with the rounded figure and not with the sign. The fund's -0.00004 is
    // shown as "-0.00%", so the minus stays in the text, but the colour is black and not the red
    // of a fall.
    const struct {
        const char* name;
        Type item;
        QString text;
        QColor color;
    } cases[] = {
        { "rise", Type::warrant(warrant(std::nullopt)), "+1.23%", QColor(0x00, 0x86, 0x75) },
        { "fall", Type::underlying(share()), "-0.51%", QColor(0x97, 0x1B, 0x30) },
        { "tiny fall rounds to zero", Type::etf(fund()), "-0.00%", Qt::black },
        { "mini-future without change", Type::miniFuture(miniFuture()), "0.00%", Qt::black },
    };
    const struct {
        const char* name;
        double nativeScale;
        double size;
    } classes[] = { { "1136 pixels", ScreenClassScope::kSmallClassNativeScale, 10 }, { "other", 3, 11 } };
    for (const auto& screen : classes) {
        SCOPED_TRACE(screen.name);
        // The expression gives the same value as the native scale in both rows, so the two scales
        // agree. The scope is a named object so that it lasts for the whole pass, in which the
        // fonts are built.
        const ScreenClassScope scope(screen.nativeScale == 3 ? 3 : ScreenClassScope::kSmallClassNativeScale,
                                     screen.nativeScale);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const ui::AttributedString change = WatchlistCellViewModel(c.item).changeText();
            EXPECT_EQ(change.text(), c.text);
            // One run over the whole text means that the sign and the percent mark share the
            // figure's colour and font. The assertion also guards the at(0) calls below.
            ASSERT_EQ(change.runs().size(), 1u);
            EXPECT_EQ(change.runs().at(0).length, c.text.size());
            EXPECT_EQ(change.runs().at(0).attributes.color, c.color);
            EXPECT_EQ(change.runs().at(0).attributes.font, brandFont(screen.size, BrandFontWeight::light));
        }
    }
}

TEST(WatchlistRows, LiveUpdatesSetTheRowsFieldsPerKind)
{
    // The update's identifier 1 belongs to none of the records below. The row applies the update
    // all the same and keeps its own identifier, so matching updates to rows has to happen before
    // update() is called.
    ProductUpdateModel full;
    full.id = 1;
    full.priceBid = 2.5;
    full.priceAsk = 2.75;
    full.lastTraded = 2.6;
    full.priceChangePct = 0.02;
    full.maxLastTraded = 2.9;
    full.minLastTraded = 2.1;
    full.priceUpdate = kNow.addSecs(-60);
    // This copy has prices and change but no high, low or time, which are the fields that the
    // kinds treat differently when they are missing.
    ProductUpdateModel bare = full;
    bare.maxLastTraded.reset();
    bare.minLastTraded.reset();
    bare.priceUpdate.reset();

    // The kinds differ in what a missing field does. A missing time clears that of a warrant,
    // while an index, a pair and a cryptocurrency take the clock's time. A missing high or low
    // empties the columns of a pair, but a cryptocurrency keeps 41000 and 39000. A time that is
    // present, 60 seconds before kNow, is stored as it is.
    const struct {
        const char* name;
        Type item;
        ProductUpdateModel update;
        Texts texts;
        QString change;
        std::optional<QDateTime> time; // the record's price time afterwards
    } cases[] = {
        { "warrant, time cleared",
          Type::warrant(warrant(K::StrikeType::put)),
          bare,
          { "100001", "Call on Alpha", "Put", "2.50", "2.75", "2.60", true },
          "+2.00%",
          std::nullopt },
        { "mini-future gets a price",
          Type::miniFuture(miniFuture()),
          bare,
          { "200001", "Mini Short", "Short", "2.50", "2.75", "2.60", false },
          "+2.00%",
          std::nullopt },
        { "share",
          Type::underlying(share()),
          full,
          { "2001", "Alpha", "CHF", "2.50", "2.75", "2.60", false },
          "+2.00%",
          kNow.addSecs(-60) },
        { "fund",
          Type::etf(fund()),
          full,
          { "3001", "Fund", "", "2.50", "2.75", "2.60", false },
          "+2.00%",
          kNow.addSecs(-60) },
        { "index without time: now",
          Type::index(index(std::nullopt)),
          bare,
          { "1001", "QX SMI", "", "", "", "2.60", false },
          "+2.00%",
          kNow },
        { "pair without high and low",
          Type::currencyPair(pair(true)),
          bare,
          { "4001", "EUR/CHF", "", "", "", "2.6000", false },
          "+2.00%",
          kNow },
        { "metal with high and low",
          Type::preciousMetal(PreciousMetalDomainModel { pair(false) }),
          full,
          { "4001", "EUR/CHF", "", "2.9000", "2.1000", "2.6000", false },
          "+2.00%",
          kNow.addSecs(-60) },
        // Without high or low a cryptocurrency keeps its own.
        { "crypto without high and low",
          Type::crypto(crypto(QStringLiteral("Bit"))),
          bare,
          { "6001", "Bit", "", "41000.000", "39000.000", "2.600", true },
          "+2.00%",
          kNow },
        { "crypto with high and low",
          Type::crypto(crypto(QStringLiteral("Bit"))),
          full,
          { "6001", "Bit", "", "2.900", "2.100", "2.600", true },
          "+2.00%",
          kNow.addSecs(-60) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WatchlistCellViewModel row(c.item);
        // The clock must be replaced before update(), which reads it when the update has no time.
        // With the real clock the result could not be compared with kNow.
        row.setClock([] { return kNow; });
        row.update(c.update);
        expectTexts(texts(row), c.texts);
        EXPECT_EQ(row.changeText().text(), c.change);
        EXPECT_EQ(row.item.kind, c.item.kind) << "the kind stays";
        // The record is a variant, so the price time is read by a visitor. The return type is
        // written out because one branch returns std::nullopt and the others return a time, which
        // must become one type.
        const std::optional<QDateTime> time = std::visit(
            [](const auto& record) -> std::optional<QDateTime> {
                using R = std::decay_t<decltype(record)>;
                // Warrants and shares hold their time in priceUpdateTime, whereas the funds and
                // the kinds in the last branch hold it in priceDateTime. A new record type falls
                // into that last branch and has to have the member, or the visitor does not
                // compile.
                if constexpr (std::is_same_v<R, WarrantDomainModel> || std::is_same_v<R, UnderlyingDomainModel>) {
                    return record.priceUpdateTime;
                } else if constexpr (std::is_same_v<R, MiniFutureDomainModel>) {
                    // The visitor gives this answer without reading the record, so the table has
                    // to expect std::nullopt for a mini-future whatever the update contains.
                    return std::nullopt;
                } else if constexpr (std::is_same_v<R, FundDomainModel>) {
                    return record.priceDateTime;
                } else {
                    return record.priceDateTime;
                }
            },
            row.item.record);
        EXPECT_EQ(time, c.time);
    }
}

TEST(WatchlistRows, RowsAreEqualByIdentifierAcrossKinds)
{
    // The share takes the text "4001" while the pair holds the number 4001. The rows are equal
    // because the comparison uses the identifier and ignores kind, title and prices. Code that
    // looks up rows by equality therefore cannot tell two kinds with the same identifier apart.
    UnderlyingDomainModel s = share();
    s.id = QStringLiteral("4001");
    EXPECT_EQ(WatchlistCellViewModel(Type::underlying(s)), WatchlistCellViewModel(Type::currencyPair(pair(false))));
    EXPECT_FALSE(WatchlistCellViewModel(Type::underlying(share())) == WatchlistCellViewModel(Type::etf(fund())));
}

TEST(WatchlistHeaders, TextsPerSection)
{
    // The titles match what the rows show in the same columns: bid and ask, high and low, or two
    // empty titles for an index. A change to a row's attributes needs the matching change here.
    // The five texts are given by position: name, first attribute, second attribute, price and
    // change.
    const struct {
        WatchlistSection section;
        WatchlistHeaderItem texts;
    } cases[] = {
        { WatchlistSection::underlying, { "UNDERLYING", "BID", "ASK", "PRICE", "+/-" } },
        { WatchlistSection::etf, { "ETF", "BID", "ASK", "PRICE", "+/-" } },
        { WatchlistSection::mf, { "MUTUAL FUND", "BID", "ASK", "PRICE", "+/-" } },
        { WatchlistSection::warrant, { "WARRANT", "BID", "ASK", "PRICE", "+/-" } },
        { WatchlistSection::miniFuture, { "MINI FUTURES", "BID", "ASK", "PRICE", "+/-" } },
        { WatchlistSection::index, { "INDEX", "", "", "PRICE", "+/-" } },
        { WatchlistSection::currencyPair, { "FX", "HIGH", "LOW", "PRICE", "+/-" } },
        { WatchlistSection::preciousMetal, { "PM", "HIGH", "LOW", "PRICE", "+/-" } },
        { WatchlistSection::crypto, { "CRYPTOS", "HIGH", "LOW", "PRICE", "+/-" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.section));
        EXPECT_EQ(WatchlistHeaderViewModel::texts(c.section), c.texts);
    }
    EXPECT_EQ(SearchItemsHeaderViewModel::searchResultsTitle(), QStringLiteral("SEARCH RESULTS:"));
}

// The right edge of a view in its parent, from the parent's right edge.
double rightOffset(QWidget* view)
{
    // The result is negative for a view that ends inside its parent. In a parent 375 wide, a right
    // edge at 359 gives -16. The view must have a parent, since its width is read without a check.
    return ui::Layout::frame(view).right() - view->parentWidget()->width();
}

TEST(WatchlistHeaders, ColumnsStandOnTheSharedOffsetsOfEachScreenClass)
{
    // The offsets run from the rightmost column to the left, in steps of 48 on the small class and
    // 60 on the other: -16, -76, -136 and so on. The header's columns use the first four, and the
    // fifth is compared only as part of the whole array.
    const struct {
        const char* name;
        double scale;
        double nativeScale;
        std::array<double, 5> offsets;
    } classes[] = {
        { "1136 pixels",
          ScreenClassScope::kSmallClassNativeScale,
          ScreenClassScope::kSmallClassNativeScale,
          { -16, -64, -112, -160, -208 } },
        { "other", 3, 3, { -16, -76, -136, -196, -256 } },
    };
    for (const auto& screen : classes) {
        SCOPED_TRACE(screen.name);
        // The scope has to exist before the header is built, so that the header and the expected
        // offsets belong to the same screen class.
        const ScreenClassScope scope(screen.scale, screen.nativeScale);
        EXPECT_EQ(watchlistColumnOffsets(), screen.offsets);

        WatchlistHeaderView header;
        header.resize(375, 50);
        header.show();
        // A warrant header, then an index header in the same view: nothing of the first stays.
        header.update(
            std::make_shared<WatchlistHeaderViewModel>(WatchlistHeaderViewModel::texts(WatchlistSection::warrant)));
        header.update(
            std::make_shared<WatchlistHeaderViewModel>(WatchlistHeaderViewModel::texts(WatchlistSection::index)));
        // The layout is forced once after both updates, so the frames below are those of the index
        // header.
        ui::Layout::layoutIfNeeded(&header);
        EXPECT_EQ(header.nameLabel()->text(), QStringLiteral("INDEX"));
        EXPECT_TRUE(header.firstAttributeTitle()->text().isEmpty());
        EXPECT_TRUE(header.secondAttributeTitle()->text().isEmpty());
        EXPECT_EQ(header.priceLabel()->text(), QStringLiteral("PRICE"));
        EXPECT_EQ(header.changesLabel()->text(), QStringLiteral("+/-"));
        // With a width of 375 on the larger class, the change column ends at 359 and the price
        // column at 299.
        EXPECT_DOUBLE_EQ(rightOffset(header.changesLabel()), screen.offsets[0]);
        EXPECT_DOUBLE_EQ(rightOffset(header.priceLabel()), screen.offsets[1]);
        EXPECT_DOUBLE_EQ(rightOffset(header.secondAttributeTitle()), screen.offsets[2]);
        EXPECT_DOUBLE_EQ(rightOffset(header.firstAttributeTitle()), screen.offsets[3]);
        const QRectF name = ui::Layout::frame(header.nameLabel());
        EXPECT_DOUBLE_EQ(name.left(), 16);
        // The name ends 7 above the bottom edge, at 43 of 50. The price label is held to the same
        // line below, so the titles stay level although their font weights differ.
        EXPECT_DOUBLE_EQ(name.bottom(), 50 - 7);
        EXPECT_DOUBLE_EQ(ui::Layout::frame(header.priceLabel()).bottom(), name.bottom());
        EXPECT_EQ(header.nameLabel()->font(), brandFont(13, BrandFontWeight::bold));
        EXPECT_EQ(header.priceLabel()->font(), brandFont(13, BrandFontWeight::light));
        const QRectF separator = ui::Layout::frame(header.bottomSeparator());
        EXPECT_DOUBLE_EQ(separator.left(), 16);
        // The line keeps a margin of 16 on both sides, so it runs from 16 to 359, and it lies on
        // the bottom edge of the header.
        EXPECT_DOUBLE_EQ(separator.right(), 375 - 16);
        EXPECT_DOUBLE_EQ(separator.bottom(), 50);
    }
}

TEST(WatchlistHeaders, TheSearchHeaderPlacesItsTitleAndLine)
{
    SearchItemsHeaderView header;
    header.resize(375, 40);
    header.show();
    header.update(std::make_shared<SearchItemsHeaderViewModel>(SearchItemsHeaderViewModel::searchResultsTitle()));
    ui::Layout::layoutIfNeeded(&header);
    EXPECT_EQ(header.titleLabel()->text(), QStringLiteral("SEARCH RESULTS:"));
    EXPECT_EQ(header.titleLabel()->font(), brandFont(13, BrandFontWeight::bold));
    EXPECT_EQ(header.titleLabel()->textColor(), QColor(Qt::black));
    const QRectF title = ui::Layout::frame(header.titleLabel());
    EXPECT_DOUBLE_EQ(title.left(), 16);
    EXPECT_DOUBLE_EQ(title.top(), 16);
    // The title fills the height between a margin of 16 above and 7 below, which leaves 17 of the
    // 40 for its text.
    EXPECT_DOUBLE_EQ(title.bottom(), 40 - 7);
    EXPECT_EQ(header.bottomSeparator()->color(), QColor(0x9b, 0x9b, 0x9b));
    const QRectF separator = ui::Layout::frame(header.bottomSeparator());
    EXPECT_DOUBLE_EQ(separator.left(), 16);
    EXPECT_DOUBLE_EQ(separator.right(), 375 - 16);
}

TEST(WatchlistSearchRows, TheTitleIsSmallerOnThe1136PixelClass)
{
    const struct {
        const char* name;
        double scale;
        double nativeScale;
        double size;
    } classes[] = {
        { "1136 pixels", ScreenClassScope::kSmallClassNativeScale, ScreenClassScope::kSmallClassNativeScale, 13 },
        { "other", 3, 3, 14 },
    };
    for (const auto& screen : classes) {
        SCOPED_TRACE(screen.name);
        const ScreenClassScope scope(screen.scale, screen.nativeScale);
        SearchItemsCell cell;
        cell.resize(375, 50);
        cell.show();
        // The kind comes with an empty product, which is enough here because the checks concern
        // the font, the icon and the positions and not the title's text.
        auto viewModel = std::make_shared<SearchItemsCellViewModel>(SearchItemsCellViewModel::ProductCellViewModelType {
            SearchItemsCellViewModel::ProductCellViewModelType::Kind::preciousMetal, {} });
        cell.update(viewModel);
        ui::Layout::layoutIfNeeded(&cell);
        EXPECT_EQ(cell.nameLabel()->font(), brandFont(screen.size, BrandFontWeight::light));
        EXPECT_EQ(cell.searchImageView()->imageName(), QStringLiteral("searchIcon"));
        const QRectF icon = ui::Layout::frame(cell.searchImageView());
        // The icon is 14 by 14 and centred in the row's height of 50: (50 - 14) / 2 = 18.
        EXPECT_EQ(icon, QRectF(16, 18, 14, 14));
        // The title starts 16 after the icon, which itself starts at 16 and is 14 wide, so it
        // begins at 46.
        EXPECT_DOUBLE_EQ(ui::Layout::frame(cell.nameLabel()).left(), 16 + 14 + 16);
    }
}

// A row of the watchlist bound to a product, laid out at the phone's width.
struct BoundRow {
    explicit BoundRow(WatchlistCell& cell, Type type)
        : viewModel(std::make_shared<WatchlistCellViewModel>(std::move(type)))
    {
        // The product is bound first and the layout forced afterwards, so a test can read frames
        // that belong to this product as soon as the object exists.
        cell.update(viewModel);
        ui::Layout::layoutIfNeeded(&cell);
    }
    // This reference keeps the view model alive at least as long as the BoundRow, however the cell
    // holds it. A test therefore keeps the object in a named variable while it checks the cell.
    std::shared_ptr<WatchlistCellViewModel> viewModel;
};

// The title decides the badge: "XAU/CHF" gets one and "ABC/CHF" does not. The tests choose the
// metal through this argument alone.
PreciousMetalDomainModel metal(const QString& title)
{
    PreciousMetalDomainModel m { pair(true) };
    m.id = 5001;
    m.title = title;
    return m;
}

// The icon follows the name and not the title, which stays "Coin" throughout. A missing name and
// an unknown ticker both give a row without an icon.
CryptoDetailsDTO namedCrypto(std::optional<QString> name)
{
    CryptoDetailsDTO c = crypto(QStringLiteral("Coin"));
    c.name = std::move(name);
    return c;
}

TEST(WatchlistCell, TypeColumnBadgeIconAndNamePlacePerKind)
{
    // The name starts at 16, at 32 beside a metal's badge and at 36 beside a cryptocurrency's
    // icon. The type column belongs to the kind and not to its text: the funds have no currency
    // and so an empty type text, yet their column is visible.
    const struct {
        const char* name;
        Type type;
        bool typeColumn;
        double nameLeft;
        bool badge;
        bool icon;
    } cases[] = {
        { "warrant", Type::warrant(warrant(K::StrikeType::call)), true, 16, false, false },
        { "mini-future", Type::miniFuture(miniFuture()), true, 16, false, false },
        { "share", Type::underlying(share()), true, 16, false, false },
        { "etf", Type::etf(fund()), true, 16, false, false },
        { "mutual fund", Type::mf(fund()), true, 16, false, false },
        { "index", Type::index(index(std::nullopt)), false, 16, false, false },
        { "currency pair", Type::currencyPair(pair(true)), false, 16, false, false },
        { "gold", Type::preciousMetal(metal(QStringLiteral("XAU/CHF"))), false, 32, true, false },
        { "no metal", Type::preciousMetal(metal(QStringLiteral("ABC/CHF"))), false, 16, false, false },
        { "bitcoin", Type::crypto(namedCrypto(QStringLiteral("BTC/USD"))), false, 36, false, true },
        { "no name", Type::crypto(namedCrypto(std::nullopt)), false, 16, false, false },
        { "unknown ticker", Type::crypto(namedCrypto(QStringLiteral("QQQ/USD"))), false, 16, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new cell for each case keeps the bounds of one product out of the next. Reuse of a
        // cell has its own test below.
        WatchlistCell cell;
        cell.resize(375, 50);
        cell.show();
        const BoundRow row(cell, c.type);
        EXPECT_EQ(cell.typeLabel()->isVisibleTo(&cell), c.typeColumn);
        const QRectF name = ui::Layout::frame(cell.nameLabel());
        EXPECT_DOUBLE_EQ(name.left(), c.nameLeft);
        // The name ends 8 before its right neighbour. That is the type label where the column is
        // shown and the first attribute otherwise, so hiding the column gives its space to the
        // name.
        QWidget* bound = c.typeColumn ? static_cast<QWidget*>(cell.typeLabel()) : cell.firstAttribute();
        EXPECT_DOUBLE_EQ(name.right(), ui::Layout::frame(bound).left() - 8);
        EXPECT_EQ(cell.metalView()->isVisibleTo(&cell), c.badge);
        EXPECT_EQ(cell.cryptoIconImageView()->isVisibleTo(&cell), c.icon);
        if (c.icon) {
            // The image is named after the part of "BTC/USD" that stands before the slash.
            EXPECT_EQ(cell.cryptoIconImageView()->imageName(), QStringLiteral("BTC"));
        }
        EXPECT_EQ(cell.rightSwipeButtons().size(), 2u);
    }
}

TEST(WatchlistCell, AReusedRowDropsWhatTheProductBeforeShowedAndItsBoundsDoNotPileUp)
{
    WatchlistCell cell;
    cell.resize(375, 50);
    cell.show();
    {
        // The cell first shows a gold row, so the first share below has a visible badge and a
        // shifted name to get rid of.
        const BoundRow gold(cell, Type::preciousMetal(metal(QStringLiteral("XAU/CHF"))));
        ASSERT_TRUE(cell.metalView()->isVisibleTo(&cell));
        EXPECT_EQ(ui::ViewLook::of(cell.metalView())->backgroundColor(), colors(MetalType::gold).fill);
    }
    // Share and coin alternate for three passes because they bind the name to different neighbours
    // and different left edges. A bound left over from an earlier product would move a frame in
    // one of the passes, whereas correct replacement gives the same frames each time.
    for (int pass = 0; pass < 3; ++pass) {
        const BoundRow shareRow(cell, Type::underlying(share()));
        EXPECT_FALSE(cell.metalView()->isVisibleTo(&cell));
        EXPECT_FALSE(cell.cryptoIconImageView()->isVisibleTo(&cell));
        EXPECT_DOUBLE_EQ(ui::Layout::frame(cell.nameLabel()).left(), 16);
        EXPECT_DOUBLE_EQ(ui::Layout::frame(cell.nameLabel()).right(), ui::Layout::frame(cell.typeLabel()).left() - 8);
        // The dot follows the record: the share has no notification and the coin has one, so the
        // dot has to go and come back in each pass.
        EXPECT_FALSE(cell.notificationDotView()->isVisibleTo(&cell));
        // The share's view model is still alive when the coin is bound, so the cell has to change
        // over without relying on the old one being gone.
        const BoundRow coin(cell, Type::crypto(namedCrypto(QStringLiteral("BTC/USD"))));
        EXPECT_DOUBLE_EQ(ui::Layout::frame(cell.nameLabel()).left(), 36);
        EXPECT_DOUBLE_EQ(ui::Layout::frame(cell.nameLabel()).right(),
                         ui::Layout::frame(cell.firstAttribute()).left() - 8);
        EXPECT_TRUE(cell.notificationDotView()->isVisibleTo(&cell));
    }
    // The cell has been bound seven times by now, once to gold and twice in each of three passes,
    // and still has two button widgets.
    EXPECT_EQ(cell.swipeButtonWidgets().size(), 2) << "the buttons are made once";
}

TEST(WatchlistCell, LabelsAndColumnsFollowTheScreenClass)
{
    // The price edges of -64 and -76 equal the second of the column offsets checked for the
    // header, so the prices stand under their title on both screen classes.
    const struct {
        const char* name;
        double scale;
        double nativeScale;
        double size;
        double priceRight;
    } classes[] = {
        { "1136 pixels", ScreenClassScope::kSmallClassNativeScale, ScreenClassScope::kSmallClassNativeScale, 13, -64 },
        { "other", 3, 3, 14, -76 },
    };
    for (const auto& screen : classes) {
        SCOPED_TRACE(screen.name);
        const ScreenClassScope scope(screen.scale, screen.nativeScale);
        WatchlistCell cell;
        cell.resize(375, 50);
        cell.show();
        const BoundRow row(cell, Type::underlying(share()));
        EXPECT_EQ(cell.nameLabel()->font(), brandFont(screen.size, BrandFontWeight::light));
        EXPECT_EQ(cell.priceLabel()->font(), brandFont(screen.size, BrandFontWeight::light));
        // The edge is measured from the width of the content view, in which the label is placed,
        // and not from that of the cell.
        EXPECT_DOUBLE_EQ(ui::Layout::frame(cell.priceLabel()).right(),
                         ui::Layout::frame(cell.contentView()).width() + screen.priceRight);
    }
}

} // namespace
