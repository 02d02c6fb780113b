#include "Platform/Core/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>
#include <vector>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kFolderMode = S_IRWXU;
constexpr mode_t kFileMode = S_IRUSR | S_IWUSR;

} // namespace

bool PrivateFiles::makeFolder(const QString& path)
{
    if (path.isEmpty()) {
        return false;
    }
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // Walk down from the root, creating what is missing with the owner-only mode (mkdir applies
    // the umask, which can only take rights away).
    const QStringList parts = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current;
    for (const QString& part : parts) {
        current += QLatin1Char('/') + part;
        const QByteArray native = QFile::encodeName(current);
        if (::mkdir(native.constData(), kFolderMode) != 0 && errno != EEXIST) {
            return false;
        }
    }
    const QByteArray native = QFile::encodeName(absolute);
    struct stat status {
    };
    if (::stat(native.constData(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        return false;
    }
    if ((status.st_mode & 07777) != kFolderMode && status.st_uid == ::geteuid()) {
        ::chmod(native.constData(), kFolderMode);
    }
    return true;
}

bool PrivateFiles::restrictFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status {
    };
    // Regular files and the runtime's local sockets.
    if (::stat(native.constData(), &status) != 0 || !(S_ISREG(status.st_mode) || S_ISSOCK(status.st_mode))) {
        return false;
    }
    if ((status.st_mode & 07777) == kFileMode) {
        return true;
    }
    return ::chmod(native.constData(), kFileMode) == 0;
}

bool PrivateFiles::prepareFile(const QString& filePath)
{
    if (!makeFolder(QFileInfo(filePath).absolutePath())) {
        return false;
    }
    if (QFileInfo::exists(filePath)) {
        return restrictFile(filePath);
    }
    return true;
}

bool PrivateFiles::createFile(const QString& filePath)
{
    if (!makeFolder(QFileInfo(filePath).absolutePath())) {
        return false;
    }
    const QByteArray native = QFile::encodeName(filePath);
    // O_EXCL: an existing file is never opened (it may be a FIFO, or not writable); it is only
    // restricted. The umask can only take rights away from the mode given here, and restrictFile
    // gives back any it took.
    const int descriptor = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, kFileMode);
    if (descriptor >= 0) {
        ::close(descriptor);
    } else if (errno != EEXIST) {
        return false;
    }
    return restrictFile(filePath);
}

QStringList PrivateFiles::privateRuntimeFolders()
{
    const QDir temporary(QDir::tempPath());
    const QStringList names = temporary.entryList({ QString::fromLatin1(kRuntimeFolderPrefix) + QLatin1Char('*') },
                                                  QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    std::vector<std::pair<qint64, QString>> found;
    for (const QString& name : names) {
        const QString path = temporary.filePath(name);
        struct stat status {
        };
        // Looked at without following a link: another user's folder, or a link planted under the
        // name, is no folder of ours.
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISDIR(status.st_mode)
            || status.st_uid != ::getuid() || (status.st_mode & 07777) != kFolderMode) {
            continue;
        }
        found.emplace_back(qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec, path);
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QStringList folders;
    for (auto& [modified, path] : found) {
        folders.append(std::move(path));
    }
    return folders;
}
