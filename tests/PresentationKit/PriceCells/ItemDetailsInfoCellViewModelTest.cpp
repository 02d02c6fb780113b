/*
 * Checks the view model of a price summary that holds one of four kinds of record in a variant:
 * the texts and colours it derives, what a live update writes into each kind, and its identity. A
 * Quote describes a price once and is turned into a record of the wanted kind, so one table or
 * loop can cover several kinds. Updates come in a full and a sparse form, which shows what a
 * missing field does. Expected records start as copies of the record before the update, so a field
 * that should have stayed but changed fails the comparison too.
 */
#include "Library/UI/ReusableViews/Cell/ItemDetailsInfoCell/ItemDetailsInfoCellViewModel.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsUpdatesAdapter.h"
#include "Library/Extensions/BrandFont.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Picks the record type to build; each value stands for one alternative of the view model's
// variant.
enum class Kind { fund, underlying, warrant, miniFuture };

const char* name(Kind kind)
{
    switch (kind) {
    case Kind::fund: return "fund";
    case Kind::underlying: return "share";
    case Kind::warrant: return "warrant";
    case Kind::miniFuture: return "mini-future";
    }
    return "";
}

constexpr Kind kKinds[] = { Kind::fund, Kind::underlying, Kind::warrant, Kind::miniFuture };

// What the summary reads of a record, whatever its kind.
struct Quote {
    std::optional<double> changePct; // absent only counts for mini-futures; 0 for the others
    std::optional<double> changeAbs;
    std::optional<double> lastTraded;
    std::optional<QString> currency;
    double bid = 0;
    double ask = 0;
    std::optional<double> bidVolume;
    std::optional<double> askVolume;
    std::optional<QDateTime> time;
};

// A template, as the four record types name these fields alike. The change in per cent and the
// time are left to the caller: the percentage is optional for mini-futures alone, and the time is
// called priceDateTime in funds and mini-futures but priceUpdateTime in shares and warrants.
template<typename Record>
void setQuote(Record& record, const Quote& quote)
{
    record.priceChangeAbs = quote.changeAbs;
    record.lastTraded = quote.lastTraded;
    record.priceCurrency = quote.currency;
    record.priceBid = quote.bid;
    record.priceAsk = quote.ask;
    record.priceBidVolume = quote.bidVolume;
    record.priceAskVolume = quote.askVolume;
}

// The returned record converts to the variant, so the view model sees the same type a screen would
// hand it.
ItemDetailsInfoCellViewModelType record(Kind kind, const Quote& quote)
{
    switch (kind) {
    case Kind::fund: {
        FundDomainModel fund;
        setQuote(fund, quote);
        // This record has no way to say that the change is absent, so an absent one becomes 0, as
        // for shares and warrants.
        fund.priceChangePct = quote.changePct.value_or(0);
        fund.priceDateTime = quote.time;
        return fund;
    }
    case Kind::underlying: {
        UnderlyingDomainModel share;
        setQuote(share, quote);
        share.priceChangePct = quote.changePct.value_or(0);
        share.priceUpdateTime = quote.time;
        return share;
    }
    case Kind::warrant: {
        WarrantDomainModel warrant;
        setQuote(warrant, quote);
        warrant.priceChangePct = quote.changePct.value_or(0);
        warrant.priceUpdateTime = quote.time;
        return warrant;
    }
    case Kind::miniFuture: {
        MiniFutureDomainModel miniFuture;
        setQuote(miniFuture, quote);
        // Passed on as it is, so an absent change really reaches the view model and its handling
        // can be tested.
        miniFuture.priceChangePct = quote.changePct;
        miniFuture.priceDateTime = quote.time;
        return miniFuture;
    }
    }
    // None of the four kinds gets here, but the function needs a return after the switch.
    return FundDomainModel();
}

const QColor kRise(0x00, 0x86, 0x75);
const QColor kFall(0x97, 0x1B, 0x30);
const QColor kBlack(0, 0, 0);

