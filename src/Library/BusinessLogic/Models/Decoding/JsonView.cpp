#include "JsonView.h"

#include <QJsonArray>
#include <QJsonObject>

#include <simdjson.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <string_view>

namespace dom = simdjson::dom;

static_assert(sizeof(dom::element) <= 16, "a view keeps the parser's value in place");

namespace {

// A number of the fast parser as Qt's parser keeps it: integers that fit 64 signed bits exactly,
// everything else as a double (QJsonValue keeps a whole double within 2^53 as an integer, as the
// parser does).
QJsonValue numberValue(const dom::element& element)
{
    switch (element.type()) {
    case dom::element_type::INT64: return QJsonValue(qint64(int64_t(element)));
    case dom::element_type::UINT64: return QJsonValue(double(uint64_t(element)));
    default: return QJsonValue(double(element));
    }
}

QString textOf(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QJsonValue qtValueOf(const dom::element& element)
{
    switch (element.type()) {
    case dom::element_type::ARRAY: {
        QJsonArray array;
        for (const dom::element child : dom::array(element)) {
            array.append(qtValueOf(child));
        }
        return array;
    }
    case dom::element_type::OBJECT: {
        QJsonObject object;
        // A key given twice keeps its last value, as with Qt's parser.
        for (const dom::key_value_pair member : dom::object(element)) {
            object.insert(textOf(member.key), qtValueOf(member.value));
        }
        return object;
    }
    case dom::element_type::STRING: return textOf(std::string_view(element));
    case dom::element_type::BOOL: return bool(element);
    case dom::element_type::NULL_VALUE: return QJsonValue(QJsonValue::Null);
    default: return numberValue(element);
    }
}

} // namespace

JsonView::JsonView(const QJsonValue& value)
    : value_(std::in_place, value)
{
}

JsonView::JsonView(const dom::element& element)
    : parsed_(true)
{
    new (element_) dom::element(element);
}

const dom::element& JsonView::element() const
{
    return *std::launder(reinterpret_cast<const dom::element*>(element_));
}

bool JsonView::isNull() const
{
    return parsed_ ? element().is_null() : value_->isNull();
}

bool JsonView::isArray() const
{
    return parsed_ ? element().is_array() : value_->isArray();
}

bool JsonView::isObject() const
{
    return parsed_ ? element().is_object() : value_->isObject();
}

bool JsonView::isString() const
{
    return parsed_ ? element().is_string() : value_->isString();
}

QString JsonView::typeName(QJsonValue::Type type)
{
    switch (type) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return QStringLiteral("a Boolean");
    case QJsonValue::Double: return QStringLiteral("a number");
    case QJsonValue::String: return QStringLiteral("a string");
    case QJsonValue::Array: return QStringLiteral("an array");
    case QJsonValue::Object: return QStringLiteral("an object");
    case QJsonValue::Undefined: break;
    }
    return QStringLiteral("nothing");
}

QString JsonView::typeName() const
{
    if (!parsed_) {
        return typeName(value_->type());
    }
    switch (element().type()) {
    case dom::element_type::ARRAY: return typeName(QJsonValue::Array);
    case dom::element_type::OBJECT: return typeName(QJsonValue::Object);
    case dom::element_type::STRING: return typeName(QJsonValue::String);
    case dom::element_type::BOOL: return typeName(QJsonValue::Bool);
    case dom::element_type::NULL_VALUE: return typeName(QJsonValue::Null);
    default: return typeName(QJsonValue::Double);
    }
}

QJsonValue JsonView::toQJsonValue() const
{
    return parsed_ ? qtValueOf(element()) : *value_;
}

std::optional<double> JsonView::toDouble() const
{
    if (!parsed_) {
        return value_->isDouble() ? std::optional<double>(value_->toDouble()) : std::nullopt;
    }
    switch (element().type()) {
    // What numberValue(element()).toDouble() gives, without the Qt value in between. Qt keeps a
    // whole double as an integer, which has no minus zero: -0.0 reads as 0.
    case dom::element_type::INT64: return double(int64_t(element()));
    case dom::element_type::UINT64: return double(uint64_t(element()));
    case dom::element_type::DOUBLE: {
        const double number = double(element());
        return number == 0 ? 0.0 : number;
    }
    default: return std::nullopt;
    }
}

