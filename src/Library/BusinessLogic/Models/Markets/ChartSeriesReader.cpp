#include "ChartSeriesReader.h"

#include "Library/BusinessLogic/Models/Decoding/JsonText.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"

#include <QJsonArray>

#include <simdjson.h>

#include <string_view>
#include <utility>
#include <vector>

namespace ondemand = simdjson::ondemand;

namespace {

// A point as the whole body's parser would meet it: an object of scalars (its depth in the whole
// body stays within every parser's limit), within the bound of a reply's objects.
bool isPlainPoint(const JsonView& point)
{
    if (!point.isObject()) {
        return false;
    }
    bool plain = true;
    qsizetype members = 0;
    point.forEachMember([&plain, &members](QByteArrayView, const JsonView& value) {
        plain = !value.isArray() && !value.isObject() && ++members <= JsonText::kMaxObjectMembers;
        return plain;
    });
    return plain;
}

// Parses and decodes the points of one run, the text from the first point's opening brace to the
// end of the last (the commas between them included), as a list.
bool readRun(std::string_view run, const JSONDecoder& decoder, std::vector<ChartItemDomainModel>& points)
{
    QByteArray list;
    ParsedJson::reserveWithPadding(list, qsizetype(run.size()) + 2);
    list += '[';
    list.append(run.data(), qsizetype(run.size()));
    list += ']';
    const ParsedJson parsed(list);
    if (!parsed.ok()) {
        return false;
    }
    bool read = true;
    parsed.root().forEachElement([&](qsizetype, const JsonView& element) {
        read = isPlainPoint(element);
        if (read) {
            Decoded<ChartItemDomainModel> point = ChartItemDomainModel::decode(element, decoder);
            read = bool(point);
            if (read) {
                points.push_back(std::move(point).value());
            }
        }
        return read;
    });
    return read;
}

// The points of the body's one top-level "Data" list, and where that list's brackets lie.
struct Points {
    std::vector<ChartItemDomainModel> points;
    const char* open = nullptr;
    const char* close = nullptr;
};

bool readPoints(const QByteArray& body, const JSONDecoder& decoder, Points& found)
{
    ondemand::parser parser;
    ondemand::document document;
    ondemand::object top;
    const simdjson::padded_string_view text(body.constData(), std::size_t(body.size()), std::size_t(body.capacity()));
    if (parser.iterate(text).get(document) != simdjson::SUCCESS
        || document.get_object().get(top) != simdjson::SUCCESS) {
        return false;
    }
    for (auto member : top) {
        ondemand::field field;
        std::string_view key;
        if (std::move(member).get(field) != simdjson::SUCCESS || field.unescaped_key().get(key) != simdjson::SUCCESS) {
            return false;
        }
        if (key != "Data") {
            continue;
        }
        ondemand::value value = field.value();
        const std::string_view opening = value.raw_json_token();
        ondemand::array list;
        std::size_t count = 0;
        if (found.open != nullptr || value.get_array().get(list) != simdjson::SUCCESS
            || list.count_elements().get(count) != simdjson::SUCCESS
            || count > std::size_t(JsonText::kMaxListElements)) {
            return false;
        }
        // The opening token runs from the bracket to the next structural character: the first
        // point's brace, or the closing bracket of an empty list.
        found.open = opening.data();
        found.close = opening.data() + opening.size();
        found.points.reserve(count);
        const char* run = nullptr;
        for (auto element : list) {
            ondemand::object object;
            std::string_view point;
            if (element.get_object().get(object) != simdjson::SUCCESS
                || object.raw_json().get(point) != simdjson::SUCCESS) {
                return false;
            }
            if (run == nullptr) {
                run = point.data();
            }
            // A point's text runs to the next structural character: a comma or the closing bracket.
            found.close = point.data() + point.size();
            if (found.close - run >= ChartSeriesReader::kRunBytes) {
                if (!readRun(std::string_view(run, std::size_t(found.close - run)), decoder, found.points)) {
                    return false;
                }
                run = nullptr;
            }
        }
        if (run != nullptr && !readRun(std::string_view(run, std::size_t(found.close - run)), decoder, found.points)) {
            return false;
        }
    }
    return found.open != nullptr && found.close < body.constEnd() && *found.close == ']';
}

} // namespace