TEST(ItemDetailsInfoCellViewModel, ChangeTextAndColourPerKind)
{
    const QString chf = QStringLiteral("CHF");
    // The amount has two decimals for funds and shares and three for warrants and mini-futures, so
    // 0.456 becomes +0.46 or +0.456. The percentage has two for each kind: 0.012345 * 100 = 1.2345
    // gives +1.23%.
    const struct {
        Kind kind;
        std::optional<double> changePct;
        std::optional<double> changeAbs;
        std::optional<QString> currency;
        const char* text;
        // Follows the percentage as shown, not the raw change or the amount: 0.00004 is 0.004 per
        // cent, which reads 0.00% and is therefore black.
        QColor color;
    } cases[] = {
        { Kind::fund, 0.012345, 0.456, chf, "+1.23% ( +0.46 CHF )", kRise },
        { Kind::underlying, 0.012345, 0.456, chf, "+1.23% ( +0.46 CHF )", kRise },
        { Kind::warrant, 0.012345, 0.456, chf, "+1.23% ( +0.456 CHF )", kRise },
        { Kind::miniFuture, 0.012345, 0.456, chf, "+1.23% ( +0.456 CHF )", kRise },
        // A fall is red; the change in currency keeps its own sign whatever the colour.
        { Kind::fund, -0.0051, 0.2, chf, "-0.51% ( +0.20 CHF )", kFall },
        { Kind::warrant, 0.0051, -0.2, chf, "+0.51% ( -0.200 CHF )", kRise },
        // Halves of the percentage go away from zero.
        { Kind::fund, 0.00125, -0.005, chf, "+0.13% ( -0.01 CHF )", kRise },
        { Kind::underlying, -0.00125, 0, chf, "-0.13% ( 0.00 CHF )", kFall },
        // A percentage that rounds to zero is black and unsigned; a tiny rise in currency still
        // gets its plus sign.
        { Kind::fund, 0.00004, 0.001, chf, "0.00% ( +0.00 CHF )", kBlack },
        { Kind::miniFuture, std::nullopt, std::nullopt, chf, "0.00% ( 0.000 CHF )", kBlack },
        { Kind::underlying, 0, std::nullopt, chf, "0.00% ( 0.00 CHF )", kBlack },
        // Without a currency the text keeps both blanks.
        { Kind::fund, 0.012345, 0.456, std::nullopt, "+1.23% ( +0.46  )", kRise },
    };
    for (const auto& c : cases) {
        // Fields the case does not name stay absent, and the text must not depend on them.
        Quote quote;
        quote.changePct = c.changePct;
        quote.changeAbs = c.changeAbs;
        quote.currency = c.currency;
        const ItemDetailsInfoCellViewModel viewModel(record(c.kind, quote));
        const ui::AttributedString text = viewModel.priceChangesText();
        SCOPED_TRACE(std::string(name(c.kind)) + " " + c.text);
        EXPECT_EQ(text.text(), QLatin1String(c.text));
        // A single run over the whole text: the amount in brackets has the colour of the
        // percentage even when its own sign is the opposite.
        ASSERT_EQ(text.runs().size(), 1u);
        const ui::AttributedString::Run& run = text.runs().front();
        EXPECT_EQ(run.start, 0);
        EXPECT_EQ(run.length, text.text().size());
        EXPECT_EQ(run.attributes.color, c.color);
        EXPECT_EQ(run.attributes.font, brandFont(12, BrandFontWeight::regular));
    }
}

TEST(ItemDetailsInfoCellViewModel, PriceVolumeAndDateTextsWithFieldsPresentOrAbsent)
{
    Quote full;
    full.lastTraded = 11234.5;
    full.currency = QStringLiteral("CHF");
    // A third decimal, to show the rounding: 12.345 reads 12.35.
    full.bid = 12.345;
    full.ask = 12.5;
    full.bidVolume = 1234567;
    // A float holds whole numbers exactly just up to 2^24 = 16777216 and would turn this volume
    // into 123456792. The expected text ends in 789, so the value must pass through at double
    // precision.
    full.askVolume = 123456789;                              // above 2^24
    full.time = QDateTime(QDate(2024, 3, 5), QTime(17, 31)); // the device's zone
    // Bid and ask are not optional in a record and so always have a text; the fields left out here
    // are the ones that can be missing.
    Quote bare;
    bare.bid = 12.345;
    bare.ask = 0;
    for (Kind kind : kKinds) {
        SCOPED_TRACE(name(kind));
        const ItemDetailsInfoCellViewModel shown(record(kind, full));
        EXPECT_EQ(shown.currencySuffix(), QStringLiteral(" CHF"));
        EXPECT_EQ(shown.lastTradedText(), QStringLiteral("11234.50 CHF"));
        EXPECT_EQ(shown.bidPriceText(), QStringLiteral("12.35 CHF"));
        EXPECT_EQ(shown.askPriceText(), QStringLiteral("12.50 CHF"));
        EXPECT_EQ(shown.bidVolumeText(), QStringLiteral("Size 1'234'567"));
        EXPECT_EQ(shown.askVolumeText(), QStringLiteral("Size 123'456'789"));
        EXPECT_EQ(shown.priceDateText(), QStringLiteral("05/03/2024, 17:31"));

        const ItemDetailsInfoCellViewModel empty(record(kind, bare));
        // The suffix is a blank followed by the currency, and the blank stays when there is no
        // currency. The prices below therefore end in a blank.
        EXPECT_EQ(empty.currencySuffix(), QStringLiteral(" "));
        EXPECT_EQ(empty.lastTradedText(), QStringLiteral(" "));
        EXPECT_EQ(empty.bidPriceText(), QStringLiteral("12.35 "));
        // An ask of 0 is shown as a price, unlike a missing last price, which leaves nothing but
        // the suffix.
        EXPECT_EQ(empty.askPriceText(), QStringLiteral("0.00 "));
        // A missing volume reads as 0, while a missing time gives an empty text.
        EXPECT_EQ(empty.bidVolumeText(), QStringLiteral("Size 0"));
        EXPECT_EQ(empty.askVolumeText(), QStringLiteral("Size 0"));
        EXPECT_EQ(empty.priceDateText(), QString());
    }
    // With a currency but no last price, the suffix stands alone, its leading blank included.
    Quote noLastPrice = full;
    noLastPrice.lastTraded.reset();
    EXPECT_EQ(ItemDetailsInfoCellViewModel(record(Kind::warrant, noLastPrice)).lastTradedText(),
              QStringLiteral(" CHF"));
}

