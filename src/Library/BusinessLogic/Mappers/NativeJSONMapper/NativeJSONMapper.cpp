/*
 * Reads texts and reply bytes into JSON values, sorts reply bodies by form and turns failures into
 * the application's error type. What happens to a bare scalar depends on the way in: parseValue()
 * keeps it as a value, while the body functions give an empty list or none. bodyForm(),
 * replyBody() and refusedBody() answer related questions about a body at different cost, so a
 * change to what one accepts must be carried to the others. Apart from the constructor, the
 * functions use no mapper state.
 */
#include "NativeJSONMapper.h"

#include "Library/Logger/Logger.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringDecoder>

#include <algorithm>

namespace {

// The domain tells how to read the code beside it: a decoding error's kind, a fixed 0 for
// encoding, or the number of Qt's parse error.
const QString decodingErrorDomain = QStringLiteral("DecodingError");
const QString encodingErrorDomain = QStringLiteral("EncodingError");
const QString parserErrorDomain = QStringLiteral("JSONSerialization");

// Judges by the first byte that is not JSON whitespace, without checking the rest: " [1" answers
// true although the list is never closed, and blank input answers false.
bool startsLikeContainer(const QByteArray& bytes)
{
    for (const char c : bytes) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            continue;
        }
        return c == '{' || c == '[';
    }
    return false;
}

// Whether the bytes are one JSON value that is no object or list (a number, a text, null).
bool isBareValue(const QByteArray& bytes)
{
    // Without this test a whole object or list would pass below as the single element of the added
    // list.
    if (startsLikeContainer(bytes)) {
        return false;
    }
    QJsonParseError error;
    const QJsonDocument document = ParsedJson::readWithQt('[' + bytes + ']', &error);
    // A clean parse is not enough: "1,2" becomes [1,2] with two elements, and blank input becomes
    // an empty list.
    return error.error == QJsonParseError::NoError && document.array().size() == 1;
}

bool isBlank(const QByteArray& bytes)
{
    // all_of is true for an empty range, so an empty body counts as blank.
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// offsetShift takes off the bytes a caller put in front of the text: with one added bracket,
// offset 5 is reported as 4. The result is never below 0.
QString parseErrorText(const QJsonParseError& error, qsizetype offsetShift)
{
    return error.errorString() + QStringLiteral(" at offset ")
        + QString::number(qMax<qsizetype>(0, error.offset - offsetShift));
}

} // namespace

NativeJSONMapper::NativeJSONMapper(JSONDecoder decoder)
    : decoder_(decoder)
{
}

bool NativeJSONMapper::hasUtf8Form(const QString& text)
{
    // Only an unpaired surrogate has no UTF-8 form.
    const qsizetype size = text.size();
    for (qsizetype index = 0; index < size; ++index) {
        const QChar c = text.at(index);
        if (c.isHighSurrogate()) {
            // A high surrogate needs a low one directly after it. The pair is then stepped over
            // whole, so that its second half is not taken for an unpaired one in the next round.
            if (index + 1 >= size || !text.at(index + 1).isLowSurrogate()) {
                return false;
            }
            ++index;
        } else if (c.isLowSurrogate()) {
            return false;
        }
    }
    return true;
}

