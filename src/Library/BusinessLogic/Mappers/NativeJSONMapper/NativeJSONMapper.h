#pragma once

#include "Library/BusinessLogic/Models/Decoding/DecodingError.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"
#include "Library/BusinessLogic/Models/Decoding/JsonForm.h"
#include "Library/BusinessLogic/Models/Decoding/JsonText.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"
#include "Library/BusinessLogic/Models/Encoding/JsonObjectWriter.h"
#include "Library/Constants/Errors/ErrorBuilder.h"
#include "Mapped.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

// Turns JSON into domain records and the few records the application sends back into JSON.
// A mapper knows no record: a target is a record type R (one object), std::vector<R> (a JSON
// array of records, one failing element failing the whole list) or std::optional<R> (JSON null
// gives none), and the record's own decoder reads it (see JsonForm).
//
// Every owner makes its own mapper with its own decoder settings; a mapper keeps nothing between
// calls. Two paths lead into the decoder:
// - a parsed value (every reply of the transport, every notification payload): any failure is
//   logged ("Mapping to <type> throw: <error>") and reported as the mapping error (901);
// - a text holding JSON: a failure is passed on as the decoder reports it, unlogged; a text that
//   has no UTF-8 form is the server error (500).
// Texts and reply bodies are parsed by the fast parser (ParsedJson) and decoded in place; a text
// it refuses is parsed by Qt's, which words the failure, so every outcome is the same either way.
class NativeJSONMapper
{
public:
    explicit NativeJSONMapper(JSONDecoder decoder);

    const JSONDecoder& decoder() const { return decoder_; }
    void setDecoder(JSONDecoder decoder) { decoder_ = decoder; }

    // A JSON string value takes the text path, anything else the parsed-value path.
    template<typename Target>
    Mapped<Target> map(const QJsonValue& json) const
    {
        if (json.isString()) {
            return mapJsonString<Target>(json.toString());
        }
        return mapJsonObject<Target>(json);
    }

    template<typename Target>
    Mapped<Target> mapJsonString(const QString& jsonString) const
    {
        if (!hasUtf8Form(jsonString)) {
            return ErrorBuilder(K::ErrorsConstant::serverError);
        }
        {
            const QByteArray bytes = jsonString.toUtf8();
            const ParsedJson fast(bytes);
            if (fast.ok()) {
                Decoded<Target> decoded = JsonForm<Target>::decode(fast.root(), decoder_);
                if (!decoded) {
                    return decoderError(decoded.error());
                }
                return std::move(decoded).value();
            }
        }
        Decoded<QJsonValue> parsed = parseValue(jsonString);
        if (!parsed) {
            return decoderError(parsed.error());
        }
        if (auto error = unrepresentableText(parsed.value())) {
            return decoderError(*error);
        }
        Decoded<Target> decoded = JsonForm<Target>::decode(parsed.value(), decoder_);
        if (!decoded) {
            return decoderError(decoded.error());
        }
        return std::move(decoded).value();
    }

    template<typename Target>
    Mapped<Target> mapJsonObject(const QJsonValue& json) const
    {
        // The parsed value is decoded as it is: writing it out as text first and reading that
        // back would give the same result, except for a text that has no UTF-8 form, which could
        // not be written out.
        if (auto error = unrepresentableText(json)) {
            return mappingFailure(JsonForm<Target>::typeName(), *error);
        }
        Decoded<Target> decoded = JsonForm<Target>::decode(json, decoder_);
        if (!decoded) {
            return mappingFailure(JsonForm<Target>::typeName(), decoded.error());
        }
        return std::move(decoded).value();
    }

    // A reply body: its JSON, an object or a list, on the parsed-value path. A body with nothing
    // in it, a bare scalar or null reads as an empty list; a body that is no JSON (cut short,
    // ill-formed) or holds more than a reply may (JsonText's bound) fails with the mapping error
    // (901) like a value that does not decode.
    template<typename Target>
    Mapped<Target> mapBody(const QByteArray& body) const
    {
        const JsonText::Scan scan = JsonText::scan(body);
        if (!scan.withinBound) {
            return mappingFailure(JsonForm<Target>::typeName(), overBound());
        }
        if constexpr (IsList<Target>::value) {
            // A list of records whose first element is a number, a text or the like fails there:
            // told without the tree of the whole body, which may be many times its size.
            if (const std::optional<QJsonValue> first = plainScalarFirstElement(body, scan)) {
                Decoded<typename Target::value_type> element = JsonForm<typename Target::value_type>::decode(*first,
                                                                                                             decoder_);
                if (!element) {
                    DecodingError error = std::move(element).error();
                    error.prependIndex(0);
                    return mappingFailure(JsonForm<Target>::typeName(), error);
                }
            }
        }
        const ParsedJson fast(body);
        if (!fast.ok()) {
            Decoded<QJsonValue> value = refusedBody(body);
            if (!value) {
                return mappingFailure(JsonForm<Target>::typeName(), value.error());
            }
            return mapJsonObject<Target>(value.value());
        }
        const JsonView root = fast.root();
        if (!root.isObject() && !root.isArray()) {
            return mapJsonObject<Target>(bodyValue(QByteArray()));
        }
        Decoded<Target> decoded = JsonForm<Target>::decode(root, decoder_);
        if (!decoded) {
            return mappingFailure(JsonForm<Target>::typeName(), decoded.error());
        }
        return std::move(decoded).value();
    }

