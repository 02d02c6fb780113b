#include "RecordReader.h"

#include "DecodeInterruption.h"

#include <simdjson.h>

#include <QCborMap>
#include <QCborValue>
#include <QJsonArray>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <type_traits>
#include <vector>

namespace dom = simdjson::dom;

namespace {

QString typeNameOf(QJsonValue::Type type)
{
    return JsonView::typeName(type);
}

} // namespace

QString RecordReader::jsonTypeName(const JsonView& value)
{
    return value.typeName();
}

namespace {

template<typename T>
QString wireTypeName();
template<>
QString wireTypeName<QString>()
{
    return QStringLiteral("a string");
}
template<>
QString wireTypeName<double>()
{
    return QStringLiteral("a number");
}
template<>
QString wireTypeName<qint64>()
{
    return QStringLiteral("a whole number that fits 64 signed bits");
}
template<>
QString wireTypeName<quint64>()
{
    return QStringLiteral("a whole non-negative number that fits 64 bits");
}
template<>
QString wireTypeName<bool>()
{
    return QStringLiteral("a Boolean");
}
template<>
QString wireTypeName<QDateTime>()
{
    return QStringLiteral("a number of seconds since 1970");
}

// A hash of a non-empty key from its length and three of its characters, the same for the key as
// UTF-16 text and as Latin-1 text.
size_t keyHash(qsizetype size, char16_t first, char16_t last, char16_t middle)
{
    return (size_t(size) * 0x9E3779B1u) ^ (size_t(first) << 3) ^ (size_t(last) << 11) ^ (size_t(middle) << 19);
}

// Whether a key of the object is the Latin-1 key: keys are short, and a plain loop beats the
// general comparison.
bool sameText(const QString& text, QLatin1StringView latin1)
{
    if (text.size() != latin1.size()) {
        return false;
    }
    const QChar* units = text.constData();
    for (qsizetype i = 0; i < latin1.size(); ++i) {
        if (units[i].unicode() != uchar(latin1[i].toLatin1())) {
            return false;
        }
    }
    return true;
}

// Dates further than this from 1970 (about 146 million years) are refused rather than overflowing
// the millisecond count.
constexpr double maxDateMilliseconds = 4.6e18;

} // namespace

// The keys of an object, by position, and an open-addressing table from a key's hash to its
// position (kAbsent for a free slot), with at least twice as many slots as keys.
class RecordReader::KeyIndex
{
public:
    explicit KeyIndex(const QJsonObject& object);

    // Whether the object has exactly these keys (the same keys in the same positions).
    bool describes(const QJsonObject& object) const;
    qsizetype find(QLatin1StringView key) const;

private:
    QVarLengthArray<QString, 64> keys_;
    QVarLengthArray<qsizetype, 128> slots_;
    // The keys again, as values of the object they were taken from, which compare with another
    // object's keys without copying those out.
    std::vector<QCborValue> values_;
};

// The members of an object of the fast parser, in their order; a key given twice is found at its
// last place, as Qt's parser keeps only the last value.
struct RecordReader::ParsedObject {
    QVarLengthArray<std::string_view, 64> keys;
    QVarLengthArray<dom::element, 64> values;
    std::shared_ptr<const ParsedKeyIndex> index;
};

// The keys of a parsed object and an open-addressing table from a key's hash to its position,
// as KeyIndex for Qt's objects.
class RecordReader::ParsedKeyIndex
{
public:
    explicit ParsedKeyIndex(const QVarLengthArray<std::string_view, 64>& keys);

    bool describes(const QVarLengthArray<std::string_view, 64>& keys) const { return keys == keys_; }
    qsizetype find(QLatin1StringView key) const;

private:
    // The keys' text, owned: the views of the index point into it, not into a document.
    std::string text_;
    QVarLengthArray<std::string_view, 64> keys_;
    QVarLengthArray<qsizetype, 128> slots_;
};

