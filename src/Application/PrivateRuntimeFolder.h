#pragma once

#include <QString>

// The process's runtime folder where the session gives none (XDG_RUNTIME_DIR unset or empty):
// without it, runtime files land in folders that outlive the process (Qt's "runtime-<user>" in
// the temporary folder, the push socket's folder in the home folder). A private folder made with
// mkdtemp in the temporary folder (mode 0700) stands in while the object lives: XDG_RUNTIME_DIR
// names it for this process and the programs it starts, and it goes, with whatever is in it, when
// the object does. Made before anything asks for the runtime folder (before the Qt application
// object), on the main thread.
class PrivateRuntimeFolder
{
public:
    PrivateRuntimeFolder();
    ~PrivateRuntimeFolder();

    PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
    PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;

    // The folder made, or empty where the session gave one (or none could be made).
    QString path() const { return path_; }

private:
    QString path_;
};
