/*
 * Checks text lookup at two levels: the run-time string tables, and the CMake script that turns a
 * JSON table into a C++ header of accessor functions. The table tests read the shipped tables, a
 * small one built in place and files written to a temporary folder. The generator tests run cmake
 * as a child process on a table of their own, then look at its exit code and at the text of the
 * header it leaves, without compiling that header.
 */
#include "Platform/Core/StringTable.h"

#include "L10n.h"

#include "TemporaryFiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <vector>

TEST(StringTable, GeneratedAccessorsReadTheLocalizableTable)
{
    EXPECT_EQ(L10n::tabBarEquitiesTitle(), QStringLiteral("Equities & Funds"));
    EXPECT_EQ(L10n::tabBarMostActiveTitle(), QStringLiteral("Most active"));
    EXPECT_EQ(L10n::delete_(), QStringLiteral("Delete"));
    EXPECT_EQ(L10n::errorNoInternetButtonStayOffline(), QStringLiteral("Stay offline"));
    // A raw key lookup next to the generated calls, so both routes into the table are covered.
    EXPECT_EQ(StringTable::localizable().text(QStringLiteral("tab.bar.other.title")), QStringLiteral("More"));
}

TEST(StringTable, MissingTextsFallBackToTheDefaultOrTheKey)
{
    // QString() is a null string, yet its entry counts as present: the lookup goes by the key, not
    // by whether there is text under it.
    const StringTable table(
        { { QStringLiteral("present"), QStringLiteral("Text") }, { QStringLiteral("empty"), QString() } });
    struct Case {
        const char* key;
        const char* defaultValue;
        const char* expected;
    };
    // The order of preference is the stored text, then a non-empty default, then the key:
    // "missing" gives "Default" with that default and "missing" with an empty one.
    const std::vector<Case> cases {
        { "present", "Default", "Text" },    { "present", "", "Text" },
        { "empty", "Default", "" }, // an empty translation is a translation
        { "missing", "Default", "Default" }, { "missing", "", "missing" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table.localized(QString::fromUtf8(c.key), QString::fromUtf8(c.defaultValue)).toStdString(),
                  c.expected)
            << c.key << " with default \"" << c.defaultValue << "\"";
    }
}

TEST(StringTable, ShippedTablesAreLoadedAndMissingKeysShowAsKeys)
{
    EXPECT_GT(StringTable::contact().size(), 0);
    EXPECT_TRUE(StringTable::contact().text(QStringLiteral("contact.item.1.header")).has_value());
    EXPECT_EQ(StringTable::contact().localized(QStringLiteral("contact.item.7")), QStringLiteral("contact.item.7"));
    EXPECT_EQ(StringTable::errors().localized(QStringLiteral("error.description.code.999")),
              QStringLiteral("error.description.code.999"));
    // Addresses are compared: a lookup by name must give the very object the accessor gives, not a
    // second copy.
    EXPECT_EQ(&StringTable::named(QStringLiteral("Contact")), &StringTable::contact());

    // An unknown name still yields a usable table without entries, so its lookups fall through to
    // the default.
    const StringTable& unknown = StringTable::named(QStringLiteral("NoSuchTable"));
    EXPECT_EQ(unknown.size(), 0);
    EXPECT_EQ(unknown.localized(QStringLiteral("k"), QStringLiteral("Default")), QStringLiteral("Default"));
}

TEST(StringTable, UnusableFilesAreRefused)
{
    QTemporaryDir folder;
    EXPECT_FALSE(StringTable::fromFile(folder.filePath(QStringLiteral("absent.json"))).has_value());
    // Valid JSON is not enough: a top-level array is refused, and so is an object whose value is a
    // number.
    EXPECT_FALSE(StringTable::fromFile(writeTemporaryFile(folder, QStringLiteral("list.json"), "[\"a\"]")).has_value());
    EXPECT_FALSE(
        StringTable::fromFile(writeTemporaryFile(folder, QStringLiteral("number.json"), R"({"a": 1})")).has_value());
    const auto good = StringTable::fromFile(writeTemporaryFile(folder, QStringLiteral("good.json"), R"({"a": "b"})"));
    // Stops the test here on failure, since the next line dereferences the optional.
    ASSERT_TRUE(good.has_value());
    EXPECT_EQ(good->text(QStringLiteral("a")), QStringLiteral("b"));
}

