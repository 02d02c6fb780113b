#pragma once

#include "Decoded.h"
#include "DecodingError.h"
#include "JSONDecoder.h"
#include "JsonView.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

// Reads the fields of one record from a JSON object, key by key, under the shared wire rules:
//
//   text              a JSON string
//   number (double)   any JSON number
//   integer (qint64)  a JSON number with a whole value that fits 64 signed bits; integers are
//                     read exactly, never through a double
//   unsigned (quint64) a JSON number with a whole, non-negative value that fits 64 bits
//   Boolean           only the literals true and false
//   date (QDateTime)  a JSON number of seconds, fractions allowed, since the reference moment of
//                     the decoder's date setting (1970-01-01 00:00:00 UTC for the system's mappers)
//
// Three ways to read a key:
//   required()  present, not null, of its type; anything else fails the record
//   lenient()   missing, null or another type gives no value and never fails the record
//   optional()  missing or null gives no value; a value of another type fails the record
//
// The first failure is kept and every later read is skipped (it returns an empty value), so a
// record reports the first key that failed in its reading order. finish() then gives either the
// record or that error, never a half-filled record.
//
// The reader takes the object's keys once, when it is made, and finds each key it reads among
// them; values are read in place, without copying them out of the object (a Qt object or one of
// the fast parser's documents, read by the same rules). The records of a list mostly share one
// set of keys: a thread keeps the key index of the last object it read and uses it again for an
// object whose keys it has checked, one by one, to be the same.
class RecordReader
{
public:
    // A value that is no JSON object fails the record at once.
    RecordReader(const JsonView& json, const JSONDecoder& decoder);
    ~RecordReader();

    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    bool ok() const { return !error_.has_value(); }

    template<typename T>
    T required(QLatin1StringView key);
    template<typename T>
    std::optional<T> lenient(QLatin1StringView key);
    template<typename T>
    std::optional<T> optional(QLatin1StringView key);

    // A required integer identifier, kept as its decimal text (4711 -> "4711", -12 -> "-12").
    // The same key sent as a JSON string fails the record.
    QString identifier(QLatin1StringView key);

    // The most decimal places a price or a chart's values are shown with. The service sends 2 to
    // 4; 8 leaves room for a coin priced in hundred-millionths.
    static constexpr qint64 kMaxDecimalPlaces = 8;
    // A required number of decimal places ("Precision"), read as a required integer and brought
    // into 0 ... kMaxDecimalPlaces: a negative count reads as 0, a larger one as the bound. Every
    // record reads its decimals here, so that no screen is handed a count it cannot write.
    qint64 decimalPlaces(QLatin1StringView key);

    // Enumerations read from a code of type Raw (text or integer) and turned into a case by
    // fromRaw (Raw -> std::optional<E>): a code that names no case fails the record (required,
    // optional) or gives no value (lenient).
    template<typename E, typename Raw, typename FromRaw>
    E requiredCase(QLatin1StringView key, FromRaw fromRaw);
    template<typename E, typename Raw, typename FromRaw>
    std::optional<E> lenientCase(QLatin1StringView key, FromRaw fromRaw);
    template<typename E, typename Raw, typename FromRaw>
    std::optional<E> optionalCase(QLatin1StringView key, FromRaw fromRaw);

    // A required nested value (a record or a list) decoded by its own decoder.
    template<typename T>
    T requiredNested(QLatin1StringView key, Decoded<T> (*decode)(const JsonView&, const JSONDecoder&));

    // The raw value under a key (undefined when missing), for fields with rules of their own.
    QJsonValue raw(QLatin1StringView key) const;

    // Fails the record because of the value under key (unless it has failed already).
    void fail(QLatin1StringView key, DecodingError::Kind kind, const QString& message);

    template<typename T>
    Decoded<T> finish(T&& record)
    {
        if (error_) {
            return Decoded<T>(std::move(*error_));
        }
        return Decoded<T>(std::forward<T>(record));
    }

    // The wire rule of one field type applied to a single value: the converted value, or none
    // when the value is not of the type (null included). Dates count from 1970 here.
    template<typename T>
    static std::optional<T> convert(const QJsonValue& value);

