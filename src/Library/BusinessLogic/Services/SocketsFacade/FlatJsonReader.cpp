/*
 * Scans the whole text in the constructor and files the value of each listed key under that key's
 * position; the accessors then convert single values on demand. Strings are kept as views into the
 * caller's bytes, so those bytes must stay alive until the text fields have been read. Once ok_
 * turns false it stays so, which lets a caller read every field and check ok() once at the end.
 */
#include "FlatJsonReader.h"

#include "UpdateFieldReader.h"
#include "Utf8Text.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

FlatJsonReader::FlatJsonReader(QByteArrayView utf8, std::span<const QByteArrayView> keys)
    : p_(utf8.data())
    , end_(utf8.data() + utf8.size())
{
    // The size test comes first, so that too many keys stop the reader before read() could index
    // past values_.
    ok_ = keys.size() <= values_.size() && read(keys);
}

void FlatJsonReader::skipSpace()
{
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) {
        ++p_;
    }
}

bool FlatJsonReader::read(std::span<const QByteArrayView> keys)
{
    const int keyCount = static_cast<int>(keys.size());
    skipSpace();
    if (p_ == end_ || *p_ != '{') {
        return false;
    }
    ++p_;
    skipSpace();
    // An empty object is accepted here with every value still missing; a required field then fails
    // when it is asked for.
    if (p_ < end_ && *p_ == '}') {
        ++p_;
    } else {
        // Members usually come in the order of the keys: the search starts after the last match.
        int next = 0;
        for (;;) {
            QByteArrayView key;
            if (!readString(key)) {
                return false;
            }
            skipSpace();
            if (p_ == end_ || *p_ != ':') {
                return false;
            }
            ++p_;
            skipSpace();
            int found = -1;
            // The search wraps around: with 10 keys, after a match at 3 it starts at 4, and after
            // a match at 9 it starts at 0. Keys in order cost one comparison each, an unlisted key
            // costs all 10.
            for (int i = 0; i < keyCount; ++i) {
                const int candidate = (next + i) % keyCount;
                if (keys[candidate] == key) {
                    found = candidate;
                    break;
                }
            }
            // An unlisted member is still parsed, into a fresh throwaway value, so its syntax is
            // checked; a repeated unlisted key therefore passes.
            Value skipped;
            Value& value = found >= 0 ? values_[found] : skipped;
            if (value.kind != Kind::missing) {
                return false; // a repeated key: the general way decides which one counts
            }
            if (!readValue(value)) {
                return false;
            }
            if (found >= 0) {
                next = (found + 1) % keyCount;
            }
            skipSpace();
            // After a comma the loop demands another key, so a trailing comma as in {"a":1,} fails
            // in readString().
            if (p_ < end_ && *p_ == ',') {
                ++p_;
                skipSpace();
                continue;
            }
            if (p_ < end_ && *p_ == '}') {
                ++p_;
                break;
            }
            return false;
        }
    }
    // Only white space may follow the closing brace.
    skipSpace();
    return p_ == end_;
}

// Gives a view of the bytes between the quotes, without copying. A backslash is refused because
// unescaping would need a changed copy, and raw control characters because JSON forbids them. The
// UTF-8 check runs only when a byte of 0x80 or above was seen.
bool FlatJsonReader::readString(QByteArrayView& text)
{
    if (p_ == end_ || *p_ != '"') {
        return false;
    }
    const char* start = ++p_;
    bool ascii = true;
    while (p_ < end_ && *p_ != '"') {
        const auto c = static_cast<unsigned char>(*p_);
        if (c == '\\' || c < 0x20) {
            return false;
        }
        ascii = ascii && c < 0x80;
        ++p_;
    }
    if (p_ == end_) {
        return false;
    }
    text = QByteArrayView(start, p_ - start);
    ++p_;
    return ascii || Utf8Text::isValid(text.data(), text.size());
}

bool FlatJsonReader::readLiteral(QByteArrayView literal)
{
    // The length is compared first, so memcmp cannot read past the end. What follows the literal
    // is left to read(): "truex" fails there for want of a comma or brace.
    if (end_ - p_ < literal.size() || std::memcmp(p_, literal.data(), std::size_t(literal.size())) != 0) {
        return false;
    }
    p_ += literal.size();
    return true;
}

bool FlatJsonReader::readValue(Value& value)
{
    if (p_ == end_) {
        return false;
    }
    switch (*p_) {
    case '"': value.kind = Kind::string; return readString(value.text);
    case 't':
        value.kind = Kind::boolean;
        value.boolean = true;
        return readLiteral("true");
    case 'f': value.kind = Kind::boolean; return readLiteral("false");
    case 'n': value.kind = Kind::null; return readLiteral("null");
    // Everything else is tried as a number, so a nested object or array fails for lack of a digit.
    default: value.kind = Kind::number; return readNumber(value);
    }
}

