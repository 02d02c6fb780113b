#include "Platform/Core/UserDefaults.h"

#include "Platform/Core/PrivateFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>

#include <cmath>

// Each entry is stored as the compact JSON text of a small envelope object:
//   {"json": <value>}          any JSON value (Bool, number, text, array, object, null)
//   {"date": <milliseconds>}   a point in time, milliseconds since 1970 (UTC)
// QSettings' INI format cannot tell an empty list from an absent key, nor a one-element list
// from a text; the envelope keeps the type exactly as it was written.
namespace {

const QString kJsonTag = QStringLiteral("json");
const QString kDateTag = QStringLiteral("date");

QString encode(const QString& tag, const QJsonValue& value)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject { { tag, value } }).toJson(QJsonDocument::Compact));
}

// The envelope of a stored entry; an empty object when absent or unreadable.
QJsonObject decode(const QVariant& stored)
{
    if (!stored.isValid()) {
        return {};
    }
    const QJsonDocument document = QJsonDocument::fromJson(stored.toString().toUtf8());
    return document.isObject() ? document.object() : QJsonObject {};
}

QString defaultStorePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/UserDefaults.ini");
}

} // namespace

namespace {
// One counter for every store of the process: a generation is never reused, not even by a store
// created where an earlier one was.
quint64 nextGeneration()
{
    static std::atomic<quint64> counter { 0 };
    return ++counter;
}
} // namespace

UserDefaults& UserDefaults::standard()
{
    static UserDefaults store(defaultStorePath());
    return store;
}

UserDefaults::UserDefaults(const QString& filePath)
{
    // Only this user may read the settings: the file is made 0600 (and its folder 0700) before
    // QSettings first writes it, and QSettings keeps the mode of the file it rewrites. A file left
    // more open by an earlier version is restricted here.
    PrivateFiles::createFile(filePath);
    settings_ = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
    generation_ = nextGeneration();
}

UserDefaults::~UserDefaults()
{
    std::lock_guard lock(mutex_);
    settings_->sync();
}

QJsonObject UserDefaults::envelope(const QString& key) const
{
    std::lock_guard lock(mutex_);
    return decode(settings_->value(key));
}

QJsonValue UserDefaults::value(const QString& key) const
{
    const QJsonObject envelope = this->envelope(key);
    if (envelope.contains(kJsonTag)) {
        return envelope.value(kJsonTag);
    }
    if (envelope.contains(kDateTag)) {
        // A date reads as its seconds since 1970 where a plain JSON value is asked for.
        return envelope.value(kDateTag).toDouble() / 1000.0;
    }
    return QJsonValue(QJsonValue::Undefined);
}

bool UserDefaults::contains(const QString& key) const
{
    return !envelope(key).isEmpty();
}

bool UserDefaults::boolForKey(const QString& key) const
{
    const QJsonValue stored = value(key);
    return stored.isBool() && stored.toBool();
}

std::optional<QString> UserDefaults::stringForKey(const QString& key) const
{
    const QJsonValue stored = value(key);
    if (!stored.isString()) {
        return std::nullopt;
    }
    return stored.toString();
}

std::optional<QStringList> UserDefaults::stringArrayForKey(const QString& key) const
{
    const QJsonValue stored = value(key);
    if (!stored.isArray()) {
        return std::nullopt;
    }
    QStringList texts;
    for (const QJsonValue& item : stored.toArray()) {
        if (!item.isString()) {
            return std::nullopt;
        }
        texts.append(item.toString());
    }
    return texts;
}

std::optional<QDateTime> UserDefaults::dateForKey(const QString& key) const
{
    const QJsonValue milliseconds = envelope(key).value(kDateTag);
    if (!milliseconds.isDouble()) {
        return std::nullopt;
    }
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(milliseconds.toDouble()), Qt::UTC);
}

std::optional<qint64> UserDefaults::integerForKey(const QString& key) const
{
    const QJsonValue stored = envelope(key).value(kJsonTag);
    if (!stored.isDouble()) {
        return std::nullopt;
    }
    const double number = stored.toDouble();
    if (!std::isfinite(number) || std::abs(number) >= 9.2e18) {
        return std::nullopt;
    }
    return static_cast<qint64>(number);
}

void UserDefaults::setValue(const QString& key, const QJsonValue& value)
{
    if (value.isUndefined()) {
        remove(key);
        return;
    }
    write(key, encode(kJsonTag, value));
}

void UserDefaults::setBool(const QString& key, bool value)
{
    setValue(key, QJsonValue(value));
}

void UserDefaults::setString(const QString& key, const QString& value)
{
    setValue(key, QJsonValue(value));
}

void UserDefaults::setStringArray(const QString& key, const QStringList& value)
{
    setValue(key, QJsonArray::fromStringList(value));
}

void UserDefaults::setDate(const QString& key, const QDateTime& value)
{
    if (!value.isValid()) {
        remove(key);
        return;
    }
    write(key, encode(kDateTag, static_cast<double>(value.toMSecsSinceEpoch())));
}

void UserDefaults::setInteger(const QString& key, qint64 value)
{
    setValue(key, QJsonValue(value));
}

void UserDefaults::remove(const QString& key)
{
    std::lock_guard lock(mutex_);
    settings_->remove(key);
    settings_->sync();
    generation_ = nextGeneration();
}

void UserDefaults::clear()
{
    std::lock_guard lock(mutex_);
    settings_->clear();
    settings_->sync();
    generation_ = nextGeneration();
}

void UserDefaults::write(const QString& key, const QString& encoded)
{
    std::lock_guard lock(mutex_);
    // Writing the file waits for the disk; a value that is already stored is left as it is.
    if (settings_->value(key).toString() == encoded) {
        return;
    }
    settings_->setValue(key, encoded);
    settings_->sync();
    generation_ = nextGeneration();
}
