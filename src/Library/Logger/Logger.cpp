#include "Library/Logger/Logger.h"

#include "Library/Logger/LoggerCore.h"
#include "Platform/Core/UserDefaults.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

namespace {

std::mutex coreMutex;
std::shared_ptr<LoggerCore> sharedCore;

// The shared logger, created on first use.
std::shared_ptr<LoggerCore> core()
{
    std::lock_guard lock(coreMutex);
    if (!sharedCore) {
        sharedCore = std::make_shared<LoggerCore>(Logger::Configuration {});
    }
    return sharedCore;
}

// The category setting lives in the configured store even before the logger exists.
std::mutex defaultsMutex;
UserDefaults* configuredDefaults = nullptr;

UserDefaults& settingsStore()
{
    std::lock_guard lock(defaultsMutex);
    return configuredDefaults ? *configuredDefaults : UserDefaults::standard();
}

// Set while this thread is inside the logger, so that Qt messages raised by the logging itself
// do not come back in.
thread_local bool insideLogger = false;

// An optional sign, then digits only; no overflow.
std::optional<int> parseDecimal(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("\\A[+-]?[0-9]+\\z"));
    if (!pattern.match(text).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

void write(Logger::Level level, Logger::LogType type, const std::function<QString()>& message, const char* file,
           int line, const char* function)
{
    if (level == Logger::Level::verbose || insideLogger) {
        return; // verbose entries reach no destination
    }
    if (!Logger::enabledLogTypes().contains(type)) {
        return;
    }
    struct Inside {
        Inside() { insideLogger = true; }
        ~Inside() { insideLogger = false; }
    } inside;
    core()->write(level, Logger::redacted(message()), file, line, function);
}

void qtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (insideLogger) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return;
    }
    Logger::Level level = Logger::Level::error;
    switch (type) {
    case QtDebugMsg: level = Logger::Level::debug; break;
    case QtInfoMsg: level = Logger::Level::info; break;
    case QtWarningMsg: level = Logger::Level::warning; break;
    case QtCriticalMsg:
    case QtFatalMsg: level = Logger::Level::error; break;
    }
    write(
        level, Logger::LogType::default_, [&message] { return message; }, context.file, context.line, context.function);
    if (type == QtFatalMsg) {
        Logger::flush();
    }
}

} // namespace

void Logger::log(const MessageBuilder& message, LogType type, Level level, std::source_location location)
{
    write(level, type, message, location.file_name(), int(location.line()), location.function_name());
}

void Logger::log(const QString& message, LogType type, Level level, std::source_location location)
{
    write(
        level, type, [&message] { return message; }, location.file_name(), int(location.line()),
        location.function_name());
}

void Logger::logDeferred(MessageBuilder message, LogType type, Level level, std::source_location location)
{
    write(level, type, message, location.file_name(), int(location.line()), location.function_name());
}

QList<Logger::LogType> Logger::enabledLogTypes()
{
    // Every log call asks this, so the parsed setting is kept until the store changes.
    struct Cache {
        std::mutex mutex;
        const UserDefaults* store = nullptr;
        quint64 generation = 0;
        QList<LogType> types;
    };
    static Cache cache;

    UserDefaults& store = settingsStore();
    const quint64 generation = store.generation();
    {
        std::lock_guard lock(cache.mutex);
        if (cache.store == &store && cache.generation == generation) {
            return cache.types;
        }
    }

    QList<LogType> result;
    const auto stored = store.stringArrayForKey(QString::fromLatin1(kSettingsKey));
    if (!stored) {
        result = allLogTypes();
    } else {
        for (const QString& text : *stored) {
            if (const auto value = parseDecimal(text)) {
                if (const auto type = logTypeFromRawValue(*value)) {
                    result.append(*type);
                }
            }
        }
    }
    std::lock_guard lock(cache.mutex);
    cache.store = &store;
    cache.generation = generation;
    cache.types = result;
    return result;
}

void Logger::saveEnabledLogTypes(const QList<LogType>& types)
{
    QStringList texts;
    for (LogType type : types) {
        texts.append(QString::number(rawValue(type)));
    }
    settingsStore().setStringArray(QString::fromLatin1(kSettingsKey), texts);
}

QString Logger::logFilePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty()) {
        return {};
    }
    QDir().mkpath(folder);
    return QDir(folder).filePath(QString::fromLatin1(kFileName));
}

void Logger::truncateLogFile()
{
    core()->truncateFile();
}

void Logger::flush()
{
    core()->flush();
}

std::optional<Logger::LogType> Logger::logTypeFromRawValue(int raw)
{
    if (raw < 0 || raw > 7) {
        return std::nullopt;
    }
    return static_cast<LogType>(raw);
}

QList<Logger::LogType> Logger::allLogTypes()
{
    QList<LogType> all;
    for (int raw = 0; raw <= 7; ++raw) {
        all.append(static_cast<LogType>(raw));
    }
    return all;
}

void Logger::installQtMessageHandler()
{
    qInstallMessageHandler(qtMessageHandler);
}

