#include "JsonView.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <simdjson.h>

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

// Whether the document holds a number that reads as zero as a double: the fast parser takes a
// number too small to hold (1e-400) as zero, which Qt's parser refuses. The tape holds each
// double in the word after its tag.
bool holdsZeroDouble(const dom::document& document)
{
    const uint64_t* tape = document.tape.get();
    constexpr uint64_t payloadMask = 0x00FFFFFFFFFFFFFFull;
    const uint64_t end = tape[0] & payloadMask;
    for (uint64_t index = 1; index < end; ++index) {
        const auto tag = char(tape[index] >> 56);
        if (tag == 'd') {
            double number = 0;
            std::memcpy(&number, &tape[index + 1], sizeof number);
            if (number == 0) {
                return true;
            }
            ++index;
        } else if (tag == 'l' || tag == 'u') {
            ++index;
        }
    }
    return false;
}

} // namespace

ParsedJson::ParsedJson(QByteArrayView utf8)
    : parser_(std::make_unique<Parser>())
{
    // No text is no JSON (and an empty view may have no data to copy from).
    if (utf8.isEmpty()) {
        return;
    }
    if (parser_->parser->parse(utf8.data(), size_t(utf8.size()), true).get(parser_->root) != simdjson::SUCCESS) {
        return;
    }
    if (holdsZeroDouble(parser_->parser->doc)) {
        // Rare: "0.0" is read the same by both; only a number Qt refuses differs.
        QJsonParseError error;
        QJsonDocument::fromJson(utf8.toByteArray(), &error);
        if (error.error != QJsonParseError::NoError) {
            return;
        }
    }
    ok_ = true;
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