// The build-time generator, run on small tables.
namespace {

struct Generated {
    // Stays -1 when cmake cannot be started or does not finish in time, which no successful run
    // returns.
    int exitCode = -1;
    QString header;
    QString output;
};

Generated generate(const QTemporaryDir& folder, const QByteArray& table)
{
    const QString input = writeTemporaryFile(folder, QStringLiteral("Table.json"), table);
    const QString output = folder.filePath(QStringLiteral("Table.h"));
    // One folder may serve several runs, so an earlier header must go or it could pass for this
    // run's output.
    QFile::remove(output);
    QProcess cmake;
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    // The -D definitions stand before -P because cmake's script mode sees just the variables
    // defined ahead of it. The arguments go as a list without a shell, so paths with spaces need
    // no quoting.
    cmake.start(QStringLiteral("cmake"),
                { QStringLiteral("-DINPUT=") + input, QStringLiteral("-DOUTPUT=") + output,
                  QStringLiteral("-DTABLE=Table"), QStringLiteral("-DNAMESPACE=Texts"), QStringLiteral("-P"),
                  QStringLiteral(PROJECT_SOURCE_DIR "/cmake/GenerateStringAccessors.cmake") });
    Generated result;
    if (!cmake.waitForFinished(60000)) {
        return result;
    }
    result.exitCode = cmake.exitCode();
    result.output = QString::fromUtf8(cmake.readAll());
    // If no header was written, open fails and the header text stays empty, which the refusal test
    // relies on.
    QFile header(output);
    if (header.open(QIODevice::ReadOnly)) {
        result.header = QString::fromUtf8(header.readAll());
    }
    return result;
}

} // namespace

TEST(StringAccessorGenerator, NamesAndEscapesEachKey)
{
    QTemporaryDir folder;
    const Generated generated = generate(folder, R"({
        "tab.bar.mostActive.title": "Say \"hi\"\\n and C:\\path",
        "new": "New",
        "2fa.code": "Code",
        "line": "first\nsecond; third"
    })");
    ASSERT_EQ(generated.exitCode, 0) << generated.output.toStdString();
    const QString& header = generated.header;
    EXPECT_TRUE(header.contains(QStringLiteral("namespace Texts {")));
    EXPECT_TRUE(header.contains(QStringLiteral("inline QString tabBarMostActiveTitle()")));
    EXPECT_TRUE(header.contains(QStringLiteral("inline QString new_()"))) << "a C++ keyword needs another name";
    // An identifier cannot begin with a digit, so "2fa.code" gets a prefix.
    EXPECT_TRUE(header.contains(QStringLiteral("inline QString text2faCode()")));
    // In the JSON, \\n is a backslash followed by an n, so the generated literal must escape that
    // backslash again and not turn the pair into a line break.
    EXPECT_TRUE(header.contains(QStringLiteral(R"(QStringLiteral("Say \"hi\"\\n and C:\\path"))")))
        << header.toStdString();
    // Here \n is a real line break, which an ordinary literal must spell as an escape. The
    // semicolon separates list items in CMake and has to come through unchanged.
    EXPECT_TRUE(header.contains(QStringLiteral(R"(QStringLiteral("first\nsecond; third"))"))) << header.toStdString();
}

TEST(StringAccessorGenerator, RefusesTablesItCannotNameOrRead)
{
    QTemporaryDir folder;
    struct Case {
        const char* name;
        QByteArray table;
    };
    // "a.b" and "a_b" would end up as the same function, and "..." leaves nothing to build a name
    // from.
    const std::vector<Case> cases {
        { "two keys, one name", R"({"a.b": "x", "a_b": "y"})" },
        { "not a text", R"({"a": 1})" },
        { "not an object", R"(["a"])" },
        { "no letters", R"({"...": "x"})" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Generated generated = generate(folder, c.table);
        EXPECT_NE(generated.exitCode, 0);
        EXPECT_TRUE(generated.header.isEmpty());
    }
}
