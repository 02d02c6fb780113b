#include "Library/UI/ReusableViews/Chart/ChartPlotLibrary.h"

#include "Library/Logger/Logger.h"
#include "Platform/Plot/ChartPlot.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <dlfcn.h>

#include <vector>

namespace {

struct Loaded {
    ChartPlot::CreateFunction create = nullptr;
    QString error;
};

// The folders the dynamic loader would search for a library the program needs: its run path,
// LD_LIBRARY_PATH and the system's folders, in that order. The library is opened by its full path
// in each in turn rather than by its name alone, since a name is looked up in the run path of the
// object that calls dlopen(), which is not the program where a tool (a sanitizer's runtime) stands
// in for dlopen().
QStringList searchFolders()
{
    QStringList folders;
    void* program = dlopen(nullptr, RTLD_LAZY);
    Dl_serinfo size {};
    if (!program || dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0 || size.dls_size < sizeof(Dl_serinfo)) {
        return folders;
    }
    std::vector<Dl_serinfo> buffer(size.dls_size / sizeof(Dl_serinfo) + 1);
    Dl_serinfo* info = buffer.data();
    info->dls_size = size.dls_size;
    info->dls_cnt = size.dls_cnt;
    if (dlinfo(program, RTLD_DI_SERINFO, info) == 0) {
        for (unsigned int i = 0; i < info->dls_cnt; ++i) {
            folders.append(QFile::decodeName(info->dls_serpath[i].dls_name));
        }
    }
    return folders;
}

const Loaded& library()
{
    static const Loaded loaded = [] {
        Loaded result;
        QStringList reasons;
        const QStringList folders = searchFolders();
        for (const QString& folder : folders) {
            const QString path = folder + QLatin1Char('/') + QLatin1String(ChartPlotLibrary::kFileName);
            if (!QFileInfo::exists(path)) {
                continue;
            }
            // Never closed: the charts' code and their classes' tables live in it.
            void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
            if (!handle) {
                const char* reason = dlerror();
                reasons.append(reason ? QString::fromLocal8Bit(reason) : path);
                continue;
            }
            result.create = reinterpret_cast<ChartPlot::CreateFunction>(dlsym(handle, ChartPlot::kCreateFunction));
            if (!result.create) {
                reasons.append(QStringLiteral("%1 has no entry point").arg(path));
            }
            break;
        }
        if (!result.create) {
            result.error = QStringLiteral("The chart library could not be loaded: %1")
                               .arg(reasons.isEmpty() ? QStringLiteral("%1 is in none of %2")
                                                            .arg(QLatin1String(ChartPlotLibrary::kFileName),
                                                                 folders.join(QLatin1Char(':')))
                                                      : reasons.join(QStringLiteral("; ")));
            Logger::log(result.error, Logger::LogType::default_, Logger::Level::error);
        }
        return result;
    }();
    return loaded;
}

} // namespace

ChartPlot* ChartPlotLibrary::create(QWidget* parent)
{
    const Loaded& loaded = library();
    return loaded.create ? loaded.create(parent) : nullptr;
}

QString ChartPlotLibrary::errorString()
{
    return library().error;
}
