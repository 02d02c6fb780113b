#pragma once

#include <QColor>
#include <QString>

#include <optional>

// A precious metal as read from a pair's name, with the name shown for it and the two colours of
// its dot.
enum class MetalType { gold, silver, platinum, palladium };

struct MetalColors {
    QColor fill;
    QColor border;
};

// The metal of a pair name: its first part before a "/" (empty parts skipped), compared exactly
// with "XAU", "XAG", "XPT" and "XPD". Anything else is no metal.
std::optional<MetalType> metalTypeFromPairName(const QString& pairName);

// GOLD, SILVER, PLATINUM or PALLADIUM.
QString name(MetalType type);

// The dot's fill and border.
MetalColors colors(MetalType type);
