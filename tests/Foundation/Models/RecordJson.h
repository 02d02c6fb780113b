#pragma once

#include "Library/BusinessLogic/Models/Decoding/Decoded.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"
#include "Library/BusinessLogic/Models/Decoding/JsonForm.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <gtest/gtest.h>

#include <concepts>

// A JSON object or list written in the test, parsed as the transport would hand it over.
inline QJsonValue parseJson(const QByteArray& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text.constData();
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

// The object with one member replaced (or added); a null QJsonValue() writes null, an undefined
// one removes the member.
inline QJsonValue withMember(const QJsonValue& object, const QString& key, const QJsonValue& value)
{
    QJsonObject copy = object.toObject();
    if (value.isUndefined()) {
        copy.remove(key);
    } else {
        copy.insert(key, value);
    }
    return copy;
}

inline const QJsonValue removed = QJsonValue(QJsonValue::Undefined);

// Decodes a target (a record, a list or an optional) with the system's date setting. The same
// value written out as text and read in place from the fast parser's document must decode to the
// same outcome, error texts included: every recorded outcome guards both readers.
template<typename Target>
Decoded<Target> decodeAs(const QJsonValue& json)
{
    Decoded<Target> decoded = JsonForm<Target>::decode(json, JSONDecoder::secondsSince1970());
    if (!json.isObject() && !json.isArray()) {
        return decoded;
    }
    const QByteArray text = json.isObject() ? QJsonDocument(json.toObject()).toJson(QJsonDocument::Compact)
                                            : QJsonDocument(json.toArray()).toJson(QJsonDocument::Compact);
    const ParsedJson parsed(text);
    if (!parsed.ok()) {
        return decoded;
    }
    const Decoded<Target> fast = JsonForm<Target>::decode(parsed.root(), JSONDecoder::secondsSince1970());
    EXPECT_EQ(fast.hasValue(), decoded.hasValue()) << text.constData();
    if (fast.hasValue() && decoded.hasValue()) {
        if constexpr (std::equality_comparable<Target>) {
            EXPECT_TRUE(fast.value() == decoded.value()) << text.constData();
        }
    } else if (!fast.hasValue() && !decoded.hasValue()) {
        EXPECT_EQ(fast.error().description(), decoded.error().description()) << text.constData();
    }
    return decoded;
}

template<typename Target>
Decoded<Target> decodeAs(const QByteArray& text)
{
    return decodeAs<Target>(parseJson(text));
}

// One row of a table of cases: a change to a valid object and whether the record still decodes.
struct MemberCase {
    const char* key;
    QJsonValue value;
    bool decodes;
};

inline std::ostream& operator<<(std::ostream& out, const MemberCase& c)
{
    return out << c.key << " = " << QJsonDocument(QJsonArray { c.value }).toJson(QJsonDocument::Compact).constData();
}

// Applies every case to the valid object and checks whether the record decodes.
template<typename Record>
void expectDecodes(const QJsonValue& valid, std::initializer_list<MemberCase> cases)
{
    for (const MemberCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        EXPECT_EQ(decodeAs<Record>(withMember(valid, QString::fromLatin1(c.key), c.value)).hasValue(), c.decodes);
    }
}
