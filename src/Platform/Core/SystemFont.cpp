#include "Platform/Core/SystemFont.h"

#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>
#include <QStringList>
#include <QtGlobal>

#include <fontconfig/fontconfig.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

#include <thread>

namespace {

constexpr const char* kCuts[] = { "Thin", "Light", "Regular", "Bold", "Black" };
// Glyphs keep their designed shapes and advances, as on the phone: a machine's hinting settings
// change neither the pictures nor where a text breaks.
constexpr QFont::HintingPreference kHinting = QFont::PreferNoHinting;

// Loading fontconfig's configuration (some fifty files) and its caches is most of the cost of the
// first font registered. Qt's font database reads the same current configuration, so the one
// loaded here is the one it uses.
struct ConfigurationReader {
    std::thread thread;
    void finish()
    {
        if (thread.joinable()) {
            thread.join();
        }
    }
    ~ConfigurationReader() { finish(); }
};

ConfigurationReader& configurationReader()
{
    static ConfigurationReader reader;
    return reader;
}

// The bytes of an embedded cut. The cuts are stored uncompressed, so they are handed over where they
// lie in the program's data: registered from a file name, Qt would read a copy of each cut to keep
// in its font database and another for every face it draws with (some 4 MB for the five). A cut
// stored compressed is read into a copy of its own.
struct Cut {
    QByteArray data;
    // The bytes lie in a read-only segment of the program or a library (not a copy), so their
    // pages can be given back and read again from the file.
    bool inReadOnlyImage = false;
};

// Whether the bytes lie in a loaded segment of a program or library that is mapped read-only.
bool inReadOnlyImage(const void* bytes)
{
    struct Search {
        std::uintptr_t address;
        bool readOnly;
    } search { std::uintptr_t(bytes), false };
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto* found = static_cast<Search*>(data);
            for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
                if (segment.p_type == PT_LOAD && found->address >= start && found->address < start + segment.p_memsz) {
                    found->readOnly = (segment.p_flags & PF_W) == 0;
                    return 1;
                }
            }
            return 0;
        },
        &search);
    return search.readOnly;
}

Cut cutData(const QString& path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        // Compiled in, the bytes lie in the constant data of the program; a resource file
        // registered at run time lies elsewhere and is not given back.
        return { QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size()),
                 inReadOnlyImage(resource.data()) };
    }
    QFile file(path);
    return { file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), false };
}

// Registering a cut reads all of it once (fontconfig checks which characters its glyphs cover).
// The pages of the program's data that this touched are given back afterwards: they would stay
// resident for the life of the process, although drawing needs only the glyphs it draws, which
// come back from the file's cached pages as they are read. Only whole pages of read-only data
// that lie inside the cut are given back; the contents read there later are the same bytes.
void releaseReadPages(const Cut& cut)
{
    if (cut.inReadOnlyImage && !cut.data.isEmpty()) {
        const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
        const auto start = std::uintptr_t(cut.data.constData());
        const auto begin = (start + page - 1) & ~(page - 1);
        const auto end = (start + std::uintptr_t(cut.data.size())) & ~(page - 1);
        if (end > begin) {
            madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
        }
    }
}

} // namespace

QString SystemFont::family()
{
    return QStringLiteral("Roboto");
}

void SystemFont::prepare()
{
    ConfigurationReader& reader = configurationReader();
    if (!reader.thread.joinable()) {
        reader.thread = std::thread([] { FcInit(); });
    }
}

bool SystemFont::install()
{
    configurationReader().finish();
    static const bool installed = [] {
        bool all = true;
        for (const char* cut : kCuts) {
            const QString path = QStringLiteral(":/fonts/Roboto-%1.ttf").arg(QLatin1String(cut));
            const Cut data = cutData(path);
            if (QFontDatabase::addApplicationFontFromData(data.data) < 0) {
                qWarning("ui: the font cut %s could not be registered", qUtf8Printable(path));
                all = false;
            }
            releaseReadPages(data);
        }
        return all;
    }();
    QFont font = QGuiApplication::font();
    font.setFamilies({ family() });
    font.setHintingPreference(kHinting);
    QGuiApplication::setFont(font);
    return installed;
}

QFont SystemFont::font(int pixelSize, QFont::Weight weight)
{
    QFont font(family());
    font.setFamilies({ family() });
    font.setWeight(weight);
    font.setHintingPreference(kHinting);
    font.setPixelSize(qMax(1, pixelSize));
    return font;
}
