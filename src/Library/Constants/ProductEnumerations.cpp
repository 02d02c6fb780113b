/*
 * Supplies the texts of the shared product enumerations. Category titles are for display and go
 * through the string table, with an English default beside each key. Strike types instead use
 * fixed, untranslated words, and the two conversions mirror each other: put becomes "Put", which
 * reads back as put. A change to either word has to be made in both functions.
 */
#include "Library/Constants/ProductEnumerations.h"

#include "Platform/Core/StringTable.h"

namespace K {

QString title(CategoryType type)
{
    const StringTable& table = StringTable::localizable();
    switch (type) {
    case CategoryType::warrants:
        return table.localized(QStringLiteral("filter.category.warrants.title"), QStringLiteral("Warrants"));
    case CategoryType::knockOut:
        return table.localized(QStringLiteral("filter.category.knockOut.title"), QStringLiteral("Knock-out warrants"));
    case CategoryType::range:
        return table.localized(QStringLiteral("filter.category.range.title"), QStringLiteral("Range warrants"));
    }
    return {};
}

QString shortTitle(CategoryType type)
{
    const StringTable& table = StringTable::localizable();
    // The short titles have their own keys, so a translation can shorten them independently of the
    // long ones.
    switch (type) {
    case CategoryType::warrants:
        return table.localized(QStringLiteral("filter.category.warrants.short.title"), QStringLiteral("Warrants"));
    case CategoryType::knockOut:
        return table.localized(QStringLiteral("filter.category.knockOut.short.title"), QStringLiteral("Knock-out"));
    case CategoryType::range:
        return table.localized(QStringLiteral("filter.category.range.short.title"), QStringLiteral("Range"));
    }
    return {};
}

QString rawValue(StrikeType type)
{
    // Everything other than put is written as "Call".
    return type == StrikeType::put ? QStringLiteral("Put") : QStringLiteral("Call");
}

std::optional<StrikeType> strikeTypeFromRawValue(const QString& raw)
{
    if (raw == QLatin1String("Put")) {
        return StrikeType::put;
    }
    if (raw == QLatin1String("Call")) {
        return StrikeType::call;
    }
    // "put", "CALL" and the empty text all end here, so a caller can tell an unknown side from a
    // real one.
    return std::nullopt;
}

} // namespace K
