#pragma once

#include "Decoded.h"
#include "DecodingError.h"
#include "JSONDecoder.h"
#include "JsonView.h"
#include "RecordReader.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

// The three forms in which records travel, decoded generically from any record type R that
// provides `static Decoded<R> decode(const JsonView&, const JSONDecoder&)` and
// `static constexpr const char* typeName`:
//   R                  single: a JSON object that decodes as the record
//   std::vector<R>     list: a JSON array whose every element decodes; one failing element fails
//                      the whole list; an empty array is an empty list
//   std::optional<R>   optional: JSON null gives none; any other value must decode as the record
template<typename T>
struct JsonForm {
    static Decoded<T> decode(const JsonView& json, const JSONDecoder& decoder) { return T::decode(json, decoder); }
    static QString typeName() { return QString::fromLatin1(T::typeName); }
};

template<typename T>
struct JsonForm<std::vector<T>> {
    static Decoded<std::vector<T>> decode(const JsonView& json, const JSONDecoder& decoder)
    {
        if (!json.isArray()) {
            return DecodingError(DecodingError::Kind::typeMismatch, QString(),
                                 QStringLiteral("expected an array, found ") + RecordReader::jsonTypeName(json));
        }
        std::vector<T> elements;
        elements.reserve(static_cast<size_t>(json.arraySize()));
        std::optional<DecodingError> failure;
        json.forEachElement([&](qsizetype index, const JsonView& element) {
            Decoded<T> decoded = JsonForm<T>::decode(element, decoder);
            if (!decoded) {
                failure = std::move(decoded).error();
                failure->prependIndex(index);
                return false;
            }
            elements.push_back(std::move(decoded).value());
            return true;
        });
        if (failure) {
            return std::move(*failure);
        }
        return elements;
    }

    static QString typeName() { return QStringLiteral("Array<") + JsonForm<T>::typeName() + QLatin1Char('>'); }
};

template<typename T>
struct JsonForm<std::optional<T>> {
    static Decoded<std::optional<T>> decode(const JsonView& json, const JSONDecoder& decoder)
    {
        if (json.isNull()) {
            return std::optional<T>();
        }
        Decoded<T> record = JsonForm<T>::decode(json, decoder);
        if (!record) {
            return std::move(record).error();
        }
        return std::optional<T>(std::move(record).value());
    }

    static QString typeName() { return QStringLiteral("Optional<") + JsonForm<T>::typeName() + QLatin1Char('>'); }
};