std::optional<QString> JsonView::toText() const
{
    if (!parsed_) {
        return value_->isString() ? std::optional<QString>(value_->toString()) : std::nullopt;
    }
    return element().is_string() ? std::optional<QString>(textOf(std::string_view(element()))) : std::nullopt;
}

qsizetype JsonView::arraySize() const
{
    if (!parsed_) {
        return value_->toArray().size();
    }
    return element().is_array() ? qsizetype(dom::array(element()).size()) : 0;
}

void JsonView::forEachElement(const std::function<bool(qsizetype, const JsonView&)>& visit) const
{
    if (!parsed_) {
        const QJsonArray array = value_->toArray();
        for (qsizetype index = 0; index < array.size(); ++index) {
            if (!visit(index, JsonView(array.at(index)))) {
                return;
            }
        }
        return;
    }
    if (!element().is_array()) {
        return;
    }
    qsizetype index = 0;
    for (const dom::element child : dom::array(element())) {
        if (!visit(index++, JsonView(child))) {
            return;
        }
    }
}

void JsonView::forEachMember(const std::function<bool(QByteArrayView, const JsonView&)>& visit) const
{
    if (!parsed_) {
        const QJsonObject object = value_->toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            const QByteArray key = it.key().toUtf8();
            if (!visit(key, JsonView(it.value()))) {
                return;
            }
        }
        return;
    }
    if (!element().is_object()) {
        return;
    }
    for (const dom::key_value_pair member : dom::object(element())) {
        if (!visit(QByteArrayView(member.key.data(), qsizetype(member.key.size())), JsonView(member.value))) {
            return;
        }
    }
}

// The thread's parser, lent to one document at a time; a document parsed while it is lent gets a
// parser of its own.
struct ParsedJson::Parser {
    dom::parser* parser = nullptr;
    std::unique_ptr<dom::parser> own;
    bool borrowed = false;
    dom::element root;

    static thread_local dom::parser threadParser;
    static thread_local bool lent;

    Parser()
    {
        if (!lent) {
            lent = true;
            borrowed = true;
            parser = &threadParser;
        } else {
            own = std::make_unique<dom::parser>();
            parser = own.get();
        }
    }
    ~Parser()
    {
        if (borrowed) {
            lent = false;
            // The thread's parser keeps the buffers of the longest text it read; past a large
            // list's they go with the document, so that one long reply (a series of a million
            // points) does not hold several times its size for the life of the thread.
            if (threadParser.capacity() > kKeptCapacity) {
                threadParser = dom::parser();
            }
        }
    }

    static constexpr std::size_t kKeptCapacity = 16 * 1024 * 1024;
};

thread_local dom::parser ParsedJson::Parser::threadParser;
thread_local bool ParsedJson::Parser::lent = false;

namespace {

static_assert(ParsedJson::kPadding >= qsizetype(simdjson::SIMDJSON_PADDING));

// The numbers of a document in their order, as the tape holds them: each number's tag word is
// followed by a word holding its value.
class TapeNumbers
{
public:
    explicit TapeNumbers(const dom::document& document)
        : tape_(document.tape.get())
        , end_(tape_[0] & kPayloadMask)
    {
    }

    // Whether the document holds a double that reads as zero (the cheap test first).
    bool anyZeroDouble() const
    {
        for (uint64_t index = 1; index < end_; ++index) {
            const auto tag = char(tape_[index] >> 56);
            if (tag == 'd' && doubleAt(index + 1) == 0) {
                return true;
            }
            if (isNumber(tag)) {
                ++index;
            }
        }
        return false;
    }

    // Whether the next number is a double that reads as zero.
    bool nextIsZeroDouble()
    {
        while (next_ < end_ && !isNumber(char(tape_[next_] >> 56))) {
            ++next_;
        }
        if (next_ >= end_) {
            return false;
        }
        const bool zero = char(tape_[next_] >> 56) == 'd' && doubleAt(next_ + 1) == 0;
        next_ += 2;
        return zero;
    }

private:
    static constexpr uint64_t kPayloadMask = 0x00FFFFFFFFFFFFFFull;

    static bool isNumber(char tag) { return tag == 'd' || tag == 'l' || tag == 'u'; }

    double doubleAt(uint64_t index) const
    {
        double number = 0;
        std::memcpy(&number, &tape_[index], sizeof number);
        return number;
    }

