#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <array>
#include <optional>
#include <span>

// Reads a price-feed update straight from its UTF-8 bytes, in one pass and without building a
// JSON document: the common form only, a flat object (scalar values, strings without escapes,
// plain JSON numbers) in which each of the given keys appears at most once. Values read as the
// JSON document would give them through QJsonValue. Anything else (nesting, escapes, a top-level
// array, a malformed text, a repeated key, a required field missing, null or of another type, a
// number the document would not take as it stands) makes the reader give up (ok() false); the
// caller then decodes the text the general way, which also words the failure.
class FlatJsonReader
{
public:
    static constexpr int kMaxKeys = 32;

    // Reads the object, keeping the values of the listed keys (other members are checked and
    // skipped). At most kMaxKeys keys; the keys must outlive the reader.
    FlatJsonReader(QByteArrayView utf8, std::span<const QByteArrayView> keys);

    // Whether the text was read and every field read so far fitted.
    bool ok() const { return ok_; }

    // The value of keys[index]. A required field gives up when it is missing, null or of another
    // type; an optional one is absent when missing or null and gives up when of another type.
    qint64 integer(int index);
    double number(int index);
    QString text(int index);
    bool boolean(int index);
    std::optional<double> optionalNumber(int index);
    std::optional<QString> optionalText(int index);
    // Seconds since 1970-01-01 00:00:00 UTC, a fraction allowed.
    std::optional<QDateTime> optionalDate(int index);

private:
    enum class Kind { missing, null, boolean, number, string };
    struct Value {
        Kind kind = Kind::missing;
        bool boolean = false;
        // Set when the number was written as an integer that fits 64 bits.
        bool isInteger = false;
        qint64 integer = 0;
        double number = 0;
        QByteArrayView text;
    };

    bool read(std::span<const QByteArrayView> keys);
    bool readString(QByteArrayView& text);
    bool readValue(Value& value);
    bool readNumber(Value& value);
    bool readLiteral(QByteArrayView literal);
    void skipSpace();
    const Value* present(int index, Kind kind);
    const Value* required(int index, Kind kind);

    const char* p_;
    const char* end_;
    bool ok_ = true;
    std::array<Value, kMaxKeys> values_;
};
