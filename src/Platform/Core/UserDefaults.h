#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

class QSettings;

// The user-defaults store: typed settings and flags, kept in a QSettings file under the XDG
// config folder that only this user can read (the file 0600, its folder 0700). Every value is
// stored with its type (as JSON text), so an empty list stays an empty list, a one-element list
// stays a list, and a text is never mistaken for a list.
// Safe to use from any thread.
class UserDefaults
{
public:
    // The application's store (created on first use).
    static UserDefaults& standard();

    // An isolated store in the given file (tests).
    explicit UserDefaults(const QString& filePath);
    ~UserDefaults();

    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    // The stored JSON value; Undefined when absent. A date reads as its seconds since 1970.
    QJsonValue value(const QString& key) const;
    bool contains(const QString& key) const;

    // A missing value, or one that is not a Bool, reads false.
    bool boolForKey(const QString& key) const;
    std::optional<QString> stringForKey(const QString& key) const;
    // nullopt when absent, or when the stored value is not an array of texts.
    std::optional<QStringList> stringArrayForKey(const QString& key) const;
    std::optional<QDateTime> dateForKey(const QString& key) const;
    // nullopt unless the stored value is a number (a fraction reads as its integer part).
    std::optional<qint64> integerForKey(const QString& key) const;

    void setValue(const QString& key, const QJsonValue& value);
    void setBool(const QString& key, bool value);
    void setString(const QString& key, const QString& value);
    void setStringArray(const QString& key, const QStringList& value);
    void setDate(const QString& key, const QDateTime& value);
    void setInteger(const QString& key, qint64 value);
    void remove(const QString& key);

    // Removes every key (tests).
    void clear();

    // Changes with every write, removal or clear made through this store, so that readers on hot
    // paths can keep what they derived from a value until it changes.
    quint64 generation() const { return generation_.load(); }

private:
    QJsonObject envelope(const QString& key) const;
    void write(const QString& key, const QString& encoded);

    mutable std::mutex mutex_;
    std::atomic<quint64> generation_ { 0 };
    std::unique_ptr<QSettings> settings_;
};