// An update with every field, its optional ones present.
ProductUpdateModel fullUpdate()
{
    ProductUpdateModel update;
    update.id = 99; // not compared
    update.valor = QStringLiteral("999");
    update.priceAsk = 10.5;
    update.priceBid = 10.4;
    update.priceAskVolume = 300;
    update.priceBidVolume = 200;
    update.priceSettled = 10.1;
    update.priceChangePct = 0.0345;
    update.priceChangeAbs = 0.35;
    update.priceUpdate = QDateTime::fromSecsSinceEpoch(1700000000);
    update.priceCurrency = QStringLiteral("EUR");
    update.distanceToStrikePct = 12.5;
    update.impliedVolatility = 0.25;
    update.lastTraded = 10.45;
    update.gearing = 7.5;
    update.leverage = 4.5;
    update.open = 10.2;
    update.title = QStringLiteral("New title");
    update.tradedVolume = 5000;
    update.delta = 0.55;
    update.minLastTraded = 10;
    update.maxLastTraded = 11;
    update.distanceToStopLossLevel = 3;
    update.priceBidMaxYear = 12;
    update.priceBidMaxYearDate = QDateTime::fromSecsSinceEpoch(1690000000);
    update.priceBidMinYear = 8;
    update.priceBidMinYearDate = QDateTime::fromSecsSinceEpoch(1680000000);
    update.ytdPerformance = 0.12;
    return update;
}

// The same without its optional fields.
ProductUpdateModel sparseUpdate()
{
    // Starts from the full update, so prices and volumes still arrive and the two forms differ in
    // nothing but the optional fields.
    ProductUpdateModel update = fullUpdate();
    update.priceUpdate.reset();
    update.priceCurrency.reset();
    update.title.reset();
    update.tradedVolume.reset();
    update.delta.reset();
    update.minLastTraded.reset();
    update.maxLastTraded.reset();
    update.distanceToStopLossLevel.reset();
    update.priceBidMaxYear.reset();
    update.priceBidMaxYearDate.reset();
    update.priceBidMinYear.reset();
    update.priceBidMinYearDate.reset();
    update.ytdPerformance.reset();
    return update;
}

template<typename Record>
void fillYearFigures(Record& record)
{
    // Starting values unlike those of the full update. With the sparse update they must be gone
    // afterwards, not kept.
    record.priceBidMaxYear = 1;
    record.priceBidMaxYearDate = QDateTime::fromSecsSinceEpoch(1);
    record.priceBidMinYear = 2;
    record.priceBidMinYearDate = QDateTime::fromSecsSinceEpoch(2);
    record.ytdPerformance = 3;
}

// Compares the fields as optionals, so a figure absent from the update must be absent from the
// record too. It repeats part of the comparison of whole records in order to name the field that
// is wrong.
template<typename Record>
void expectYearFiguresFrom(const Record& record, const ProductUpdateModel& update)
{
    EXPECT_EQ(record.priceBidMaxYear, update.priceBidMaxYear);
    EXPECT_EQ(record.priceBidMaxYearDate, update.priceBidMaxYearDate);
    EXPECT_EQ(record.priceBidMinYear, update.priceBidMinYear);
    EXPECT_EQ(record.priceBidMinYearDate, update.priceBidMinYearDate);
    EXPECT_EQ(record.ytdPerformance, update.ytdPerformance);
}

