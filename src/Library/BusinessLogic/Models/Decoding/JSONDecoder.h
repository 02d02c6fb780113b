#pragma once

// The settings a JSON mapper decodes records with. Its owner configures it before handing it
// to the mapper; the mapper sets nothing on it.
struct JSONDecoder {
    // How a date travels: a JSON number of seconds, fractions allowed, since a reference moment.
    enum class DateDecodingStrategy {
        secondsSince2001, // since 2001-01-01 00:00:00 UTC, the default of a new decoder
        secondsSince1970, // since 1970-01-01 00:00:00 UTC, the setting of the system's mappers
    };

    DateDecodingStrategy dateDecodingStrategy = DateDecodingStrategy::secondsSince2001;

    // A decoder with the system's setting: dates as seconds since 1970.
    static JSONDecoder secondsSince1970()
    {
        JSONDecoder decoder;
        decoder.dateDecodingStrategy = DateDecodingStrategy::secondsSince1970;
        return decoder;
    }

    // Seconds from 1970-01-01 to the reference moment of the date setting.
    double referenceSecondsSince1970() const
    {
        return dateDecodingStrategy == DateDecodingStrategy::secondsSince2001 ? 978307200.0 : 0.0;
    }
};