std::optional<QString> NativeJSONMapper::utf8Text(const QByteArray& bytes)
{
    // Stateless makes a sequence cut short at the end an error; otherwise the decoder would keep
    // it back for a further call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}

std::optional<DecodingError> NativeJSONMapper::unrepresentableText(const QJsonValue& json)
{
    bool representable = true;
    // A lambda cannot name itself, so it is passed to itself as the first argument in order to
    // recurse.
    const auto visit = [&representable](const auto& self, const QJsonValue& value) -> void {
        // Once a text has failed, later visits must not write the result again, or a good text
        // after a bad one would turn it back to true.
        if (!representable) {
            return;
        }
        if (value.isString()) {
            representable = hasUtf8Form(value.toString());
        } else if (value.isArray()) {
            const QJsonArray array = value.toArray();
            for (const QJsonValue& element : array) {
                self(self, element);
            }
        } else if (value.isObject()) {
            const QJsonObject object = value.toObject();
            for (auto it = object.begin(); it != object.end() && representable; ++it) {
                // A bad key stays recorded: the visit of its value returns at once and the loop
                // condition ends the walk.
                representable = hasUtf8Form(it.key());
                self(self, it.value());
            }
        }
    };
    visit(visit, json);
    if (representable) {
        return std::nullopt;
    }
    return DecodingError(DecodingError::Kind::dataCorrupted, QString(),
                         QStringLiteral("The given data contains text without a UTF-8 form (an unpaired surrogate)."));
}

Decoded<QJsonValue> NativeJSONMapper::parseValue(const QString& jsonString)
{
    const QByteArray bytes = jsonString.toUtf8();
    QJsonParseError error;
    if (startsLikeContainer(bytes)) {
        const QJsonDocument document = ParsedJson::readWithQt(bytes, &error);
        if (error.error == QJsonParseError::NoError) {
            return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
        }
        return DecodingError(DecodingError::Kind::dataCorrupted, QString(),
                             QStringLiteral("The given data was not valid JSON: ") + parseErrorText(error, 0));
    }
    // The document parser takes only an object or a list at the top; a bare value (a number, a
    // text, null) is read as the one element of a list around it.
    const QJsonDocument document = ParsedJson::readWithQt('[' + bytes + ']', &error);
    if (error.error == QJsonParseError::NoError && document.array().size() == 1) {
        return document.array().at(0);
    }
    // A parse without error gets here only when the added list does not hold exactly one element,
    // as for blank text or "1,2". Otherwise the offset is shifted by 1 for the added bracket.
    const QString reason = error.error == QJsonParseError::NoError ? QStringLiteral("not a single JSON value")
                                                                   : parseErrorText(error, 1);
    return DecodingError(DecodingError::Kind::dataCorrupted, QString(),
                         QStringLiteral("The given data was not valid JSON: ") + reason);
}

ErrorBuilder NativeJSONMapper::decoderError(const DecodingError& error)
{
    return ErrorBuilder::otherError(decodingErrorDomain, static_cast<int>(error.kind()), error.description());
}

ErrorBuilder NativeJSONMapper::encoderError(const QString& message)
{
    return ErrorBuilder::otherError(encodingErrorDomain, 0, message);
}

QString NativeJSONMapper::mappingLogLine(const QString& typeName, const QString& errorText)
{
    return QStringLiteral("Mapping to ") + typeName + QStringLiteral(" throw: ") + errorText;
}

// The caller gets only the mapping error; the decoder's description goes no further than the log.
ErrorBuilder NativeJSONMapper::mappingFailure(const QString& typeName, const DecodingError& error)
{
    Logger::log([&typeName, &error] { return mappingLogLine(typeName, error.description()); },
                Logger::LogType::default_, Logger::Level::error);
    return ErrorBuilder(K::ErrorsConstant::mappingError);
}

Mapped<QJsonObject> NativeJSONMapper::dictionary(const QString& jsonString)
{
    // This comes before toUtf8(), which would put a substitute in place of an unpaired surrogate
    // and let the changed text parse.
    if (!hasUtf8Form(jsonString)) {
        return ErrorBuilder(K::ErrorsConstant::mappingError);
    }
    QJsonParseError error;
    const QJsonDocument document = ParsedJson::readWithQt(jsonString.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        return ErrorBuilder::otherError(parserErrorDomain, static_cast<int>(error.error), parseErrorText(error, 0));
    }
    if (!document.isObject()) {
        return ErrorBuilder(K::ErrorsConstant::mappingError);
    }
    return document.object();
}

Decoded<QJsonValue> NativeJSONMapper::refusedBody(const QByteArray& body)
{
    QJsonParseError error;
    const QJsonDocument document = ParsedJson::readWithQt(body, &error);
    if (error.error == QJsonParseError::NoError) {
        return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    }
    // The parser's error alone does not separate these from broken JSON. "null" gives an empty
    // list, while a cut-off {"a": is neither blank nor bare and keeps its error.
    if (isBlank(body) || isBareValue(body)) {
        return QJsonValue(QJsonArray());
    }
    return DecodingError(DecodingError::Kind::dataCorrupted, QString(),
                         QStringLiteral("The given data was not valid JSON: ") + parseErrorText(error, 0));
}

// Takes the shape of a decoding error so that mapBody() can log and report it through
// mappingFailure() like a record that does not decode.
DecodingError NativeJSONMapper::overBound()
{
    return DecodingError(DecodingError::Kind::dataCorrupted, QString(), JsonText::overBoundReason());
}

NativeJSONMapper::BodyForm NativeJSONMapper::bodyForm(const QByteArray& body)
{
    switch (JsonText::walk(body)) {
    case JsonText::Verdict::container: return BodyForm::objectOrList;
    case JsonText::Verdict::scalar: return BodyForm::none;
    case JsonText::Verdict::overBound: return BodyForm::unreadable;
    case JsonText::Verdict::refused: break;
    }
    // As refusedBody() reads it.
    QJsonParseError error;
    // Only the error is of interest here; the parsed document is dropped.
    ParsedJson::readWithQt(body, &error);
    if (error.error == QJsonParseError::NoError) {
        return BodyForm::objectOrList;
    }
    return isBlank(body) || isBareValue(body) ? BodyForm::none : BodyForm::unreadable;
}

std::optional<QJsonValue> NativeJSONMapper::replyBody(const QByteArray& body)
{
    // The bound is checked before either parser runs, so an oversized body never becomes a tree.
    if (body.isEmpty() || !JsonText::withinBound(body)) {
        return std::nullopt;
    }
    const ParsedJson fast(body);
    // A body that the fast parser accepts is settled here: a scalar at its root gives none without
    // a second parse by Qt.
    if (fast.ok()) {
        const JsonView root = fast.root();
        if (root.isObject() || root.isArray()) {
            return root.toQJsonValue();
        }
        return std::nullopt;
    }
    QJsonParseError error;
    const QJsonDocument document = ParsedJson::readWithQt(body, &error);
    if (error.error != QJsonParseError::NoError) {
        return std::nullopt;
    }
    if (document.isObject()) {
        return QJsonValue(document.object());
    }
    if (document.isArray()) {
        return QJsonValue(document.array());
    }
    return std::nullopt;
}

std::optional<QJsonValue> NativeJSONMapper::plainScalarFirstElement(const QByteArray& body, const JsonText::Scan& scan)
{
    // The first element may be judged early only if the whole body is well formed. Otherwise a
    // body like [5, { would be reported as a bad element 0 instead of as broken JSON. The scan's
    // result is tested first, which spares other bodies the walk.
    if (!scan.firstScalarElement || JsonText::walk(body) != JsonText::Verdict::container) {
        return std::nullopt;
    }
    // The element is wrapped in a list because bodyValue() reads a bare scalar as an empty list.
    // If the wrapped text cannot be read, the size is 0 and the answer is none, so mapBody() goes
    // on to the full reading.
    const QJsonValue list = bodyValue('[' + scan.firstScalarElement->toByteArray() + ']');
    return list.toArray().size() == 1 ? std::optional<QJsonValue>(list.toArray().at(0)) : std::nullopt;
}

// The result does not tell an unreadable body from a real []; callers that need the difference use
// replyBody() or bodyForm().
QJsonValue NativeJSONMapper::bodyValue(const QByteArray& body)
{
    return replyBody(body).value_or(QJsonValue(QJsonArray()));
}
