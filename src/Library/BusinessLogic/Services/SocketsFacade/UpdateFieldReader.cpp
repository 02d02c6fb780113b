/*
 * Reads typed fields out of one JSON object by key index and remembers the first failure. A
 * KeyTable maps key text to its index through small hash slots; the JsonView constructor uses it
 * to collect the values in one pass, while a QJsonObject is searched each time a field is asked
 * for. The typed getters fetch their value through required() or optional(), which both rely on
 * find(), and then check its type. Once a failure is recorded those two return nothing, so a
 * caller can read a whole record and look at error() once at the end.
 */
#include "UpdateFieldReader.h"

#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

UpdateFieldReader::KeyTable::KeyTable(std::span<const QByteArrayView> keys)
    : keys_(keys)
{
    for (auto& slot : slots_) {
        slot.fill(-1);
    }
    for (std::size_t index = 0; index < keys_.size() && !crowded_; ++index) {
        auto& slot = slots_.at(slotOf(keys_[index]));
        const auto free = std::find(slot.begin(), slot.end(), qint8(-1));
        // A fifth key for the same slot, or an index above 127 that a qint8 cannot hold, ends the
        // filling. The slots are then incomplete, so indexOf() must not use them and compares the
        // keys one by one.
        if (free == slot.end() || index > std::size_t(std::numeric_limits<qint8>::max())) {
            crowded_ = true;
        } else {
            *free = qint8(index);
        }
    }
}

std::size_t UpdateFieldReader::KeyTable::slotOf(QByteArrayView key)
{
    // front() and back() need at least one character.
    if (key.isEmpty()) {
        return 0;
    }
    // For "ab" this is (2 * 7 + 97 + 98 * 3) % 64 = 405 % 64 = 21.
    return (std::size_t(key.size()) * 7 + uchar(key.front()) + std::size_t(uchar(key.back())) * 3) % kSlots;
}

int UpdateFieldReader::KeyTable::indexOf(QByteArrayView key) const
{
    const auto same = [key](QByteArrayView candidate) {
        return candidate.size() == key.size()
            && (key.isEmpty() || std::memcmp(candidate.data(), key.data(), std::size_t(key.size())) == 0);
    };
    if (crowded_) {
        for (std::size_t index = 0; index < keys_.size(); ++index) {
            if (same(keys_[index])) {
                return int(index);
            }
        }
        return -1;
    }
    // Slots are filled from the front, so the first -1 ends the search. Different keys can share a
    // slot, hence the full comparison of each candidate.
    for (const qint8 index : slots_.at(slotOf(key))) {
        if (index < 0) {
            break;
        }
        if (same(keys_[std::size_t(index)])) {
            return index;
        }
    }
    return -1;
}

// Only the address of the JSON object is kept, so it must outlive the reader.
UpdateFieldReader::UpdateFieldReader(const QJsonObject& json, const KeyTable& keys)
    : json_(&json)
    , keys_(keys.keys())
{
}

// json_ stays null here, which is how find() knows to read found_ instead.
UpdateFieldReader::UpdateFieldReader(const JsonView& object, const KeyTable& keys)
    : keys_(keys.keys().first(std::min<std::size_t>(keys.keys().size(), kMaxKeys)))
{
    object.forEachMember([this, &keys](QByteArrayView key, const JsonView& value) {
        const int index = keys.indexOf(key);
        // The table may hold more keys than found_ has places; at() would throw for an index of 32
        // or more.
        if (index >= 0 && index < kMaxKeys) {
            found_.at(std::size_t(index)).emplace(value);
        }
        return true;
    });
}

std::optional<JsonView> UpdateFieldReader::find(int index) const
{
    if (!json_) {
        return found_.at(std::size_t(index));
    }
    // The index must be a position in the key table: key() reads keys_ without a bounds check.
    const auto it = json_->constFind(key(index));
    return it == json_->constEnd() ? std::nullopt : std::optional<JsonView>(JsonView(*it));
}

QLatin1StringView UpdateFieldReader::key(int index) const
{
    const QByteArrayView text = keys_[std::size_t(index)];
    return QLatin1StringView(text.data(), text.size());
}

void UpdateFieldReader::fail(FailureCode code, const QString& description)
{
    // Later failures are dropped, so the error names the field that failed first.
    if (!error_) {
        error_ = ErrorBuilder::otherError(QString::fromLatin1(kErrorDomain), code, description);
    }
}

void UpdateFieldReader::typeMismatchFor(int index, const char* expected)
{
    fail(typeMismatch,
         QStringLiteral("Type mismatch for key \"%1\": expected %2").arg(key(index), QLatin1String(expected)));
}