// Filled where an update could do harm: title, currency and traded volume must survive both
// updates, and a delta of 0.4 shows whether a missing delta keeps the old one.
WarrantDomainModel someWarrant()
{
    WarrantDomainModel warrant;
    warrant.id = QStringLiteral("100001");
    warrant.title = QStringLiteral("Call on A");
    warrant.priceCurrency = QStringLiteral("CHF");
    warrant.strikeLevel = 50;
    warrant.tradedVolume = 42;
    warrant.delta = 0.4;
    warrant.closing = 1;
    warrant.priceUpdateTime = QDateTime::fromSecsSinceEpoch(1600000000);
    fillYearFigures(warrant);
    return warrant;
}

// The traded volume and the distance to the stop level have counterparts in the full update, 5000
// and 3, that must not arrive here. The identifier is a number in this record and text in a
// warrant.
MiniFutureDomainModel someMiniFuture()
{
    MiniFutureDomainModel miniFuture;
    miniFuture.id = 200001;
    miniFuture.title = QStringLiteral("Long on A");
    miniFuture.priceCurrency = QStringLiteral("CHF");
    miniFuture.tradedVolume = 42;
    miniFuture.distanceToStopLevel = 5;
    miniFuture.barrierLevel = 40;
    miniFuture.priceSettled = 1;
    miniFuture.priceDateTime = QDateTime::fromSecsSinceEpoch(1600000000);
    fillYearFigures(miniFuture);
    return miniFuture;
}

TEST(ItemDetailsInfoCellViewModel, FundsAndSharesTakeUpdatesAsTheDetailRecordsDo)
{
    FundDomainModel fund;
    fund.id = QStringLiteral("3001");
    fund.title = QStringLiteral("Fund");
    fund.priceCurrency = QStringLiteral("CHF");
    fund.priceDateTime = QDateTime::fromSecsSinceEpoch(1600000000);
    fillYearFigures(fund);
    UnderlyingDomainModel share;
    share.id = QStringLiteral("2001");
    share.title = QStringLiteral("Share");
    share.topWarrantsCount = 3;
    share.priceUpdateTime = QDateTime::fromSecsSinceEpoch(1600000000);
    fillYearFigures(share);
    for (const ProductUpdateModel& update : { fullUpdate(), sparseUpdate() }) {
        ItemDetailsInfoCellViewModel fundRow(fund);
        fundRow.update(update);
        FundDomainModel expectedFund = fund;
        // The adapter serves as the yardstick: the test demands that the row and the detail
        // records agree, whatever the adapter does with a field, and not particular values. The
        // same goes for the share below.
        SocketsUpdatesAdapter::applyUpdate(update, expectedFund);
        EXPECT_EQ(std::get<FundDomainModel>(fundRow.item), expectedFund);

        ItemDetailsInfoCellViewModel shareRow(share);
        shareRow.update(update);
        UnderlyingDomainModel expectedShare = share;
        SocketsUpdatesAdapter::applyUpdate(update, expectedShare);
        EXPECT_EQ(std::get<UnderlyingDomainModel>(shareRow.item), expectedShare);
    }
}

TEST(ItemDetailsInfoCellViewModel, WarrantsTakeTheirColumnsOfAnUpdate)
{
    for (const ProductUpdateModel& update : { fullUpdate(), sparseUpdate() }) {
        SCOPED_TRACE(update.delta ? "full update" : "sparse update");
        const WarrantDomainModel before = someWarrant();
        ItemDetailsInfoCellViewModel row(before);
        row.update(update);

        // Everything not assigned below is expected to stay as it was, the strike level for
        // example.
        WarrantDomainModel expected = before;
        expected.priceBid = update.priceBid;
        expected.priceAsk = update.priceAsk;
        expected.priceChangePct = update.priceChangePct;
        expected.priceChangeAbs = update.priceChangeAbs;
        expected.priceBidVolume = update.priceBidVolume;
        expected.priceAskVolume = update.priceAskVolume;
        expected.lastTraded = update.lastTraded;
        // The settled price goes to the closing field of a warrant: 10.1 replaces 1.
        expected.closing = update.priceSettled;
        // Copied even when absent: the sparse update clears the time, just as it clears the year
        // figures below.
        expected.priceUpdateTime = update.priceUpdate;
        expected.impliedVolatility = update.impliedVolatility;
        // The exception among the optional fields: the full update sets 0.55, the sparse one keeps
        // 0.4 and does not clear it.
        expected.delta = update.delta ? update.delta : before.delta;
        expected.leverage = update.leverage;
        expected.gearing = update.gearing;
        expected.distanceToStrikePct = update.distanceToStrikePct;
        expected.priceBidMaxYear = update.priceBidMaxYear;
        expected.priceBidMaxYearDate = update.priceBidMaxYearDate;
        expected.priceBidMinYear = update.priceBidMinYear;
        expected.priceBidMinYearDate = update.priceBidMinYearDate;
        expected.ytdPerformance = update.ytdPerformance;
        // std::get throws when the variant holds another type, so this also shows that the update
        // left the kind of record alone.
        const auto& after = std::get<WarrantDomainModel>(row.item);
        EXPECT_EQ(after, expected);
        // Title, currency and traded volume stay the record's.
        EXPECT_EQ(after.title, QStringLiteral("Call on A"));
        EXPECT_EQ(after.priceCurrency, QStringLiteral("CHF"));
        // Stays at 42 although the full update carries 5000.
        EXPECT_EQ(after.tradedVolume, 42);
        expectYearFiguresFrom(after, update);
    }
}

