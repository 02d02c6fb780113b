/*
 * Checks which modes and contents PrivateFiles leaves on disk, and what it refuses. Each test
 * prepares a fresh temporary folder, makes its calls and looks at the result. Where modes are
 * compared, ScopedUmask fixes the umask first, because it masks the mode of whatever is created:
 * 0777 without 022 is 0755.
 */
#include "Platform/Core/PrivateFiles.h"

#include "support/FileModes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

// Everything here runs under the usual umask 022, which alone would give 0644 and 0755.

TEST(PrivateFiles, FoldersAreMadeAndRestrictedButNotTheirParents)
{
    ScopedUmask umask;
    QTemporaryDir root;
    // QTemporaryDir makes its folder 0700. Opened to 0755, it shows at the end whether
    // makeFolder() touched it.
    ASSERT_EQ(::chmod(QFile::encodeName(root.path()).constData(), 0755), 0);

    const QString made = root.filePath(QStringLiteral("org/app"));
    EXPECT_TRUE(PrivateFiles::makeFolder(made));
    // A parent that had to be created on the way is restricted too, unlike one that was already
    // there.
    EXPECT_EQ(fileMode(root.filePath(QStringLiteral("org"))), 0700);
    EXPECT_EQ(fileMode(made), 0700);

    const QString existing = root.filePath(QStringLiteral("earlier"));
    // Under the umask 022 this leaves "earlier" at 0755, which the check on it below relies on.
    ASSERT_TRUE(QDir().mkpath(existing + QStringLiteral("/app")));
    ASSERT_EQ(::chmod(QFile::encodeName(existing + QStringLiteral("/app")).constData(), 0755), 0);
    EXPECT_TRUE(PrivateFiles::makeFolder(existing + QStringLiteral("/app")));
    EXPECT_EQ(fileMode(existing + QStringLiteral("/app")), 0700);
    EXPECT_EQ(fileMode(existing), 0755) << "a folder above the one asked for is left as it is";
    EXPECT_EQ(fileMode(root.path()), 0755);
}

TEST(PrivateFiles, CreateFileLeavesAnOwnerOnlyFileWithItsContent)
{
    QTemporaryDir root;
    struct Case {
        const char* name;
        mode_t umask;
        int existingMode; // -1: no file yet
    };
    const std::vector<Case> cases {
        { "new", 022, -1 },
        { "new under a umask that takes the owner's rights", 0277, -1 },
        { "left open by an earlier version", 022, 0644 },
        { "read-only", 022, 0400 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Under 0277 a folder asked for as 0700 comes out as 0500 and a file asked for as 0600 as
        // 0400, so the modes have to be set after creation.
        ScopedUmask umask(c.umask);
        const QString folder = root.filePath(QString::fromLatin1(c.name));
        const QString path = folder + QStringLiteral("/app/settings.ini");
        // An existing file has to keep its bytes, even one that starts read-only; a new one has to
        // be empty.
        const QByteArray content = c.existingMode < 0 ? QByteArray() : QByteArray("[General]\nkey=1\n");
        if (c.existingMode >= 0) {
            ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/app")));
            ASSERT_TRUE(writeFileWithMode(path, content, c.existingMode));
        }

        EXPECT_TRUE(PrivateFiles::createFile(path));

        EXPECT_EQ(fileMode(path), 0600);
        EXPECT_EQ(fileMode(folder + QStringLiteral("/app")), 0700);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), content);
    }
}

TEST(PrivateFiles, CreateFileNeverOpensWhatIsNoRegularFile)
{
    QTemporaryDir root;
    const QString fifo = root.filePath(QStringLiteral("fifo"));
    // Nothing ever reads from this FIFO, so a blocking open would hang the test instead of failing
    // it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    // Opening a FIFO for writing would block until a reader comes.
    EXPECT_FALSE(PrivateFiles::createFile(fifo));
    EXPECT_FALSE(PrivateFiles::createFile(root.path()));
}
