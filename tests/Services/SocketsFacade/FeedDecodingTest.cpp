/*
 * Sends the same texts through the fast parser, through SocketMapper and through a reference built
 * on Qt alone, and compares the outcomes. price() and candle() build valid messages in which one
 * part can be replaced; general() gives the expected result, and check() walks a table of cases,
 * comparing with expectSame(). Raw control characters have a test of their own, because there Qt's
 * parser cannot serve as the reference. The last test covers the key table that finds a field's
 * position from its name.
 */
#include "Library/BusinessLogic/Services/SocketsFacade/SocketMapper.h"
#include "Library/BusinessLogic/Services/SocketsFacade/UpdateFieldReader.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <span>

// The feed's messages are parsed by the fast parser when it takes them, and the general way (Qt's
// JSON document, then the record's decoder) otherwise. Both ways must give the same record, and
// the same failure, for every text.

namespace {

// A price update with the given JSON for its ask price and title, and extra members.
QByteArray price(const QByteArray& priceAsk = "101.5", const QByteArray& title = R"("Demo AG")",
                 const QByteArray& extra = "")
{
    // The arguments are pasted in as raw JSON, so a title brings its own quotes and can also be
    // null or 5, and extra members begin with their own comma. Being last, an extra member can
    // also repeat an earlier key.
    return R"({"Id":1234,"Valor":"908440","PriceAsk":)" + priceAsk
        + R"(,"PriceBid":101.25,"PriceAskVolume":2000,"PriceBidVolume":1500.5,"PriceSettled":100,)"
          R"("PriceChangePct":1.25,"PriceChangeAbs":1.5,"PriceDateTime":1700000000.125,"PriceCurrency":"CHF",)"
          R"("DistanceToStrikePct":-3.5,"ImpliedVolatility":22.1,"LastTraded":101.4,"Gearing":4.2,"Leverage":3.9,)"
          R"("Open":99.8,"Title":)"
        + title
        + R"(,"TradedVolume":12345,"Delta":0.55,"MinLastTraded":98.1,"MaxLastTraded":102.3,)"
          R"("DistanceToStopLossLevel":7.5,"PriceBidMaxYear":120.5,"PriceBidMaxYearDate":1690000000.25,)"
          R"("PriceBidMinYear":80.25,"PriceBidMinYearDate":1680000000,"YTDPerformance":12.5)"
        + extra + "}";
}

QByteArray candle(const QByteArray& increasing = "true", const QByteArray& extra = "")
{
    // Follows the same scheme as price(): the flag is raw JSON, so "1" or the misspelt "tru" can
    // stand in its place.
    return R"({"ProductId":42,"Title":"Demo Index","LastTraded":10.5,"Low":9.5,"High":11,"Open":10,)"
           R"("Last":10.5,"Increasing":)"
        + increasing + R"(,"PriceChangePct":5)" + extra + "}";
}

// The general way alone: the JSON document, an array standing for an empty object.
template<typename T>
SocketMapper::Result<T> general(const QByteArray& text)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // The description joins the parser's reason and the offset in the form the mapper has to
        // produce, since expectSame() compares descriptions as well.
        return ErrorBuilder::otherError(
            QString::fromLatin1(SocketMapper::kParseErrorDomain), parseError.error,
            QStringLiteral("%1 at offset %2").arg(parseError.errorString()).arg(parseError.offset));
    }
    return T::decode(document.isObject() ? document.object() : QJsonObject());
}

