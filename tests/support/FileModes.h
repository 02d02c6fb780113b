#pragma once

// Checking who may read what a test made: the permission bits of a path, and the process umask
// set for one test and restored after it.

#include <QFile>
#include <QString>

#include <sys/stat.h>

// The permission bits of a path (set-id and sticky bits included); -1 when it does not exist.
inline int fileMode(const QString& path)
{
    struct stat status {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return -1;
    }
    return static_cast<int>(status.st_mode & 07777);
}

// Sets the umask for its life (022 by default: files 0644 and folders 0755 unless the code says
// otherwise) and restores the previous one.
class ScopedUmask
{
public:
    explicit ScopedUmask(mode_t mask = 022)
        : previous_(::umask(mask))
    {
    }
    ~ScopedUmask() { ::umask(previous_); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t previous_;
};

// Makes a file with the given content and mode, whatever the umask.
inline bool writeFileWithMode(const QString& path, const QByteArray& content, int mode)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        return false;
    }
    file.close();
    return ::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(mode)) == 0;
}
