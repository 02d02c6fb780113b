#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// The URL form encoding of request parameters, used for GET query strings and form bodies alike.
//
// - Keys are written in ascending order.
// - A list value is written once per element, under the key followed by "[]".
// - A nested object is written once per member, under the key followed by "[member]".
// - Keys and values are percent-escaped as a URL query component: everything except the
//   unreserved characters (letters, digits, "-", ".", "_", "~") is escaped, so "+", "&", "=",
//   "[", "]" and "@" never reach the service literally (a literal "+" would read as a space).
// - Texts are written as they are; numbers without a locale (whole numbers without a fraction,
//   other numbers in their shortest exact form); Booleans as "true" and "false"; null as the
//   empty text.
// Pairs are joined with "&" and key and value with "=".
class URLFormEncoder
{
public:
    static QByteArray encode(const QJsonObject& parameters);

    // One key or value, percent-escaped as a query component.
    static QByteArray escape(const QString& text);

    // The text a scalar JSON value is written as.
    static QString valueText(const QJsonValue& value);
};