// The number in JSON's own grammar; whatever the JSON document would read differently (or not at
// all) is left to it.
bool FlatJsonReader::readNumber(Value& value)
{
    const char* start = p_;
    if (p_ < end_ && *p_ == '-') {
        ++p_;
    }
    if (p_ == end_ || !isDigit(*p_)) {
        return false;
    }
    // Follows the digits before the exponent only, to tell a written zero from a value too small
    // for a double.
    bool nonZeroDigit = *p_ != '0';
    // A leading zero ends the integer part: for 012 the scan stops at the 1, which read() then
    // refuses.
    if (*p_ == '0') {
        ++p_;
    } else {
        while (p_ < end_ && isDigit(*p_)) {
            ++p_;
        }
    }
    bool plainInteger = true;
    if (p_ < end_ && *p_ == '.') {
        plainInteger = false;
        ++p_;
        if (p_ == end_ || !isDigit(*p_)) {
            return false;
        }
        while (p_ < end_ && isDigit(*p_)) {
            nonZeroDigit = nonZeroDigit || *p_ != '0';
            ++p_;
        }
    }
    if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
        plainInteger = false;
        ++p_;
        if (p_ < end_ && (*p_ == '+' || *p_ == '-')) {
            ++p_;
        }
        if (p_ == end_ || !isDigit(*p_)) {
            return false;
        }
        while (p_ < end_ && isDigit(*p_)) {
            ++p_;
        }
    }
    // Digits beyond 64 bits, such as 9223372036854775808, fail here and are read below as a
    // double, with isInteger left false. -0 becomes the integer 0.
    if (plainInteger) {
        const auto [last, error] = std::from_chars(start, p_, value.integer);
        if (error == std::errc() && last == p_) {
            value.isInteger = true;
            value.number = static_cast<double>(value.integer);
            return true;
        }
    }
    const auto [last, error] = std::from_chars(start, p_, value.number);
    // Refuses overflow such as 1e400 and values below the normal range such as 1e-310.
    if (error != std::errc() || last != p_ || !std::isfinite(value.number)
        || std::fpclassify(value.number) == FP_SUBNORMAL) {
        return false;
    }
    if (value.number == 0) {
        // A zero the digits do not say is an underflow; a zero (minus zero too) is kept as the
        // integer 0, whose number has no sign.
        if (nonZeroDigit) {
            return false;
        }
        value.number = 0;
    }
    return true;
}

// Missing and null give nullptr and leave ok_ alone, which is what makes a field optional; another
// type also clears ok_.
const FlatJsonReader::Value* FlatJsonReader::present(int index, Kind kind)
{
    if (!ok_) {
        return nullptr;
    }
    const Value& value = values_[std::size_t(index)];
    if (value.kind == Kind::missing || value.kind == Kind::null) {
        return nullptr;
    }
    if (value.kind != kind) {
        ok_ = false;
        return nullptr;
    }
    return &value;
}

// Builds on present() and turns its plain absence into a failure too.
const FlatJsonReader::Value* FlatJsonReader::required(int index, Kind kind)
{
    const Value* value = present(index, kind);
    if (!value) {
        ok_ = false;
    }
    return value;
}

qint64 FlatJsonReader::integer(int index)
{
    const Value* value = required(index, Kind::number);
    // 5.0 and 5e0 are refused although their value is whole, because isInteger is set only for a
    // number without fraction or exponent.
    if (!value || !value->isInteger) {
        ok_ = false;
        return 0;
    }
    return value->integer;
}

double FlatJsonReader::number(int index)
{
    const Value* value = required(index, Kind::number);
    // The 0 returned on failure looks like a real value, so results count only while ok() is true.
    return value ? value->number : 0;
}

QString FlatJsonReader::text(int index)
{
    const Value* value = required(index, Kind::string);
    // The conversion copies, so the string no longer depends on the input bytes.
    return value ? QString::fromUtf8(value->text) : QString();
}

bool FlatJsonReader::boolean(int index)
{
    const Value* value = required(index, Kind::boolean);
    return value && value->boolean;
}

std::optional<double> FlatJsonReader::optionalNumber(int index)
{
    const Value* value = present(index, Kind::number);
    return value ? std::optional<double>(value->number) : std::nullopt;
}

std::optional<QString> FlatJsonReader::optionalText(int index)
{
    const Value* value = present(index, Kind::string);
    return value ? std::optional<QString>(QString::fromUtf8(value->text)) : std::nullopt;
}

std::optional<QDateTime> FlatJsonReader::optionalDate(int index)
{
    const auto seconds = optionalNumber(index);
    if (!seconds) {
        return std::nullopt;
    }
    auto date = UpdateFieldReader::dateFromSeconds(*seconds);
    // Seconds that give no date are a failure, unlike an absent field, which returned above with
    // ok_ unchanged.
    if (!date) {
        ok_ = false;
    }
    return date;
}
