#include "Application/PrivateRuntimeFolder.h"

#include "Platform/Core/PrivateFiles.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>

PrivateRuntimeFolder::PrivateRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        return;
    }
    QByteArray pattern = QFile::encodeName(
        QDir(QDir::tempPath())
            .filePath(QString::fromLatin1(PrivateFiles::kRuntimeFolderPrefix) + QStringLiteral("XXXXXX")));
    // mkdtemp makes the folder with mode 0700 under a name nobody else can have taken.
    if (::mkdtemp(pattern.data()) == nullptr) {
        qWarning("No private runtime folder could be made in the temporary folder (%s)", std::strerror(errno));
        return;
    }
    path_ = QFile::decodeName(pattern);
    qputenv("XDG_RUNTIME_DIR", pattern);
}

PrivateRuntimeFolder::~PrivateRuntimeFolder()
{
    if (path_.isEmpty()) {
        return;
    }
    QDir(path_).removeRecursively();
    qunsetenv("XDG_RUNTIME_DIR");
}