    // The failure of a reply body that cannot decode as Target, found before its whole reading:
    // the mapping error, logged as mapBody() logs it.
    template<typename Target>
    static ErrorBuilder refusal(const DecodingError& error)
    {
        return mappingFailure(JsonForm<Target>::typeName(), error);
    }

    // What a reply body is under the one rule by which replies are read (mapBody(), replyBody(),
    // and the transport's log entry of the body), told without a tree of it: the bound, the fast
    // parser's acceptance (JsonText::walk), and Qt's parser only for a body the fast parser
    // refuses that stays within the bound.
    enum class BodyForm {
        objectOrList, // read as its object or list
        none,         // empty, blank, a bare scalar or null: read as an empty list
        unreadable,   // no JSON, or more than a reply may hold: the mapping error
    };
    static BodyForm bodyForm(const QByteArray& body);

    // A reply body's JSON when it parses with an object or a list at the top; none otherwise
    // (empty, not JSON, a bare scalar or null, more than a reply may hold).
    static std::optional<QJsonValue> replyBody(const QByteArray& body);
    // replyBody(), an empty list for none.
    static QJsonValue bodyValue(const QByteArray& body);

    // The record's JSON as UTF-8 bytes, members in the record's own order. Fails with the
    // encoder's error when the record holds a number JSON cannot carry.
    template<typename Record>
    Mapped<QByteArray> encode(const Record& record) const
    {
        JsonObjectWriter writer;
        record.encode(writer);
        if (writer.error()) {
            return encoderError(*writer.error());
        }
        return writer.bytes();
    }

    // encode() read as UTF-8 text; none when the bytes are not valid UTF-8.
    template<typename Record>
    Mapped<std::optional<QString>> encodeToString(const Record& record) const
    {
        Mapped<QByteArray> bytes = encode(record);
        if (!bytes) {
            return std::move(bytes).error();
        }
        return utf8Text(bytes.value());
    }

    // encodeToString() turned into a dictionary of JSON values; none when the text is none.
    template<typename Record>
    Mapped<std::optional<QJsonObject>> encodeToDictionary(const Record& record) const
    {
        Mapped<std::optional<QString>> text = encodeToString(record);
        if (!text) {
            return std::move(text).error();
        }
        if (!text.value()) {
            return std::optional<QJsonObject>();
        }
        Mapped<QJsonObject> dictionary = NativeJSONMapper::dictionary(*text.value());
        if (!dictionary) {
            return std::move(dictionary).error();
        }
        return std::optional<QJsonObject>(std::move(dictionary).value());
    }

    // The top-level object of a JSON text. A text without UTF-8 form or with a list at the top
    // fails with the mapping error (901); a text that is no JSON with the parser's error.
    static Mapped<QJsonObject> dictionary(const QString& jsonString);

    // The log line's prefix and separator: "Mapping to " + type + " throw: " + error.
    static QString mappingLogLine(const QString& typeName, const QString& errorText);

private:
    template<typename T>
    struct IsList : std::false_type {
    };
    template<typename T>
    struct IsList<std::vector<T>> : std::true_type {
    };

    static bool hasUtf8Form(const QString& text);
    static std::optional<QString> utf8Text(const QByteArray& bytes);
    // A JSON text may spell an unpaired surrogate as an escape ("\ud800"); the parser keeps it, but
    // such a text has no UTF-8 form and would be changed on its way back out. The error when any
    // text or key in the value is one.
    static std::optional<DecodingError> unrepresentableText(const QJsonValue& json);
    // Any single JSON value, also a bare scalar or null at the top level.
    static Decoded<QJsonValue> parseValue(const QString& jsonString);
    // A reply body within the bound that the fast parser refused, read by Qt's parser: its object
    // or list; an empty list for an empty or blank body and a bare value; the parser's error for a
    // body that is no JSON.
    static Decoded<QJsonValue> refusedBody(const QByteArray& body);
    // The first element of a list body that the fast parser takes whole (JsonText::walk), when
    // that element is neither an object nor a list; none otherwise.
    static std::optional<QJsonValue> plainScalarFirstElement(const QByteArray& body, const JsonText::Scan& scan);
    static DecodingError overBound();
    // The decoder's own error as an error of the application's error type (not one of its codes).
    static ErrorBuilder decoderError(const DecodingError& error);
    static ErrorBuilder encoderError(const QString& message);
    // Logs the failure in category default at severity error and gives the mapping error.
    static ErrorBuilder mappingFailure(const QString& typeName, const DecodingError& error);

    JSONDecoder decoder_;
};
