/*
 * Reads a JSON object from a file and answers typed lookups on its entries. Loading is strict and
 * lookups are lenient: a file that cannot be used throws, while a missing or mistyped entry gives
 * an empty result. One shared instance sits behind a mutex together with its load count, so the
 * two are read and changed under the same lock.
 */
#include "Platform/Core/Bundle.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QtGlobal>

#include <mutex>

namespace {

const QString kBuiltInConfiguration = QStringLiteral(":/config/Info.json");

std::mutex mainMutex;
std::optional<Bundle> mainBundle;
quint64 mainLoads = 0;

Bundle loadMain()
{
    // A variable set to the empty text counts as unset, so the built-in file is read.
    const QString named = qEnvironmentVariable(Bundle::kConfigEnvironmentVariable);
    return Bundle::fromFile(named.isEmpty() ? kBuiltInConfiguration : named);
}

std::string describe(const QString& path)
{
    return QStringLiteral("configuration file \"%1\"").arg(path).toStdString();
}

} // namespace

const Bundle& Bundle::main()
{
    std::lock_guard lock(mainMutex);
    if (!mainBundle) {
        // If loading throws, the optional stays empty and the count unchanged, so the next call
        // tries again.
        mainBundle.emplace(loadMain());
        ++mainLoads;
    }
    return *mainBundle;
}

void Bundle::reloadMain()
{
    std::lock_guard lock(mainMutex);
    // The old bundle goes before the load, so after a load that throws, the next main() loads
    // afresh instead of returning the old entries.
    mainBundle.reset();
    mainBundle.emplace(loadMain());
    ++mainLoads;
}

quint64 Bundle::mainLoadCount()
{
    std::lock_guard lock(mainMutex);
    return mainLoads;
}

Bundle Bundle::fromFile(const QString& path)
{
    QFile file(path);
    if (!file.exists()) {
        throw LoadError("The " + describe(path) + " does not exist");
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw LoadError("The " + describe(path) + " cannot be read: " + file.errorString().toStdString());
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        throw LoadError("The " + describe(path) + " is not valid JSON: " + parseError.errorString().toStdString()
                        + " at offset " + std::to_string(parseError.offset));
    }
    // Valid JSON can still be an array at the top, such as [1], which has no keys to look up.
    if (!document.isObject()) {
        throw LoadError("The " + describe(path) + " does not hold a JSON object");
    }
    return Bundle(document.object());
}

Bundle::Bundle(QJsonObject entries)
    : entries_(std::move(entries))
{
}

QString Bundle::string(const QString& key) const
{
    if (const std::optional<QString> text = optionalString(key)) {
        return *text;
    }
    // An entry present as an empty text has already returned above without a warning; a number or
    // a null gets here as "not a text".
    qWarning("Configuration entry \"%s\" is %s; using the empty text", qUtf8Printable(key),
             entries_.contains(key) ? "not a text" : "missing");
    return {};
}

std::optional<QString> Bundle::optionalString(const QString& key) const
{
    const QJsonValue value = entries_.value(key);
    if (!value.isString()) {
        return std::nullopt;
    }
    return value.toString();
}

QStringList Bundle::stringArray(const QString& key) const
{
    const QJsonValue value = entries_.value(key);
    if (value.isUndefined()) {
        return {};
    }
    if (!value.isArray()) {
        qWarning("Configuration entry \"%s\" is not a list; using the empty list", qUtf8Printable(key));
        return {};
    }
    QStringList texts;
    const QJsonArray array = value.toArray();
    for (const QJsonValue& element : array) {
        if (element.isString()) {
            texts.append(element.toString());
        }
    }
    // ["a", 1, "b"] gives two texts from three elements, so the sizes differ, and one warning
    // covers all that were left out.
    if (texts.size() != array.size()) {
        qWarning("Configuration entry \"%s\" holds elements that are not texts; they are left out",
                 qUtf8Printable(key));
    }
    return texts;
}