RecordReader::RecordReader(const JsonView& json, const JSONDecoder& decoder)
    : decoder_(decoder)
{
    if (DecodeInterruption::requestedAtRecord()) {
        error_ = DecodingError(DecodingError::Kind::dataCorrupted, QString(),
                               QStringLiteral("the reading was stopped"));
        return;
    }
    if (!json.isObject()) {
        error_ = DecodingError(DecodingError::Kind::typeMismatch, QString(),
                               QStringLiteral("expected an object, found ") + jsonTypeName(json));
        return;
    }
    if (json.isParsed()) {
        parsed_ = std::make_unique<ParsedObject>();
        for (const dom::key_value_pair member : dom::object(json.element())) {
            parsed_->keys.append(member.key);
            parsed_->values.append(member.value);
        }
        thread_local std::shared_ptr<const ParsedKeyIndex> lastParsed;
        if (lastParsed && lastParsed->describes(parsed_->keys)) {
            parsed_->index = lastParsed;
        } else {
            parsed_->index = std::make_shared<const ParsedKeyIndex>(parsed_->keys);
            lastParsed = parsed_->index;
        }
        return;
    }
    object_ = json.qtValue().toObject();
    // The key index of the last object this thread has read.
    thread_local std::shared_ptr<const KeyIndex> last;
    if (last && last->describes(object_)) {
        index_ = last;
    } else {
        index_ = std::make_shared<const KeyIndex>(object_);
        last = index_;
    }
}

