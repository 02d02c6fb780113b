#pragma once

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>

#include <optional>
#include <vector>

// Writes one JSON object, member by member, in the order the members are written; records
// that are sent to the service encode themselves through it. A number that JSON cannot carry
// (not finite) makes the encoding fail: the writer keeps the first such error.
class JsonObjectWriter
{
public:
    void write(QLatin1StringView key, const QString& text);
    void write(QLatin1StringView key, double number);
    void write(QLatin1StringView key, qint64 integer);
    void write(QLatin1StringView key, bool flag);
    void write(QLatin1StringView key, const std::vector<qint64>& integers);

    // Writes the member only when the value is present.
    template<typename T>
    void writeIfPresent(QLatin1StringView key, const std::optional<T>& value)
    {
        if (value) {
            write(key, *value);
        }
    }

    // The finished object as UTF-8 JSON text, e.g. {"A":1,"B":"x"}; "{}" when nothing was written.
    QByteArray bytes() const;
    // Why the object cannot be written, if it cannot.
    const std::optional<QString>& error() const { return error_; }

private:
    void beginMember(QLatin1StringView key);
    void appendNumber(QLatin1StringView key, double number);

    QByteArray members_;
    std::optional<QString> error_;
};