bool sameBits(double a, double b)
{
    // Compares representations, because == holds 0.0 and -0.0 to be equal and would miss a lost
    // sign.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool same(const ProductUpdateModel& a, const ProductUpdateModel& b)
{
    // The ask price gets the extra comparison because price() puts the unusual numbers there,
    // among them -0 and -0.0.
    return a == b && sameBits(a.priceAsk, b.priceAsk);
}

bool same(const CandlestickUpdateModel& a, const CandlestickUpdateModel& b)
{
    return a == b;
}

template<typename T>
void expectSame(const SocketMapper::Result<T>& actual, const SocketMapper::Result<T>& expected, const char* name)
{
    // Both must be records or both errors. This is fatal because std::get below throws if the
    // result holds the other kind.
    ASSERT_EQ(actual.index(), expected.index()) << name;
    if (const auto* error = std::get_if<ErrorBuilder>(&expected)) {
        const auto& actualError = std::get<ErrorBuilder>(actual);
        EXPECT_EQ(actualError, *error) << name;
        // Also ties down the reason and offset inside the message, so a failure reads the same
        // whichever way the text was parsed.
        EXPECT_EQ(actualError.localizedDescription(), error->localizedDescription()) << name;
    } else {
        EXPECT_TRUE(same(std::get<T>(actual), std::get<T>(expected))) << name;
    }
}

struct Case {
    const char* name;
    QByteArray text;
    // Whether the fast parser takes the text (the feed's form must, or the feed slows down).
    bool direct;
};

// The record type cannot be deduced from the cases, so callers name it, as in
// check<ProductUpdateModel>. Each text is compared up to twice: decoded directly from the fast
// parser's tree, and through the mapper's public method.
template<typename T>
void check(const QList<Case>& cases)
{
    for (const Case& c : cases) {
        const auto expected = general<T>(c.text);
        const ParsedJson fast(c.text);
        // Fails in both directions: when the fast parser turns down a text it should take, and
        // when it takes one meant for the general way.
        EXPECT_EQ(fast.ok(), c.direct) << c.name;
        // A text such as "[1, 2]" or "42" parses but has no object to decode from, so it is
        // compared only through the mapper below.
        if (fast.ok() && fast.root().isObject()) {
            expectSame(T::decode(fast.root()), expected, c.name);
        }
        // Has to be decided at compile time: in a plain if, the branch for the other record would
        // be compiled too, and its two results would have different types.
        if constexpr (std::is_same_v<T, ProductUpdateModel>) {
            expectSame(SocketMapper().mapProduct(c.text), expected, c.name);
        } else {
            expectSame(SocketMapper().mapCandlestick(c.text), expected, c.name);
        }
    }
}

TEST(FeedDecoding, PriceUpdatesDecodeAsTheJsonDocumentReadsThem)
{
    // The flag speaks only of parsing: "null for a required number" is true, whatever the decoder
    // then makes of it. Numbers a double cannot hold are left to the general way, such as 1e400
    // and 1e-400, while the subnormal 1e-310 is taken. For identifiers, 9223372036854775808 is
    // 2^63 and still fits an unsigned 64-bit integer, but -9223372036854775809 fits neither kind.
    // Arrays nested 1000 deep are taken and 1100 deep are not.
    check<ProductUpdateModel>({
        { "the feed's form", price(), true },
        { "spaces and line breaks", " \n" + price().replace(",", " ,\t").replace(":", " : ") + "\r\n", true },
        { "pretty printed", QJsonDocument::fromJson(price()).toJson(), true },
        { "keys in another order", QJsonDocument::fromJson(price()).toJson(QJsonDocument::Compact), true },
        { "non-ASCII title", price("1", "\"Z\xC3\xBCrich \xE2\x82\xAC\""), true },
        { "noncharacters in the title", price("1", "\"\xEF\xBF\xBE\xEF\xBF\xBF\xF4\x8F\xBF\xBF\""), true },
        { "title with an escape", price("1", R"("Demo \"AG\"")"), true },
        { "title with a \\u escape", price("1", R"("Z\u00fcrich")"), true },
        { "title null", price("1", "null"), true },
        { "title a number", price("1", "5"), true },
        { "invalid UTF-8 in the title", price("1", "\"Z\xFCrich\""), false },
        { "extra scalar members", price("1", R"("t")", R"(,"Extra":"x","Flag":false,"None":null)"), true },
        { "extra nested member", price("1", R"("t")", R"(,"Extra":{"a":[1]})"), true },
        { "integer", price("2500"), true },
        { "exponent", price("1.5E2"), true },
        { "negative exponent", price("25e-3"), true },
        { "zero", price("0"), true },
        { "zero with a fraction", price("0.000"), true },
        { "minus zero", price("-0"), true },
        { "minus zero with a fraction", price("-0.0"), true },
        { "underflow", price("1e-400"), false },
        { "subnormal", price("1e-310"), true },
        { "overflow", price("1e400"), false },
        { "beyond 64-bit integers", price("12345678901234567890"), true },
        { "beyond double precision", price("9007199254740993"), true },
        { "leading zero", price("01"), false },
        { "plus sign", price("+1"), false },
        { "no digit after the point", price("1."), false },
        { "no digit before the point", price(".5"), false },
        { "text for a number", price(R"("101.5")"), true },
        { "null for a required number", price("null"), true },
        { "true for a number", price("true"), true },
        { "repeated key", price("1", R"("t")", R"(,"PriceAsk":2)"), true },
        { "fractional identifier", R"({"Id":1.0})", true },
        { "missing keys", R"({"Id":1})", true },
        { "empty object", "{}", true },
        { "top-level array", "[1, 2]", true },
        { "bare number", "42", true },
        { "trailing comma", price().chopped(1) + ",}", false },
        { "text after the object", price() + "x", false },
        { "cut short", price().chopped(1), false },
        { "lone surrogate in the title", price("1", R"("Demo \ud800")"), false },
        { "byte-order mark", "\xEF\xBB\xBF" + price(), false },
        { "minus zero for the identifier", price().replace(R"("Id":1234,)", R"("Id":-0,)"), true },
        { "date beyond what a date holds", price().replace("1700000000.125", "1e300"), true },
        { "surrogate pair in the title", price("1", R"("\ud83d\ude00 \uD83D\uDE00")"), true },
        { "lone low surrogate in the title", price("1", R"("\udc00")"), false },
        { "reversed surrogate pair in the title", price("1", R"("\ude00\ud83d")"), false },
        { "NaN for a number", price("NaN"), false },
        { "Infinity for a number", price("-Infinity"), false },
        { "the text NaN for a number", price(R"("NaN")"), true },
        { "empty text", "", false },
        { "only spaces", " \n", false },
        { "null", "null", true },
        { "a key given twice, the last one wrong", price("1", R"("t")", R"(,"PriceAsk":"x")"), true },
        { "a key given twice, the first one wrong", R"({"PriceAsk":"x",)" + price().mid(1), true },
        { "identifier beyond 64 bits", price().replace(R"("Id":1234,)", R"("Id":9223372036854775808,)"), true },
        { "identifier beyond unsigned 64 bits",
          price().replace(R"("Id":1234,)", R"("Id":123456789012345678901234567890,)"), false },
        { "identifier below 64 bits", price().replace(R"("Id":1234,)", R"("Id":-9223372036854775809,)"), false },
        { "deeply nested extra member",
          price("1", R"("t")", ",\"Extra\":" + QByteArray("[").repeated(1000) + QByteArray("]").repeated(1000)), true },
        { "extra member nested beyond the limits",
          price("1", R"("t")", ",\"Extra\":" + QByteArray("[").repeated(1100) + QByteArray("]").repeated(1100)),
          false },
    });
}

TEST(FeedDecoding, CandlesDecodeAsTheJsonDocumentReadsThem)
{
    // A price update is well-formed JSON, so the fast parser takes it although it is the wrong
    // record; both ways must then agree on the outcome.
    check<CandlestickUpdateModel>({
        { "the feed's form", candle(), true },
        { "falling", candle("false"), true },
        { "with a currency", candle("true", R"(,"PriceCurrency":"CHF")"), true },
        { "a number for a flag", candle("1"), true },
        { "misspelt literal", candle("tru"), false },
        { "a price update", price(), true },
    });
}

// A raw control character (U+0000 to U+001F) inside a text is not JSON, although Qt's parser takes
// it as it stands: both ways refuse it, as an illegal value at its offset, wherever it stands. The
// same character written as an escape reads as it always did.
TEST(FeedDecoding, RawControlCharactersInTextsAreRefused)
{
    // A NUL is appended as a single character, because a string literal converted to QByteArray
    // would end there. The literal after \x01 is split because a hex escape takes every hex digit
    // that follows, and the "A" of "AG" is one.
    const struct {
        const char* name;
        QByteArray text;
        char control;
    } cases[] = {
        { "NUL in the title", price("1", QByteArray("\"Demo") + '\0' + "AG\""), '\0' },
        { "U+0001 in the title",
          price("1",
                "\"Demo\x01"
                "AG\""),
          '\x01' },
        { "tab in the title", price("1", "\"Demo\tAG\""), '\t' },
        { "U+001F ending the title", price("1", "\"Demo\x1f\""), '\x1f' },
        { "line feed in a key", price("1", R"("t")", ",\"Ex\ntra\":1"), '\n' },
        { "NUL in a text of an extra member", price("1", R"("t")", QByteArray(",\"Extra\":[\"") + '\0' + "\"]"), '\0' },
        { "NUL in a candle's title", candle().replace("Demo Index", QByteArray("Demo") + '\0' + "Index"), '\0' },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fast parser has to refuse these itself; if it took one, the text would never get as
        // far as an error.
        EXPECT_FALSE(ParsedJson(c.text).ok());
        // Each text contains its control character once, so the first match is the offset the
        // error must name.
        const qsizetype offset = c.text.indexOf(c.control);
        // Takes the pointer from std::get_if, which is null if the mapper returned a record. The
        // fatal assertion leaves only this lambda, but it does so before the pointer is used.
        const auto expectRefused = [&](const ErrorBuilder* error) {
            ASSERT_NE(error, nullptr);
            EXPECT_EQ(error->domain(), QString::fromLatin1(SocketMapper::kParseErrorDomain));
            EXPECT_EQ(error->code(), QJsonParseError::IllegalValue);
            // Only the end of the message is fixed; the wording of the reason before it is left
            // open.
            EXPECT_TRUE(error->localizedDescription().endsWith(QStringLiteral(" at offset %1").arg(offset)))
                << error->localizedDescription().toStdString();
        };
        // Every text goes through both mapping methods, whichever record it was written for: the
        // refusal happens in parsing, before any field is looked at.
        const auto product = SocketMapper().mapProduct(c.text);
        expectRefused(std::get_if<ErrorBuilder>(&product));
        const auto candlestick = SocketMapper().mapCandlestick(c.text);
        expectRefused(std::get_if<ErrorBuilder>(&candlestick));
        // As a text (the same bytes), and after a backslash.
        const auto text = SocketMapper().mapProduct(QString::fromUtf8(c.text));
        expectRefused(std::get_if<ErrorBuilder>(&text));
        // A backslash before a raw control character makes no valid escape, so the text must still
        // fail. Only the error's domain is checked here, not its code or offset.
        const QByteArray afterBackslash = QByteArray(c.text).insert(offset, '\\');
        const auto escaped = SocketMapper().mapProduct(afterBackslash);
        ASSERT_NE(std::get_if<ErrorBuilder>(&escaped), nullptr);
        EXPECT_EQ(std::get_if<ErrorBuilder>(&escaped)->domain(), QString::fromLatin1(SocketMapper::kParseErrorDomain));
    }

    // Written as escapes, the same characters are read into the title.
    const auto written = SocketMapper().mapProduct(price("1", R"("Demo\u0000\u0001\t\u001fAG")"));
    // The raw string literal passes the backslashes on to the parser, so these are JSON escapes
    // and not control bytes in the text.
    ASSERT_TRUE(std::holds_alternative<ProductUpdateModel>(written));
    // The expected title is joined from single QChars, so that the NUL is part of it and a title
    // cut off there would not match.
    EXPECT_EQ(std::get<ProductUpdateModel>(written).title,
              QStringLiteral("Demo") + QChar(0) + QChar(1) + QChar(9) + QChar(0x1f) + QStringLiteral("AG"));
    // The first character past them is a text's own.
    EXPECT_TRUE(std::holds_alternative<ProductUpdateModel>(SocketMapper().mapProduct(price("1", "\"Demo AG\x7f\""))));
}

// A key's position comes from the table's index: every key of the table at its own position, a text
// that only looks like one (same length, same first and last letters, a prefix, nothing) at none,
// both for a table spread over the index and for one whose keys all crowd one place of it.
TEST(FeedDecoding, AKeyTableFindsExactlyItsKeys)
{
    // These keys differ in length or in their outer letters, whereas the crowded ones below differ
    // only in the middle.
    constexpr std::array spread = { QByteArrayView("Id"), QByteArrayView("Valor"), QByteArrayView("PriceAsk"),
                                    QByteArrayView("PriceBid"), QByteArrayView("Title") };
    // Same length, first and last letters: one place of the index.
    constexpr std::array crowded = { QByteArrayView("AaaZ"), QByteArrayView("AbbZ"), QByteArrayView("AccZ"),
                                     QByteArrayView("AddZ"), QByteArrayView("AeeZ"), QByteArrayView("AffZ") };
    // Takes a span, so the same checks serve both arrays although their sizes differ.
    const auto check = [](std::span<const QByteArrayView> keys) {
        const UpdateFieldReader::KeyTable table(keys);
        // The position is the key's index in the list given to the table: "Valor" must give 1. For
        // the crowded keys this works only if a lookup goes on past other keys in the same place
        // and compares the whole text.
        for (std::size_t index = 0; index < keys.size(); ++index)
            EXPECT_EQ(table.indexOf(keys[index]), int(index)) << keys[index].data();
        // "AggZ" has the length and outer letters of the crowded keys, "PriceBi" is "PriceBid" cut
        // short, and "id" differs from "Id" only in case. The empty text has no first or last
        // letter to look up and must still give -1.
        for (const QByteArrayView stranger : { QByteArrayView("AggZ"), QByteArrayView("PriceAsx"),
                                               QByteArrayView("PriceBi"), QByteArrayView("id"), QByteArrayView("") })
            EXPECT_EQ(table.indexOf(stranger), -1) << stranger.data();
    };
    check(spread);
    check(crowded);
}

} // namespace
