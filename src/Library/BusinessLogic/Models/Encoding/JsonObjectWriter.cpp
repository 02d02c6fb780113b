/*
 * Builds the text of one JSON object by appending to a single byte buffer. Each write puts down a
 * comma if needed, the quoted key and a colon, then its value; the outer braces are added only
 * when the finished bytes are asked for. A number that is not finite adds nothing to the buffer
 * and records an error instead, so callers must check the error before they use the bytes.
 */
#include "JsonObjectWriter.h"

#include "Platform/Core/NumberText.h"

#include <cmath>

namespace {

void appendQuoted(QByteArray& out, const QByteArray& utf8)
{
    static const char hex[] = "0123456789abcdef";
    out += '"';
    for (const char c : utf8) {
        // Unsigned, so that UTF-8 bytes from 0x80 up are copied unchanged instead of comparing as
        // negative and being escaped as control characters.
        const auto byte = static_cast<unsigned char>(c);
        switch (byte) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out += hex[byte >> 4];
                out += hex[byte & 0xf];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

} // namespace

void JsonObjectWriter::beginMember(QLatin1StringView key)
{
    if (!members_.isEmpty()) {
        members_ += ',';
    }
    // The key's bytes are copied as they are, so keys must be ASCII for the result to be valid
    // UTF-8.
    appendQuoted(members_, QByteArray(key.data(), key.size()));
    members_ += ':';
}

void JsonObjectWriter::write(QLatin1StringView key, const QString& text)
{
    beginMember(key);
    appendQuoted(members_, text.toUtf8());
}

void JsonObjectWriter::write(QLatin1StringView key, double number)
{
    // Checked before the key is written, so a refused number leaves no key without a value.
    if (!std::isfinite(number)) {
        if (!error_) {
            error_ = QStringLiteral("invalidValue at \"") + key + QStringLiteral("\": ") + QString::number(number)
                + QStringLiteral(" is not a valid JSON number");
        }
        return;
    }
    beginMember(key);
    // Whole numbers that a double holds exactly are written without a fraction ("100"); others
    // as the shortest text that reads back as the same number. Never localized.
    constexpr double exactIntegers = 9007199254740992.0; // 2^53
    // The bound also keeps the cast to qint64 in range.
    if (std::trunc(number) == number && std::fabs(number) <= exactIntegers) {
        members_ += QByteArray::number(static_cast<qint64>(number));
    } else {
        members_ += NumberText::shortest(number).toLatin1();
    }
}

void JsonObjectWriter::write(QLatin1StringView key, qint64 integer)
{
    beginMember(key);
    members_ += QByteArray::number(integer);
}

void JsonObjectWriter::write(QLatin1StringView key, bool flag)
{
    beginMember(key);
    members_ += flag ? "true" : "false";
}

void JsonObjectWriter::write(QLatin1StringView key, const std::vector<qint64>& integers)
{
    beginMember(key);
    members_ += '[';
    // An empty list is written as [].
    for (size_t index = 0; index < integers.size(); ++index) {
        if (index > 0) {
            members_ += ',';
        }
        members_ += QByteArray::number(integers[index]);
    }
    members_ += ']';
}

QByteArray JsonObjectWriter::bytes() const
{
    return '{' + members_ + '}';
}
