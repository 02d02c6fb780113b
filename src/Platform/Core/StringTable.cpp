#include "Platform/Core/StringTable.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <memory>
#include <mutex>

const StringTable& StringTable::named(const QString& name)
{
    static std::mutex mutex;
    // Tables are never removed, so the references handed out stay valid for the process.
    static std::map<QString, std::unique_ptr<StringTable>> tables;

    std::lock_guard lock(mutex);
    auto found = tables.find(name);
    if (found == tables.end()) {
        const QString path = QStringLiteral(":/strings/%1.json").arg(name);
        std::optional<StringTable> loaded = fromFile(path);
        if (!loaded) {
            qWarning("String table \"%s\" could not be read from %s; every lookup uses its default",
                     qUtf8Printable(name), qUtf8Printable(path));
        }
        found = tables.emplace(name, std::make_unique<StringTable>(loaded ? std::move(*loaded) : StringTable())).first;
    }
    return *found->second;
}

std::optional<StringTable> StringTable::fromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject()) {
        return std::nullopt;
    }
    QHash<QString, QString> texts;
    const QJsonObject entries = document.object();
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (!entry.value().isString()) {
            return std::nullopt;
        }
        texts.insert(entry.key(), entry.value().toString());
    }
    return StringTable(std::move(texts));
}

StringTable::StringTable(QHash<QString, QString> texts)
    : texts_(std::move(texts))
{
}

std::optional<QString> StringTable::text(const QString& key) const
{
    const auto found = texts_.constFind(key);
    if (found == texts_.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

QString StringTable::localized(const QString& key, const QString& defaultValue) const
{
    if (const std::optional<QString> found = text(key)) {
        return *found;
    }
    return defaultValue.isEmpty() ? key : defaultValue;
}
