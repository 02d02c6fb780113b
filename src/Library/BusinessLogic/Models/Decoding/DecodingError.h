#pragma once

#include <QString>

// Why a record (or a list of records) could not be read from JSON. This is the decoder's own
// error: the JSON mapper reports it to callers of the text path unchanged and turns it into the
// mapping error on the object path.
class DecodingError
{
public:
    enum class Kind {
        dataCorrupted, // ill-formed JSON, or a value outside what its field allows
        keyNotFound,   // a required key is missing
        valueNotFound, // a required key is null
        typeMismatch,  // a value of another JSON type, or a number that is no fitting integer
    };

    DecodingError(Kind kind, QString path, QString message);

    Kind kind() const { return kind_; }
    // Where the failure happened, e.g. "[2].PriceBid"; empty for the top-level value.
    const QString& path() const { return path_; }
    const QString& message() const { return message_; }

    // Adds an outer step (an array index or a key) in front of the path.
    void prependIndex(qsizetype index);
    void prependKey(const QString& key);

    // One line for logs: kind, path and message.
    QString description() const;

    friend bool operator==(const DecodingError&, const DecodingError&) = default;

private:
    Kind kind_;
    QString path_;
    QString message_;
};
