/*
 * Checks how the configuration is loaded from JSON and how its entries are read. Bundle::main() is
 * shared by the whole process and follows the environment variable when reloadMain() is called, so
 * a test that changes the variable declares a MainBundleGuard first and reloads after the change.
 * Tests that build their own Bundle or call fromFile() need no guard. A bad entry shows as an
 * empty value with a warning, which a WarningCollector catches, while an unusable file shows as an
 * exception.
 */
#include "Platform/Core/Bundle.h"

#include "TemporaryFiles.h"
#include "support/WarningCollector.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <vector>

namespace {

// Restores the environment variable and the main bundle after a test that changes them.
class MainBundleGuard
{
public:
    ~MainBundleGuard()
    {
        // The variable has to go before the reload: otherwise the reload would look for the test's
        // file again, and where that file is missing the exception would leave a destructor and
        // end the process.
        qunsetenv(Bundle::kConfigEnvironmentVariable);
        Bundle::reloadMain();
    }
};

} // namespace

TEST(Bundle, BuiltInConfigurationHasItsEntries)
{
    MainBundleGuard guard;
    qunsetenv(Bundle::kConfigEnvironmentVariable);
    Bundle::reloadMain();
    const Bundle& bundle = Bundle::main();
    EXPECT_TRUE(bundle.string(QStringLiteral("serverBaseURL")).endsWith(QLatin1Char('/')));
    EXPECT_TRUE(bundle.string(QStringLiteral("serverBaseURL")).startsWith(QStringLiteral("https://127.0.0.1:")));
    EXPECT_TRUE(bundle.string(QStringLiteral("socketsEndpoint")).startsWith(QStringLiteral("tcp://127.0.0.1:")));
    EXPECT_EQ(bundle.string(QStringLiteral("CFBundleShortVersionString")), QStringLiteral("1.0.0"));
    // A production configuration trusts the system's authorities only.
    WarningCollector collector;
    EXPECT_EQ(bundle.stringArray(QStringLiteral("extraCACertificateFiles")), QStringList());
    EXPECT_TRUE(collector.warnings().isEmpty());
}

TEST(Bundle, EnvironmentVariableNamesAnotherFile)
{
    MainBundleGuard guard;
    // Destroyed before the guard, so the file is already gone when the guard reloads; that works
    // because the guard drops the variable first.
    QTemporaryDir folder;
    const QString path = writeTemporaryFile(
        folder, QStringLiteral("config.json"),
        R"({"serverBaseURL": "http://127.0.0.1:4321/", "socketsEndpoint": "tcp://127.0.0.1:9"})");
    qputenv(Bundle::kConfigEnvironmentVariable, path.toUtf8());
    Bundle::reloadMain();
    EXPECT_EQ(Bundle::main().string(QStringLiteral("serverBaseURL")), QStringLiteral("http://127.0.0.1:4321/"));
    // The named file replaces the built-in configuration instead of being laid over it, so an
    // entry it leaves out is absent.
    EXPECT_FALSE(Bundle::main().optionalString(QStringLiteral("CFBundleShortVersionString")).has_value());
}

TEST(Bundle, MissingOrNonTextEntryReadsEmptyWithOneWarning)
{
    const Bundle bundle(QJsonObject { { QStringLiteral("socketsEndpoint"), 5556 },
                                      { QStringLiteral("serverBaseURL"), QJsonValue::Null },
                                      { QStringLiteral("CFBundleShortVersionString"), QStringLiteral("") } });
    for (const QString& key :
         { QStringLiteral("socketsEndpoint"), QStringLiteral("serverBaseURL"), QStringLiteral("absentEntry") }) {
        SCOPED_TRACE(key.toStdString());
        // Spans both reads of one key, which together must give a single warning.
        WarningCollector collector;
        EXPECT_EQ(bundle.string(key), QString());
        EXPECT_FALSE(bundle.optionalString(key).has_value());
        ASSERT_EQ(collector.warnings().size(), 1);
        EXPECT_TRUE(collector.warnings().first().contains(key));
    }
    WarningCollector collector;
    // An optional without a value would not equal QString(), so this also shows that the entry
    // counts as present.
    EXPECT_EQ(bundle.optionalString(QStringLiteral("CFBundleShortVersionString")), QString());
    EXPECT_EQ(bundle.string(QStringLiteral("CFBundleShortVersionString")), QString());
    EXPECT_TRUE(collector.warnings().isEmpty()) << "an empty text is a text";
}

TEST(Bundle, TextListKeepsItsTextsAndWarnsOfTheRest)
{
    const Bundle bundle(QJsonObject {
        { QStringLiteral("texts"), QJsonArray { QStringLiteral("/a.pem"), QStringLiteral("b.pem") } },
        { QStringLiteral("mixed"), QJsonArray { QStringLiteral("/a.pem"), 7, QJsonValue::Null } },
        { QStringLiteral("text"), QStringLiteral("/a.pem") },
        { QStringLiteral("empty"), QJsonArray {} },
    });
    struct Case {
        const char* key;
        QStringList texts;
        bool warns;
    };
    // The number and the null in "mixed" give one warning between them, not one each. A lone text
    // is not taken as a list of one, and an absent list is silent, unlike an absent text.
    const std::vector<Case> cases {
        { "texts", { QStringLiteral("/a.pem"), QStringLiteral("b.pem") }, false },
        { "mixed", { QStringLiteral("/a.pem") }, true },
        { "text", {}, true },
        { "empty", {}, false },
        { "absent", {}, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        WarningCollector collector;
        EXPECT_EQ(bundle.stringArray(QString::fromLatin1(c.key)), c.texts);
        ASSERT_EQ(collector.warnings().size(), c.warns ? 1 : 0);
        if (c.warns) {
            EXPECT_TRUE(collector.warnings().first().contains(QString::fromLatin1(c.key)));
        }
    }
}

TEST(Bundle, UnusableFileIsAnErrorNamingIt)
{
    QTemporaryDir folder;
    struct Case {
        const char* name;
        QString path;
    };
    const std::vector<Case> cases {
        { "missing", folder.filePath(QStringLiteral("absent.json")) },
        { "not JSON", writeTemporaryFile(folder, QStringLiteral("broken.json"), "{ \"serverBaseURL\": ") },
        { "not an object", writeTemporaryFile(folder, QStringLiteral("array.json"), "[\"serverBaseURL\"]") },
        { "a folder", folder.path() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ADD_FAILURE records a failure without leaving the loop, so a path that loads by mistake
        // does not keep the later ones from being tried.
        try {
            Bundle::fromFile(c.path);
            ADD_FAILURE() << "no error";
        } catch (const Bundle::LoadError& error) {
            EXPECT_NE(std::string(error.what()).find(c.path.toStdString()), std::string::npos) << error.what();
        }
    }
}

TEST(Bundle, MainThrowsWhenTheNamedFileIsMissing)
{
    MainBundleGuard guard;
    QTemporaryDir folder;
    qputenv(Bundle::kConfigEnvironmentVariable, folder.filePath(QStringLiteral("nothing.json")).toUtf8());
    EXPECT_THROW(Bundle::reloadMain(), Bundle::LoadError);
    // After a failed reload main() throws too, rather than handing out a bundle loaded earlier.
    EXPECT_THROW(Bundle::main(), Bundle::LoadError);
}
