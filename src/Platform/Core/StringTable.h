#pragma once

#include <QHash>
#include <QString>

#include <optional>

// A table of user-visible texts shipped as a resource (":/strings/<name>.json", a JSON object of
// key -> text). The tables are "Localizable" (read through the generated accessors of L10n.h,
// each with its English default), "Contact" and "ErrorsLocalizationTable".
class StringTable
{
public:
    static constexpr const char* kLocalizable = "Localizable";
    static constexpr const char* kContact = "Contact";
    static constexpr const char* kErrors = "ErrorsLocalizationTable";

    // The table with this name, loaded once per process; safe from any thread. A table whose
    // resource is missing or unreadable is empty (with one warning), so every lookup falls back.
    static const StringTable& named(const QString& name);
    static const StringTable& localizable() { return named(QString::fromLatin1(kLocalizable)); }
    static const StringTable& contact() { return named(QString::fromLatin1(kContact)); }
    static const StringTable& errors() { return named(QString::fromLatin1(kErrors)); }

    // Reads a table file; nothing when it is missing, unreadable, not a JSON object, or holds a
    // value that is not a text.
    static std::optional<StringTable> fromFile(const QString& path);
    explicit StringTable(QHash<QString, QString> texts = {});

    std::optional<QString> text(const QString& key) const;

    // The table's text for the key. When the table has none: the default, or the key itself
    // when the default is empty (so "Contact" and "ErrorsLocalizationTable", looked up with an
    // empty default, show a missing key as the key).
    QString localized(const QString& key, const QString& defaultValue = {}) const;

    qsizetype size() const { return texts_.size(); }

private:
    QHash<QString, QString> texts_;
};