void Logger::configure(Configuration configuration)
{
    {
        std::lock_guard lock(defaultsMutex);
        configuredDefaults = configuration.defaults;
    }
    std::shared_ptr<LoggerCore> previous;
    {
        std::lock_guard lock(coreMutex);
        previous = sharedCore;
    }
    // What the previous logger still holds reaches its file before the new one opens it.
    if (previous) {
        previous->flush();
    }
    auto replacement = std::make_shared<LoggerCore>(std::move(configuration));
    {
        std::lock_guard lock(coreMutex);
        previous = std::exchange(sharedCore, std::move(replacement));
    }
    if (previous) {
        previous->flush();
    }
}

QString Logger::redacted(const QString& text, const QStringList& secrets)
{
    static const QString mask = QStringLiteral("<redacted>");
    static const QString credentialKey = QStringLiteral(
        "[\\w.-]{0,40}(?:token|password|passwd|secret|key|authorization|mail|phone|username|login)[\\w.-]{0,40}");
    // Bearer and basic credentials.
    static const QRegularExpression scheme(QStringLiteral("\\b(Bearer|Basic)\\s+[A-Za-z0-9._~+/=-]+"),
                                           QRegularExpression::CaseInsensitiveOption);
    // "key": "value" and "key": value in JSON text.
    static const QRegularExpression jsonQuoted(
        QStringLiteral("(\"%1\"\\s*:\\s*)\"(?:[^\"\\\\]|\\\\.)*\"").arg(credentialKey),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression jsonBare(
        QStringLiteral("(\"%1\"\\s*:\\s*)([^\\s,}\\]\"][^,}\\]]*)").arg(credentialKey),
        QRegularExpression::CaseInsensitiveOption);
    // key=value (forms, queries) up to the next "&", and key: value (headers, plain text) up to
    // the next blank; key texts such as the feed's public key may hold any punctuation.
    static const QRegularExpression formValue(QStringLiteral("\\b(%1)(=)(?!<redacted>)([^\\s&]+)").arg(credentialKey),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression colonValue(
        QStringLiteral("\\b(%1)(\\s*:\\s*)(?!<redacted>|\\\"<redacted>)(\\S+)").arg(credentialKey),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression email(
        QStringLiteral("[A-Z0-9a-z._%+-]{1,64}(?:@|%40)[A-Za-z0-9.-]{1,253}\\.[A-Za-z]{2,63}"),
        QRegularExpression::CaseInsensitiveOption);
    // International numbers: a plus (or its escapes) and at least seven digits, separators allowed.
    static const QRegularExpression phone(QStringLiteral("(?:\\+|%2B|\\b00)\\d[\\d\\s().-]{5,}\\d"),
                                          QRegularExpression::CaseInsensitiveOption);

    // Every pattern needs one of these texts (case aside); a line without them, such as a feed
    // message, is spared the pattern's pass over it.
    static constexpr std::string_view credentialWords[] = {
        "token", "password", "passwd", "secret", "key", "authorization", "mail", "phone", "username", "login"
    };
    static constexpr std::string_view schemeWords[] = { "bearer", "basic" };
    static constexpr std::string_view emailSigns[] = { "@", "%40" };
    static constexpr std::string_view phoneSigns[] = { "+", "%2b", "00" };
    // The words are in lower case, so one case-folded copy of the line serves every look-up.
    const auto mayHold = [](std::string_view folded, const auto& words) {
        return std::any_of(std::begin(words), std::end(words),
                           [folded](std::string_view word) { return folded.find(word) != std::string_view::npos; });
    };

    QString result = text;
    for (const QString& secret : secrets) {
        if (!secret.isEmpty()) {
            result.replace(secret, mask);
        }
    }
    // The line case-folded, with every character that does not fold to ASCII as one byte that no
    // word holds.
    std::string foldedText(std::size_t(result.size()), '\x80');
    for (qsizetype i = 0; i < result.size(); ++i) {
        char32_t c = result.at(i).unicode();
        if (c >= 0x80 && !QChar::isSurrogate(c)) {
            c = QChar::toCaseFolded(c);
        }
        if (c < 0x80) {
            foldedText[std::size_t(i)] = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : char(c);
        }
    }
    const std::string_view folded(foldedText);
    if (mayHold(folded, schemeWords)) {
        result.replace(scheme, QStringLiteral("\\1 ") + mask);
    }
    if (mayHold(folded, credentialWords)) {
        result.replace(jsonQuoted, QStringLiteral("\\1\"") + mask + QLatin1Char('"'));
        result.replace(jsonBare, QStringLiteral("\\1") + mask);
        result.replace(formValue, QStringLiteral("\\1\\2") + mask);
        result.replace(colonValue, QStringLiteral("\\1\\2") + mask);
    }
    if (mayHold(folded, emailSigns)) {
        result.replace(email, mask);
    }
    if (mayHold(folded, phoneSigns)) {
        result.replace(phone, mask);
    }
    return result;
}