    const uint64_t* tape_;
    uint64_t end_;
    uint64_t next_ = 1;
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether a valid JSON text holds a number too small to hold: one with a non-zero digit before
// its exponent that still reads as zero (1e-400, 0.000...1 with hundreds of zeros). The fast
// parser takes it as zero; Qt's parser refuses it, and with it the whole text. "0.0", "-0e-999"
// and every other number read the same by both. The text's numbers (outside its strings) are
// met in the order the tape holds them.
bool holdsUnderflow(QByteArrayView text, const dom::document& document)
{
    TapeNumbers numbers(document);
    if (!numbers.anyZeroDouble()) {
        return false;
    }
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at < end) {
        const char c = *at;
        if (c == '"') {
            // To the string's closing quote, over escaped characters.
            for (++at; at < end && *at != '"'; ++at) {
                if (*at == '\\') {
                    ++at;
                }
            }
            ++at;
        } else if (c == '-' || isDigit(c)) {
            bool nonZeroDigit = false;
            bool exponent = false;
            for (; at < end && (isDigit(*at) || *at == '-' || *at == '+' || *at == '.' || *at == 'e' || *at == 'E');
                 ++at) {
                exponent = exponent || *at == 'e' || *at == 'E';
                nonZeroDigit = nonZeroDigit || (!exponent && *at >= '1' && *at <= '9');
            }
            if (numbers.nextIsZeroDouble() && nonZeroDigit) {
                return true;
            }
        } else {
            ++at;
        }
    }
    return false;
}

} // namespace

ParsedJson::ParsedJson(QByteArrayView utf8)
    : parser_(std::make_unique<Parser>())
{
    parse(utf8, false);
}

ParsedJson::ParsedJson(const QByteArray& utf8)
    : parser_(std::make_unique<Parser>())
{
    parse(utf8, utf8.capacity() - utf8.size() >= kPadding);
}

void ParsedJson::parse(QByteArrayView utf8, bool padded)
{
    // No text is no JSON (and an empty view may have no data to copy from).
    if (utf8.isEmpty()) {
        return;
    }
    if (parser_->parser->parse(utf8.data(), size_t(utf8.size()), !padded).get(parser_->root) != simdjson::SUCCESS) {
        return;
    }
    ok_ = !holdsUnderflow(utf8, parser_->parser->doc);
}

void ParsedJson::reserveWithPadding(QByteArray& text, qsizetype more)
{
    const qsizetype needed = text.size() + more + kPadding;
    if (text.capacity() < needed) {
        text.reserve(std::max(needed, text.capacity() + text.capacity() / 2));
    }
}

ParsedJson::~ParsedJson() = default;

namespace {

// The offset of the first raw control character inside a string of a text Qt's parser has read;
// none when there is none. Outside strings Qt's parser takes no control character but the
// blanks, so only strings are followed. The byte after a backslash is looked at as well: Qt takes a backslash before
// any character as an escape of it.
std::optional<qsizetype> rawControlInString(QByteArrayView utf8)
{
    bool inString = false;
    for (qsizetype index = 0; index < utf8.size(); ++index) {
        const auto c = static_cast<unsigned char>(utf8[index]);
        if (!inString) {
            inString = c == '"';
            continue;
        }
        if (c < 0x20) {
            return index;
        }
        if (c == '"') {
            inString = false;
        } else if (c == '\\' && index + 1 < utf8.size()) {
            ++index;
            if (static_cast<unsigned char>(utf8[index]) < 0x20) {
                return index;
            }
        }
    }
    return std::nullopt;
}

} // namespace

QJsonDocument ParsedJson::readWithQt(const QByteArray& utf8, QJsonParseError* error)
{
    QJsonParseError parseError;
    QJsonDocument document = QJsonDocument::fromJson(utf8, &parseError);
    if (parseError.error == QJsonParseError::NoError) {
        if (const std::optional<qsizetype> offset = rawControlInString(utf8)) {
            document = QJsonDocument();
            parseError.error = QJsonParseError::IllegalValue;
            parseError.offset = static_cast<int>(*offset);
        }
    }
    if (error) {
        *error = parseError;
    }
    return document;
}

JsonView ParsedJson::root() const
{
    return JsonView(parser_->root);
}