    // A JSON number of seconds since a reference moment, given in seconds since 1970, as a date;
    // none for anything else, and for moments too far away to represent.
    static std::optional<QDateTime> dateFrom(const QJsonValue& value, double referenceSecondsSince1970);

    // "a string", "a number", "null", ... for error messages.
    static QString jsonTypeName(const JsonView& value);

private:
    static constexpr qsizetype kAbsent = -1;

    // The position of the key among the object's members, or kAbsent.
    qsizetype find(QLatin1StringView key) const;
    QJsonValueConstRef member(qsizetype position) const { return *(object_.constBegin() + position); }
    // The member at a position as a view (of either kind of object).
    JsonView memberView(qsizetype position) const;
    bool memberIsNull(qsizetype position) const;
    QString memberTypeName(qsizetype position) const;
    // Looks up a key for a required or strict read; fails the record for a missing or null key
    // when the key is required. Returns kAbsent when the read is to be skipped.
    qsizetype present(QLatin1StringView key, bool isRequired);
    template<typename T>
    std::optional<T> typed(QLatin1StringView key, qsizetype position);
    // convert(), with dates counted from the decoder's reference moment.
    template<typename T>
    std::optional<T> field(QJsonValueConstRef value) const;
    // The same for a member at a position (of either kind of object).
    template<typename T>
    std::optional<T> fieldAt(qsizetype position) const;

    class KeyIndex;
    class ParsedKeyIndex;
    struct ParsedObject;

    QJsonObject object_;
    std::shared_ptr<const KeyIndex> index_;
    // Set for an object of the fast parser instead of object_ and index_.
    std::unique_ptr<ParsedObject> parsed_;
    JSONDecoder decoder_;
    std::optional<DecodingError> error_;
};

// The wire types; each rule is defined once, in RecordReader.cpp.
template<>
std::optional<QString> RecordReader::convert<QString>(const QJsonValue& value);
template<>
std::optional<double> RecordReader::convert<double>(const QJsonValue& value);
template<>
std::optional<qint64> RecordReader::convert<qint64>(const QJsonValue& value);
template<>
std::optional<quint64> RecordReader::convert<quint64>(const QJsonValue& value);
template<>
std::optional<bool> RecordReader::convert<bool>(const QJsonValue& value);
template<>
std::optional<QDateTime> RecordReader::convert<QDateTime>(const QJsonValue& value);

template<typename E, typename Raw, typename FromRaw>
E RecordReader::requiredCase(QLatin1StringView key, FromRaw fromRaw)
{
    const std::optional<Raw> code = typed<Raw>(key, present(key, true));
    if (!code) {
        return E {};
    }
    const std::optional<E> value = fromRaw(*code);
    if (!value) {
        fail(key, DecodingError::Kind::dataCorrupted, QStringLiteral("the code names no case"));
        return E {};
    }
    return *value;
}

template<typename E, typename Raw, typename FromRaw>
std::optional<E> RecordReader::lenientCase(QLatin1StringView key, FromRaw fromRaw)
{
    const std::optional<Raw> code = lenient<Raw>(key);
    return code ? fromRaw(*code) : std::nullopt;
}

template<typename E, typename Raw, typename FromRaw>
std::optional<E> RecordReader::optionalCase(QLatin1StringView key, FromRaw fromRaw)
{
    const std::optional<Raw> code = typed<Raw>(key, present(key, false));
    if (!code) {
        return std::nullopt;
    }
    std::optional<E> result = fromRaw(*code);
    if (!result) {
        fail(key, DecodingError::Kind::dataCorrupted, QStringLiteral("the code names no case"));
    }
    return result;
}

template<typename T>
T RecordReader::requiredNested(QLatin1StringView key, Decoded<T> (*decode)(const JsonView&, const JSONDecoder&))
{
    const qsizetype position = present(key, true);
    if (position == kAbsent) {
        return T {};
    }
    Decoded<T> nested = decode(memberView(position), decoder_);
    if (!nested) {
        DecodingError error = std::move(nested).error();
        error.prependKey(QString(key));
        if (!error_) {
            error_ = std::move(error);
        }
        return T {};
    }
    return std::move(nested).value();
}
