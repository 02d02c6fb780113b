#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <stdexcept>

// The application's bundle configuration: a JSON resource compiled into the application with
// "serverBaseURL", "socketsEndpoint", "CFBundleShortVersionString" and "extraCACertificateFiles"
// (empty in production; the local service's throw-away CA in the demo). The environment variable
// named by kConfigEnvironmentVariable may name another JSON file to read instead (tests, the
// local service).
class Bundle
{
public:
    static constexpr const char* kConfigEnvironmentVariable = "PBM_CONFIG_FILE";

    class LoadError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    // The main bundle, loaded on first use. Throws LoadError when the file named by the
    // environment variable is missing, unreadable or not a JSON object.
    static const Bundle& main();
    // Reloads the main bundle (tests).
    static void reloadMain();
    // How many times the main bundle has been loaded. A value read from it once and kept is
    // stale when this has changed since: the application loads it once, a test may reload it.
    static quint64 mainLoadCount();

    // Loads a configuration file; throws LoadError naming the file on failure.
    static Bundle fromFile(const QString& path);
    explicit Bundle(QJsonObject entries);

    // The entry's text; the empty text (with one warning in the log) when it is missing or not a
    // text.
    QString string(const QString& key) const;
    // The entry's text, or nothing when it is missing or not a text (no warning).
    std::optional<QString> optionalString(const QString& key) const;
    // The entry's texts, in order: the empty list when it is missing (no warning); the empty list,
    // with one warning, when it is not a list; elements that are not texts are left out, with one
    // warning.
    QStringList stringArray(const QString& key) const;

private:
    QJsonObject entries_;
};
