#pragma once

#include <QString>
#include <QStringList>

// Files and folders that only the user running the application may read or write: folders 0700,
// files 0600, whatever the process umask. Used for everything the application writes (settings,
// the statistics database and its side files, the log and its archive, runtime sockets).
namespace PrivateFiles {

// Makes the folder and any missing parents; every folder it creates is 0700, and the folder
// itself is set to 0700 when it already existed. Returns whether the folder exists afterwards.
bool makeFolder(const QString& path);

// Sets an existing file or local socket to 0600 (a file left by an earlier version may be more open). Returns
// false when the file does not exist or its mode cannot be changed.
bool restrictFile(const QString& path);

// Makes the file's folder (see makeFolder) and, when the file exists, restricts it.
bool prepareFile(const QString& filePath);

// Makes the file's folder (see makeFolder) and the file itself, empty and 0600, when it is
// missing; restricts it when it exists. For files whose writer keeps the mode of the file it finds
// (QSettings, SQLite and its side files) but would create a new one with the umask's mode.
// Returns whether a regular file with the owner-only mode exists afterwards.
bool createFile(const QString& filePath);

// The name with which a process's private runtime folder starts where the session gives none: it
// is made with mkdtemp in the temporary folder, this prefix and six random characters.
inline constexpr char kRuntimeFolderPrefix[] = "private-bank-markets-runtime.";

// The private runtime folders in the temporary folder that this user can have made: real folders
// (not links) named with kRuntimeFolderPrefix, owned by this user, mode 0700; the newest first.
QStringList privateRuntimeFolders();

} // namespace PrivateFiles
