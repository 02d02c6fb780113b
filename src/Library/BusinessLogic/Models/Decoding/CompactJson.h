#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

// A JSON text read as the reply's parsers read it (ParsedJson, or Qt's parser through
// ParsedJson::readWithQt) and written as Qt's compact writer writes the parsed value, straight
// from the text: no parsed tree, memory after the depth of the text's nesting and the members of
// the objects being written, not after its length.
//
// The written text is QJsonDocument::toJson(Compact) of the parsed object or list: no blanks,
// members of an object ordered by their keys (UTF-16 code units) with a key given twice written
// once with its last value, strings escaped as Qt writes them, and numbers as the parser that
// takes the text keeps them (a whole number as an integer, any other in the shortest form).
class CompactJson
{
public:
    CompactJson() = delete;

    // Whether the text parses with an object or a list at the top under the reply's rules: Qt's
    // parser, without raw control characters inside strings (NativeJSONMapper::replyBody).
    static bool isObjectOrList(QByteArrayView text);
    // Whether isObjectOrList() takes the text and the fast parser (ParsedJson) takes it too: it
    // holds no form that only Qt's parser reads (an escape of another character, a lone
    // surrogate, a number outside JSON's grammar or 64 bits, a byte order mark).
    static bool isPlainObjectOrList(QByteArrayView text);

    // A glance at the shape of a text, without reading it whole and without checking it (callers
    // check it with isObjectOrList() before they rely on what they find):
    // The text of the first element of the list at the text's top; none for an empty list, a
    // text that is no list, or one that ends before the element does.
    static std::optional<QByteArrayView> firstElement(QByteArrayView list);
    // Calls visit with the key and the value's text of each member of the object at the text's
    // top, in their order, until visit returns false or the text stops being well-formed there.
    static void forEachTopMember(QByteArrayView text, const std::function<bool(const QString&, QByteArrayView)>& visit);

    struct Start {
        QByteArray utf8;       // the written text's start, whole characters
        qint64 bytesAfter = 0; // how many bytes of the written text follow it
    };
    // The start of the written text, as much as maxUnits UTF-16 units hold (no character split:
    // an entry's message is cut by its UTF-16 units, see LogWorker::entryText), and the count of
    // the rest; none for a text that isObjectOrList() refuses.
    static std::optional<Start> write(QByteArrayView text, qint64 maxUnits);
};