std::optional<ChartDataDomainModel> ChartSeriesReader::read(const QByteArray& body, const JSONDecoder& decoder)
{
    if (body.capacity() - body.size() < ParsedJson::kPadding) {
        return std::nullopt;
    }
    Points found;
    {
        const JsonText::LongTextTurn turn(body.size());
        if (!readPoints(body, decoder, found)) {
            return std::nullopt;
        }
    }
    // The body with an empty list in place of the points: the series' other members, and the
    // body's structure around the list, read as in the whole body.
    QByteArray frame;
    const qsizetype head = found.open + 1 - body.constData();
    ParsedJson::reserveWithPadding(frame, head + (body.constEnd() - found.close));
    frame.append(body.constData(), head);
    frame.append(found.close, body.constEnd() - found.close);
    if (JsonText::walk(frame) != JsonText::Verdict::container) {
        return std::nullopt;
    }
    const ParsedJson parsed(frame);
    if (!parsed.ok() || !parsed.root().isObject()) {
        return std::nullopt;
    }
    Decoded<ChartDataDomainModel> series = ChartDataDomainModel::decode(parsed.root(), decoder);
    if (!series || !series.value().data.empty()) {
        return std::nullopt;
    }
    ChartDataDomainModel model = std::move(series).value();
    model.data = std::move(found.points);
    return model;
}

std::optional<DecodingError> ChartSeriesReader::refusal(const QByteArray& body, const JSONDecoder& decoder)
{
    if (!JsonText::withinBound(body)) {
        return DecodingError(DecodingError::Kind::dataCorrupted, QString(), JsonText::overBoundReason());
    }
    if (body.capacity() - body.size() < ParsedJson::kPadding) {
        return std::nullopt;
    }
    // The top object's members named "Data" (the whole body's reading takes the last of members
    // given twice), and the first element of the first, when it is no list or object.
    int named = 0;
    QByteArray first;
    {
        const JsonText::LongTextTurn turn(body.size());
        ondemand::parser parser;
        ondemand::document document;
        ondemand::object top;
        const simdjson::padded_string_view text(body.constData(), std::size_t(body.size()),
                                                std::size_t(body.capacity()));
        if (parser.iterate(text).get(document) != simdjson::SUCCESS
            || document.get_object().get(top) != simdjson::SUCCESS) {
            return std::nullopt;
        }
        for (auto member : top) {
            ondemand::field field;
            std::string_view key;
            if (std::move(member).get(field) != simdjson::SUCCESS
                || field.unescaped_key().get(key) != simdjson::SUCCESS) {
                return std::nullopt;
            }
            if (key != "Data" || ++named > 1) {
                continue;
            }
            ondemand::array list;
            if (field.value().get_array().get(list) != simdjson::SUCCESS) {
                return std::nullopt;
            }
            for (auto element : list) {
                ondemand::value value;
                ondemand::json_type type;
                if (element.get(value) != simdjson::SUCCESS || value.type().get(type) != simdjson::SUCCESS) {
                    return std::nullopt;
                }
                if (type != ondemand::json_type::array && type != ondemand::json_type::object) {
                    const std::string_view token = value.raw_json_token();
                    first = QByteArray(token.data(), qsizetype(token.size())).trimmed();
                }
                break;
            }
        }
    }
    // Only a body that the fast parser takes whole is read so.
    if (named != 1 || first.isEmpty() || JsonText::walk(body) != JsonText::Verdict::container) {
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonArray point = ParsedJson::readWithQt('[' + first + ']', &parseError).array();
    if (point.size() != 1) {
        return std::nullopt;
    }
    // The series reads its points first (ChartDataDomainModel) and a list stops at its first
    // failing element.
    Decoded<ChartItemDomainModel> decoded = ChartItemDomainModel::decode(JsonView(point.at(0)), decoder);
    if (decoded) {
        return std::nullopt;
    }
    const QString dataKey = QStringLiteral("Data");
    DecodingError error = std::move(decoded).error();
    error.prependIndex(0);
    error.prependKey(dataKey);
    return error;
}