// Missing and null are told apart by their codes, keyNotFound and valueNotFound.
std::optional<JsonView> UpdateFieldReader::required(int index)
{
    if (error_) {
        return std::nullopt;
    }
    std::optional<JsonView> value = find(index);
    if (!value) {
        fail(keyNotFound, QStringLiteral("No value associated with key \"%1\"").arg(key(index)));
        return std::nullopt;
    }
    if (value->isNull()) {
        fail(valueNotFound, QStringLiteral("Null value for required key \"%1\"").arg(key(index)));
        return std::nullopt;
    }
    return value;
}

// Records nothing itself; a value of the wrong type is reported by the typed getter that called
// it.
std::optional<JsonView> UpdateFieldReader::optional(int index) const
{
    if (error_) {
        return std::nullopt;
    }
    std::optional<JsonView> value = find(index);
    if (!value || value->isNull()) {
        return std::nullopt;
    }
    return value;
}

qint64 UpdateFieldReader::integer(int index)
{
    const auto view = required(index);
    if (!view) {
        return 0;
    }
    const QJsonValue value = view->toQJsonValue();
    // A number with a fraction, or one outside the 64-bit range, is not an integer: the two
    // defaults differ only when the value had to fall back to them.
    const qint64 first = value.toInteger(0);
    // For 2.5 the two reads give 0 and 1, a mismatch; for a genuine 0 both give 0 and it is
    // accepted.
    if (!value.isDouble() || first != value.toInteger(1)) {
        typeMismatchFor(index, "a 64-bit integer");
        return 0;
    }
    return first;
}

// A returned 0 can be a real value or the default after a failure; only error() tells which.
double UpdateFieldReader::number(int index)
{
    const auto value = required(index);
    if (!value) {
        return 0;
    }
    if (const std::optional<double> number = value->toDouble()) {
        return *number;
    }
    typeMismatchFor(index, "a number");
    return 0;
}

QString UpdateFieldReader::text(int index)
{
    const auto value = required(index);
    if (!value) {
        return {};
    }
    if (std::optional<QString> text = value->toText()) {
        return *std::move(text);
    }
    typeMismatchFor(index, "a text");
    return {};
}

bool UpdateFieldReader::boolean(int index)
{
    const auto view = required(index);
    if (!view) {
        return false;
    }
    const QJsonValue value = view->toQJsonValue();
    // No conversion is made: a number such as 1 or the text "true" is a mismatch.
    if (!value.isBool()) {
        typeMismatchFor(index, "true or false");
        return false;
    }
    return value.toBool();
}

std::optional<double> UpdateFieldReader::optionalNumber(int index)
{
    const auto value = optional(index);
    if (!value) {
        return std::nullopt;
    }
    const std::optional<double> number = value->toDouble();
    // The result is empty as for a missing key, but here an error is recorded too.
    if (!number) {
        typeMismatchFor(index, "a number");
    }
    return number;
}

std::optional<QString> UpdateFieldReader::optionalText(int index)
{
    const auto value = optional(index);
    if (!value) {
        return std::nullopt;
    }
    std::optional<QString> text = value->toText();
    if (!text) {
        typeMismatchFor(index, "a text");
    }
    return text;
}

// Fails in two ways with the same code: the value is not a number, or it is a number that no date
// can hold.
std::optional<QDateTime> UpdateFieldReader::optionalDate(int index)
{
    const auto seconds = optionalNumber(index);
    if (!seconds) {
        return std::nullopt;
    }
    auto date = dateFromSeconds(*seconds);
    if (!date) {
        typeMismatchFor(index, "a date in seconds since 1970");
    }
    return date;
}

std::optional<QDateTime> UpdateFieldReader::dateFromSeconds(double seconds)
{
    // Rounded, not truncated: 1.005 * 1000 comes out just below 1005 and a bare cast would give
    // 1004. The range check must precede the cast, because converting NaN or a double beyond 64
    // bits to qint64 is undefined; 9.2e18 lies just under the qint64 limit of about 9.223e18.
    const double msecs = std::round(seconds * 1000.0);
    // Beyond what a date can hold (about 292 million years either way).
    if (!std::isfinite(msecs) || std::fabs(msecs) > 9.2e18) {
        return std::nullopt;
    }
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(msecs), Qt::UTC);
}

// The inverse of dateFromSeconds(): 1500 ms become 1.5.
double UpdateFieldReader::secondsSince1970(const QDateTime& date)
{
    return static_cast<double>(date.toMSecsSinceEpoch()) / 1000.0;
}
