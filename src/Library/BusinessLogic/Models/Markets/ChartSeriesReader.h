#pragma once

#include "ChartDataDomainModel.h"
#include "Library/BusinessLogic/Models/Decoding/DecodingError.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"

#include <QByteArray>

#include <optional>

// Reads a performance series from a reply body without the parsed tree of the whole body, which
// for a long series is several times the body's size (a million points: 30 MB of text, over
// 100 MB of tree). The fast parser's reader on demand keeps only the places of the body's
// structure and finds the points; runs of points are parsed and decoded a megabyte of text at a
// time, each point as ChartItemDomainModel, and the rest of the body (the series with an empty
// "Data") as ChartDataDomainModel, so every value is read by the same decoders as in the whole
// body.
//
// Only a body that reads so to the same series is taken: an object with one "Data", a list of
// objects whose members are not lists or objects, every part taken by ParsedJson and within the
// bound of what a reply may hold (JsonText), and every record decoding. Any other body, and one
// without ParsedJson::kPadding spare bytes after its end, gives none: it is read as every reply
// is (NativeJSONMapper::mapBody), which gives the same series or words the failure.
class ChartSeriesReader
{
public:
    ChartSeriesReader() = delete;

    static std::optional<ChartDataDomainModel> read(const QByteArray& body, const JSONDecoder& decoder);

    // Why a body cannot read as a series, told without reading it whole: it holds more than a
    // reply may (JsonText's bound), or its one "Data" list starts with a number, a text, a
    // Boolean or null, where the whole body's reading fails, and with the same error. None for
    // any other body (the fast parser must take it whole).
    static std::optional<DecodingError> refusal(const QByteArray& body, const JSONDecoder& decoder);

    // The text parsed at once: up to a megabyte of points' text, and one point more.
    static constexpr qsizetype kRunBytes = 1024 * 1024;
};
