#pragma once

#include "Library/BusinessLogic/Models/Decoding/JsonView.h"
#include "Library/Constants/Errors/ErrorBuilder.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <array>
#include <optional>
#include <span>

// Reads the fields of one price-feed update from its JSON object (Qt's, or one of the fast
// parser's, read by the same rules), each field named by its index in the record's table of keys.
// A required field must be present, not null and of its type; an optional one may be missing or
// null and is then absent. The first failure is kept (later reads return defaults) and the caller
// reports it.
class UpdateFieldReader
{
public:
    // A record's wire keys (Latin-1, in the order of its fields, each once) with an index that
    // finds a key's position from its text; built once per record type, it outlives its readers.
    class KeyTable
    {
    public:
        // The keys must outlive the table.
        explicit KeyTable(std::span<const QByteArrayView> keys);

        std::span<const QByteArrayView> keys() const { return keys_; }
        // The position of a key, or -1.
        int indexOf(QByteArrayView key) const;

    private:
        static constexpr std::size_t kSlots = 64;
        static constexpr std::size_t kPerSlot = 4;
        static std::size_t slotOf(QByteArrayView key);

        std::span<const QByteArrayView> keys_;
        // Positions of the keys by slot (-1: free); a table with a slot too full is searched in full.
        std::array<std::array<qint8, kPerSlot>, kSlots> slots_ {};
        bool crowded_ = false;
    };

    UpdateFieldReader(const QJsonObject& json, const KeyTable& keys);
    // An object of the fast parser: the values of the table's keys are found in it at once (a key
    // given twice keeps its last value, as Qt's parser does) and read as Qt's JSON classes would
    // hold them when a field is read. At most kMaxKeys keys.
    UpdateFieldReader(const JsonView& object, const KeyTable& keys);

    static constexpr int kMaxKeys = 32;

    qint64 integer(int index);
    double number(int index);
    QString text(int index);
    bool boolean(int index);

    std::optional<double> optionalNumber(int index);
    std::optional<QString> optionalText(int index);
    // Seconds since 1970-01-01 00:00:00 UTC, a fraction allowed.
    std::optional<QDateTime> optionalDate(int index);

    const std::optional<ErrorBuilder>& error() const { return error_; }

    // A date read from its wire form; none beyond what a date can hold.
    static std::optional<QDateTime> dateFromSeconds(double seconds);
    // The wire form of a date.
    static double secondsSince1970(const QDateTime& date);

    // The domain of decoding failures, and their codes.
    static constexpr const char* kErrorDomain = "DecodingError";
    enum FailureCode { keyNotFound = 1, valueNotFound = 2, typeMismatch = 3 };

private:
    // The value of a required key, or none after recording why it is unusable.
    std::optional<JsonView> required(int index);
    // The value of an optional key, none when missing or null.
    std::optional<JsonView> optional(int index) const;
    void fail(FailureCode code, const QString& description);
    void typeMismatchFor(int index, const char* expected);
    QLatin1StringView key(int index) const;

    // The value of a key: found in the Qt object, or taken from the parsed one.
    std::optional<JsonView> find(int index) const;

    const QJsonObject* json_ = nullptr;
    std::span<const QByteArrayView> keys_;
    std::array<std::optional<JsonView>, kMaxKeys> found_;
    std::optional<ErrorBuilder> error_;
};