namespace {

// The wire rules, each written once for a value held on its own (QJsonValue) and for one read in
// place from its object (QJsonValueConstRef).

template<typename Value>
std::optional<QString> textFrom(const Value& value)
{
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

template<typename Value>
std::optional<double> numberFrom(const Value& value)
{
    return value.isDouble() ? std::optional<double>(value.toDouble()) : std::nullopt;
}

template<typename Value>
std::optional<bool> booleanFrom(const Value& value)
{
    return value.isBool() ? std::optional<bool>(value.toBool()) : std::nullopt;
}

std::optional<qint64> integerFrom(const QJsonValue& value)
{
    if (!value.isDouble()) {
        return std::nullopt;
    }
    // The parser keeps integer literals that fit 64 bits as exact integers; toInteger() returns
    // them unchanged, converts a whole double that fits, and gives the default for anything else.
    // Two different defaults tell a stored 0 from a value that is no fitting integer.
    const qint64 first = value.toInteger(0);
    if (first != 0 || value.toInteger(1) == 0) {
        return first;
    }
    return std::nullopt;
}

std::optional<quint64> unsignedFrom(const QJsonValue& value)
{
    if (const std::optional<qint64> integer = integerFrom(value)) {
        return *integer >= 0 ? std::optional<quint64>(static_cast<quint64>(*integer)) : std::nullopt;
    }
    if (!value.isDouble()) {
        return std::nullopt;
    }
    // Above the signed range the parser holds the number as a double.
    constexpr double twoTo63 = 9223372036854775808.0;
    constexpr double twoTo64 = 18446744073709551616.0;
    const double number = value.toDouble();
    if (number >= twoTo63 && number < twoTo64 && std::floor(number) == number) {
        return static_cast<quint64>(number);
    }
    return std::nullopt;
}

template<typename Value>
std::optional<QDateTime> dateFromValue(const Value& value, double referenceSecondsSince1970)
{
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double milliseconds = (value.toDouble() + referenceSecondsSince1970) * 1000.0;
    if (!std::isfinite(milliseconds) || std::fabs(milliseconds) > maxDateMilliseconds) {
        return std::nullopt;
    }
    return QDateTime::fromMSecsSinceEpoch(std::llround(milliseconds), Qt::UTC);
}

// One field type's rule; dates count from the given reference moment.
template<typename T, typename Value>
std::optional<T> wireValue(const Value& value, double referenceSecondsSince1970)
{
    if constexpr (std::is_same_v<T, QString>) {
        return textFrom(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return numberFrom(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return booleanFrom(value);
    } else if constexpr (std::is_same_v<T, qint64>) {
        return integerFrom(QJsonValue(value));
    } else if constexpr (std::is_same_v<T, quint64>) {
        return unsignedFrom(QJsonValue(value));
    } else {
        static_assert(std::is_same_v<T, QDateTime>);
        return dateFromValue(value, referenceSecondsSince1970);
    }
}

} // namespace

template<>
std::optional<QString> RecordReader::convert<QString>(const QJsonValue& value)
{
    return wireValue<QString>(value, 0);
}

template<>
std::optional<double> RecordReader::convert<double>(const QJsonValue& value)
{
    return wireValue<double>(value, 0);
}

template<>
std::optional<bool> RecordReader::convert<bool>(const QJsonValue& value)
{
    return wireValue<bool>(value, 0);
}

template<>
std::optional<qint64> RecordReader::convert<qint64>(const QJsonValue& value)
{
    return wireValue<qint64>(value, 0);
}

template<>
std::optional<quint64> RecordReader::convert<quint64>(const QJsonValue& value)
{
    return wireValue<quint64>(value, 0);
}

std::optional<QDateTime> RecordReader::dateFrom(const QJsonValue& value, double referenceSecondsSince1970)
{
    return wireValue<QDateTime>(value, referenceSecondsSince1970);
}

template<>
std::optional<QDateTime> RecordReader::convert<QDateTime>(const QJsonValue& value)
{
    return wireValue<QDateTime>(value, 0);
}

template<typename T>
std::optional<T> RecordReader::field(QJsonValueConstRef value) const
{
    return wireValue<T>(value, decoder_.referenceSecondsSince1970());
}

namespace {

// A number of the fast parser as Qt's parser keeps it (see JsonView).
QJsonValue numberValue(const dom::element& element)
{
    switch (element.type()) {
    case dom::element_type::INT64: return QJsonValue(qint64(int64_t(element)));
    case dom::element_type::UINT64: return QJsonValue(double(uint64_t(element)));
    case dom::element_type::DOUBLE: return QJsonValue(double(element));
    default: return QJsonValue(QJsonValue::Undefined);
    }
}

// One field type's rule for a value of the fast parser: texts and Booleans directly, numbers
// through the value Qt would hold, so that each rule stays written once.
template<typename T>
std::optional<T> parsedWireValue(const dom::element& element, double referenceSecondsSince1970)
{
    if constexpr (std::is_same_v<T, QString>) {
        std::string_view text;
        if (element.get(text) != simdjson::SUCCESS) {
            return std::nullopt;
        }
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    } else if constexpr (std::is_same_v<T, bool>) {
        bool value = false;
        if (element.get(value) != simdjson::SUCCESS) {
            return std::nullopt;
        }
        return value;
    } else {
        if (!element.is_number()) {
            return std::nullopt;
        }
        return wireValue<T>(numberValue(element), referenceSecondsSince1970);
    }
}

} // namespace

template<typename T>
std::optional<T> RecordReader::fieldAt(qsizetype position) const
{
    if (parsed_) {
        return parsedWireValue<T>(parsed_->values[position], decoder_.referenceSecondsSince1970());
    }
    return field<T>(member(position));
}

JsonView RecordReader::memberView(qsizetype position) const
{
    if (parsed_) {
        return JsonView(parsed_->values[position]);
    }
    return JsonView(QJsonValue(member(position)));
}

bool RecordReader::memberIsNull(qsizetype position) const
{
    return parsed_ ? parsed_->values[position].is_null() : member(position).isNull();
}

QString RecordReader::memberTypeName(qsizetype position) const
{
    return parsed_ ? JsonView(parsed_->values[position]).typeName() : typeNameOf(member(position).type());
}

RecordReader::~RecordReader() = default;

RecordReader::ParsedKeyIndex::ParsedKeyIndex(const QVarLengthArray<std::string_view, 64>& keys)
{
    size_t length = 0;
    for (const std::string_view key : keys) {
        length += key.size();
    }
    text_.reserve(length);
    for (const std::string_view key : keys) {
        text_.append(key);
    }
    const qsizetype count = keys.size();
    qsizetype slotCount = 16;
    while (slotCount < 2 * count) {
        slotCount *= 2;
    }
    slots_.resize(slotCount);
    std::fill(slots_.begin(), slots_.end(), kAbsent);
    const size_t mask = size_t(slotCount - 1);
    size_t offset = 0;
    for (qsizetype position = 0; position < count; ++position) {
        const std::string_view key(text_.data() + offset, keys[position].size());
        offset += key.size();
        keys_.append(key);
        if (key.empty()) {
            continue;
        }
        size_t slot = keyHash(qsizetype(key.size()), uchar(key.front()), uchar(key.back()), uchar(key[key.size() / 2]))
            & mask;
        while (slots_[qsizetype(slot)] != kAbsent && keys_[slots_[qsizetype(slot)]] != key) {
            slot = (slot + 1) & mask;
        }
        // A repeated key takes the slot of its earlier place: the last one is found.
        slots_[qsizetype(slot)] = position;
    }
}

qsizetype RecordReader::ParsedKeyIndex::find(QLatin1StringView key) const
{
    const std::string_view wanted(key.data(), size_t(key.size()));
    if (wanted.empty()) {
        for (qsizetype position = keys_.size() - 1; position >= 0; --position) {
            if (keys_[position].empty()) {
                return position;
            }
        }
        return kAbsent;
    }
    const size_t mask = size_t(slots_.size() - 1);
    size_t slot = keyHash(qsizetype(wanted.size()), uchar(wanted.front()), uchar(wanted.back()),
                          uchar(wanted[wanted.size() / 2]))
        & mask;
    for (qsizetype position = slots_[qsizetype(slot)]; position != kAbsent; position = slots_[qsizetype(slot)]) {
        if (keys_[position] == wanted) {
            return position;
        }
        slot = (slot + 1) & mask;
    }
    return kAbsent;
}

RecordReader::KeyIndex::KeyIndex(const QJsonObject& object)
{
    const qsizetype count = object.size();
    qsizetype slotCount = 16;
    while (slotCount < 2 * count) {
        slotCount *= 2;
    }
    keys_.reserve(count);
    slots_.resize(slotCount);
    std::fill(slots_.begin(), slots_.end(), kAbsent);
    const size_t mask = size_t(slotCount - 1);
    for (auto it = object.constBegin(), end = object.constEnd(); it != end; ++it) {
        keys_.append(it.key());
        const QString& key = keys_.back();
        if (key.isEmpty()) {
            continue;
        }
        size_t slot = keyHash(key.size(), key.front().unicode(), key.back().unicode(), key.at(key.size() / 2).unicode())
            & mask;
        while (slots_[qsizetype(slot)] != kAbsent) {
            slot = (slot + 1) & mask;
        }
        slots_[qsizetype(slot)] = keys_.size() - 1;
    }
    const QCborMap map = QCborMap::fromJsonObject(object);
    values_.reserve(size_t(count));
    for (auto it = map.constBegin(), end = map.constEnd(); it != end; ++it) {
        values_.push_back(it.key());
    }
}

bool RecordReader::KeyIndex::describes(const QJsonObject& object) const
{
    // The map shares the object's data.
    const QCborMap map = QCborMap::fromJsonObject(object);
    if (map.size() != qsizetype(values_.size())) {
        return false;
    }
    auto known = values_.cbegin();
    for (auto it = map.constBegin(), end = map.constEnd(); it != end; ++it, ++known) {
        if (!(it.key() == *known)) {
            return false;
        }
    }
    return true;
}

qsizetype RecordReader::KeyIndex::find(QLatin1StringView key) const
{
    if (key.isEmpty()) {
        // An empty key has no characters to hash; it is looked for among the keys one by one.
        const auto it = std::find(keys_.cbegin(), keys_.cend(), key);
        return it == keys_.cend() ? kAbsent : it - keys_.cbegin();
    }
    if (slots_.isEmpty()) {
        return kAbsent;
    }
    const size_t mask = size_t(slots_.size() - 1);
    size_t slot = keyHash(key.size(), uchar(key.front().toLatin1()), uchar(key.back().toLatin1()),
                          uchar(key.at(key.size() / 2).toLatin1()))
        & mask;
    for (qsizetype position = slots_[qsizetype(slot)]; position != kAbsent; position = slots_[qsizetype(slot)]) {
        if (sameText(keys_[position], key)) {
            return position;
        }
        slot = (slot + 1) & mask;
    }
    return kAbsent;
}

qsizetype RecordReader::find(QLatin1StringView key) const
{
    if (parsed_) {
        return parsed_->index->find(key);
    }
    return index_ ? index_->find(key) : kAbsent;
}

QJsonValue RecordReader::raw(QLatin1StringView key) const
{
    const qsizetype position = find(key);
    return position == kAbsent ? QJsonValue(QJsonValue::Undefined) : memberView(position).toQJsonValue();
}

qsizetype RecordReader::present(QLatin1StringView key, bool isRequired)
{
    if (error_) {
        return kAbsent;
    }
    const qsizetype position = find(key);
    if (position == kAbsent || memberIsNull(position)) {
        if (isRequired) {
            error_ = position != kAbsent ? DecodingError(DecodingError::Kind::valueNotFound, QString(key),
                                                         QStringLiteral("the required key is null"))
                                         : DecodingError(DecodingError::Kind::keyNotFound, QString(key),
                                                         QStringLiteral("the required key is missing"));
        }
        return kAbsent;
    }
    return position;
}

template<typename T>
std::optional<T> RecordReader::typed(QLatin1StringView key, qsizetype position)
{
    if (position == kAbsent) {
        return std::nullopt;
    }
    std::optional<T> result = fieldAt<T>(position);
    if (!result && !error_) {
        // Only types go into the message: the value itself may be personal data, and the
        // message ends up in the log.
        error_ = DecodingError(DecodingError::Kind::typeMismatch, QString(key),
                               QStringLiteral("expected ") + wireTypeName<T>() + QStringLiteral(", found ")
                                   + memberTypeName(position));
    }
    return result;
}

template<typename T>
T RecordReader::required(QLatin1StringView key)
{
    return typed<T>(key, present(key, true)).value_or(T {});
}

template<typename T>
std::optional<T> RecordReader::lenient(QLatin1StringView key)
{
    if (error_) {
        return std::nullopt;
    }
    const qsizetype position = find(key);
    return position == kAbsent ? std::nullopt : fieldAt<T>(position);
}

template<typename T>
std::optional<T> RecordReader::optional(QLatin1StringView key)
{
    return typed<T>(key, present(key, false));
}

QString RecordReader::identifier(QLatin1StringView key)
{
    const std::optional<qint64> id = typed<qint64>(key, present(key, true));
    if (!id) {
        return QString();
    }
    // The decimal text QString::number gives, without its locale machinery.
    char digits[24];
    const std::to_chars_result written = std::to_chars(std::begin(digits), std::end(digits), *id);
    return QString::fromLatin1(digits, written.ptr - digits);
}

qint64 RecordReader::decimalPlaces(QLatin1StringView key)
{
    return std::clamp<qint64>(required<qint64>(key), 0, kMaxDecimalPlaces);
}

void RecordReader::fail(QLatin1StringView key, DecodingError::Kind kind, const QString& message)
{
    if (!error_) {
        error_ = DecodingError(kind, QString(key), message);
    }
}

#define RECORD_READER_INSTANTIATE(T)                                                                                   \
    template T RecordReader::required<T>(QLatin1StringView);                                                           \
    template std::optional<T> RecordReader::lenient<T>(QLatin1StringView);                                             \
    template std::optional<T> RecordReader::optional<T>(QLatin1StringView);                                            \
    template std::optional<T> RecordReader::typed<T>(QLatin1StringView, qsizetype);

RECORD_READER_INSTANTIATE(QString)
RECORD_READER_INSTANTIATE(double)
RECORD_READER_INSTANTIATE(qint64)
RECORD_READER_INSTANTIATE(quint64)
RECORD_READER_INSTANTIATE(bool)
RECORD_READER_INSTANTIATE(QDateTime)

#undef RECORD_READER_INSTANTIATE