TEST(ItemDetailsInfoCellViewModel, MiniFuturesTakeTheirColumnsOfAnUpdate)
{
    for (const ProductUpdateModel& update : { fullUpdate(), sparseUpdate() }) {
        const MiniFutureDomainModel before = someMiniFuture();
        ItemDetailsInfoCellViewModel row(before);
        row.update(update);

        // A shorter list than for warrants. Title, currency, traded volume, distance to the stop
        // level and barrier are missing from it on purpose of the check: they must come through
        // both updates unchanged.
        MiniFutureDomainModel expected = before;
        expected.priceBid = update.priceBid;
        expected.priceAsk = update.priceAsk;
        expected.priceChangePct = update.priceChangePct;
        expected.priceChangeAbs = update.priceChangeAbs;
        expected.priceBidVolume = update.priceBidVolume;
        expected.priceAskVolume = update.priceAskVolume;
        expected.lastTraded = update.lastTraded;
        // Kept under its own name here, where a warrant puts the same figure into closing.
        expected.priceSettled = update.priceSettled;
        expected.priceDateTime = update.priceUpdate;
        expected.leverage = update.leverage;
        expected.priceBidMaxYear = update.priceBidMaxYear;
        expected.priceBidMaxYearDate = update.priceBidMaxYearDate;
        expected.priceBidMinYear = update.priceBidMinYear;
        expected.priceBidMinYearDate = update.priceBidMinYearDate;
        expected.ytdPerformance = update.ytdPerformance;
        EXPECT_EQ(std::get<MiniFutureDomainModel>(row.item), expected);
    }
}

TEST(ItemDetailsInfoCellViewModel, AnUpdateWithoutPriceTimeEmptiesTheDateOfEveryKind)
{
    Quote quote;
    // A time to lose: without it the date would be empty from the start and the check after the
    // update would mean nothing.
    quote.time = QDateTime::fromSecsSinceEpoch(1600000000);
    for (Kind kind : kKinds) {
        SCOPED_TRACE(name(kind));
        ItemDetailsInfoCellViewModel row(record(kind, quote));
        ASSERT_FALSE(row.priceDateText().isEmpty());
        row.update(sparseUpdate());
        EXPECT_EQ(row.priceDateText(), QString());
        // Neither the quote nor this update has a currency, so the new price 10.45 is followed by
        // the bare blank of the suffix.
        EXPECT_EQ(row.lastTradedText(), QStringLiteral("10.45 ")); // the record's (absent) currency
        // The emptied date must not stick: the next update with a time fills it again.
        row.update(fullUpdate());
        EXPECT_FALSE(row.priceDateText().isEmpty());
    }
}

TEST(ItemDetailsInfoCellViewModel, EqualOnlyToItself)
{
    const WarrantDomainModel warrant = someWarrant();
    ItemDetailsInfoCellViewModel first(warrant);
    const ItemDetailsInfoCellViewModel second(warrant);
    // Built from the same record, yet different: the identity belongs to the view model and not to
    // the product.
    EXPECT_FALSE(first == second);
    // The copy takes the identity along. The update below then changes the record of the first but
    // not its identity, so the two stay equal with different prices.
    const ItemDetailsInfoCellViewModel copy = first;
    first.update(fullUpdate());
    EXPECT_TRUE(first == copy);
    EXPECT_TRUE(first == first);
    // Upper-case hex digits in groups of 8, 4, 4, 4 and 12. The form QUuid writes by default, in
    // lower case and within braces, would not match.
    const QRegularExpression form(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    EXPECT_TRUE(form.match(first.uuid()).hasMatch()) << first.uuid().toStdString();
    EXPECT_NE(first.uuid(), second.uuid());
}

} // namespace
