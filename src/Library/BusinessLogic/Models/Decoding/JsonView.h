#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

namespace simdjson::dom {
class element;
} // namespace simdjson::dom

// One JSON value as a record's decoder reads it: a value of Qt's JSON classes, or a value read in
// place from a document of the fast parser (ParsedJson). Both read the same under the wire rules:
// a document is parsed fast only when Qt's parser would read it to the same values.
//
// A view of a parsed document is valid as long as its ParsedJson.
class JsonView
{
public:
    JsonView(const QJsonValue& value); // NOLINT(google-explicit-constructor)
    explicit JsonView(const simdjson::dom::element& element);

    // Whether the value lies in a document of the fast parser.
    bool isParsed() const { return parsed_; }
    // The Qt value (only when not isParsed()).
    const QJsonValue& qtValue() const { return *value_; }
    // The parser's value (only when isParsed()).
    const simdjson::dom::element& element() const;

    bool isNull() const;
    bool isArray() const;
    bool isObject() const;
    bool isString() const;
    // "null", "a Boolean", "a number", "a string", "an array", "an object" (for error texts).
    QString typeName() const;

    // The value as Qt's JSON classes hold it (a copy for a parsed value).
    QJsonValue toQJsonValue() const;
    // A number as toQJsonValue().toDouble() reads it; none for any other value.
    std::optional<double> toDouble() const;
    // A string as toQJsonValue().toString() reads it; none for any other value.
    std::optional<QString> toText() const;

    // The number of elements of an array.
    qsizetype arraySize() const;
    // Calls visit with each element of an array and its index, until visit returns false.
    void forEachElement(const std::function<bool(qsizetype, const JsonView&)>& visit) const;
    // Calls visit with each member of an object (its UTF-8 key and value) in their order, a key
    // given twice as often as it is given, until visit returns false.
    void forEachMember(const std::function<bool(QByteArrayView, const JsonView&)>& visit) const;

    // Qt's type names, for a value held by Qt.
    static QString typeName(QJsonValue::Type type);

private:
    // Only a value of Qt's holds one: a parsed value is copied and dropped without calling Qt.
    std::optional<QJsonValue> value_;
    alignas(std::max_align_t) unsigned char element_[16] {};
    bool parsed_ = false;
};

// A JSON text parsed by the fast parser (simdjson), or refused by it. A text is taken only when
// Qt's parser would read it to the same values; any other text (ill-formed, or one of the few that
// Qt reads differently: unescaped control characters, lone surrogates, numbers beyond the fast
// parser's range, a number too small to hold, which Qt refuses) is refused, and the caller reads
// it with readWithQt(), which also words the failure.
//
// The parser reads a little past a text's end (kPadding bytes, whatever they hold). A QByteArray
// with that much spare capacity after its bytes is parsed where it lies; any other text is first
// copied into a buffer of the parser's, as large as the text. Whoever collects a long text (the
// transport a reply body) keeps that room with reserveWithPadding.
class ParsedJson
{
public:
    static constexpr qsizetype kPadding = 64;

    explicit ParsedJson(QByteArrayView utf8);
    explicit ParsedJson(const QByteArray& utf8);
    ~ParsedJson();

    // Qt's parser under the rule both parsers keep: QJsonDocument::fromJson, except that a raw
    // control character (U+0000 to U+001F) inside a string, which Qt's parser takes as it stands
    // and the fast parser refuses, is refused here too, as an illegal value at its offset.
    static QJsonDocument readWithQt(const QByteArray& utf8, QJsonParseError* error);

    ParsedJson(const ParsedJson&) = delete;
    ParsedJson& operator=(const ParsedJson&) = delete;

    bool ok() const { return ok_; }
    // The top-level value (only when ok()).
    JsonView root() const;

    // Makes room in text for `more` bytes appended to it and kPadding spare bytes after them,
    // growing its capacity by half again at least, as appending does.
    static void reserveWithPadding(QByteArray& text, qsizetype more);

private:
    void parse(QByteArrayView utf8, bool padded);

    struct Parser;
    std::unique_ptr<Parser> parser_;
    bool ok_ = false;
};
