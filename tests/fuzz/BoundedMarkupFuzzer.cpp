// The markup gate that server HTML passes before a view lays it out. The input is the markup as
// UTF-8 (what is no UTF-8 is replaced, as the view's reader does).
//
// What must hold for every markup the gate lets through, read into a document by the text
// engine as the view reads it (nothing loaded, never laid out) and walked here frame by frame
// and fragment by fragment:
// - no more tables inside each other than the table depth limit, no more table cells (rows x
//   columns of every table) than the cell limit, no more characters than the size limit;
// - no link to "javascript:" or "vbscript:" (blanks and control characters left out);
// - no picture (image, character, block or frame background) named by an address with a host
//   or with a scheme other than the application's resources ("qrc").
// And for every markup: the plain text shown instead is no longer than its cut.

#include "FuzzEnvironment.h"

#include "Platform/Core/BoundedMarkup.h"

#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

namespace {

using ui::BoundedMarkup;

class UnloadedDocument : public QTextDocument
{
protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

bool isScriptLink(QString href)
{
    href.removeIf([](QChar c) { return c.unicode() <= 0x20; });
    return href.startsWith(QLatin1String("javascript:"), Qt::CaseInsensitive)
        || href.startsWith(QLatin1String("vbscript:"), Qt::CaseInsensitive);
}

bool isRemote(const QString& name)
{
    const QUrl url(name.trimmed());
    return !url.host().isEmpty() || (!url.scheme().isEmpty() && url.scheme().toLower() != QLatin1String("qrc"));
}

bool hasRemoteBackground(const QTextFormat& format)
{
    return isRemote(format.stringProperty(QTextFormat::BackgroundImageUrl));
}

struct Found {
    int tableDepth = 0;
    int cells = 0;
    bool scriptLink = false;
    bool remotePicture = false;
};

// `tables`: how many tables the frame is in (a picture, too, has a frame).
void walk(QTextFrame* frame, int tables, Found& found)
{
    if (auto* table = qobject_cast<QTextTable*>(frame)) {
        found.cells += table->rows() * table->columns();
        found.tableDepth = std::max(found.tableDepth, ++tables);
    }
    found.remotePicture = found.remotePicture || hasRemoteBackground(frame->frameFormat());
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* child = it.currentFrame()) {
            walk(child, tables, found);
            continue;
        }
        const QTextBlock block = it.currentBlock();
        found.remotePicture = found.remotePicture || hasRemoteBackground(block.blockFormat())
            || hasRemoteBackground(block.charFormat());
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            found.scriptLink = found.scriptLink || isScriptLink(format.anchorHref());
            found.remotePicture = found.remotePicture || hasRemoteBackground(format)
                || (format.isImageFormat() && isRemote(format.toImageFormat().name()));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The text engine takes its fonts from the window system's application.
    static QGuiApplication* application = new QGuiApplication(*argc, *argv);
    (void)application;
    FuzzEnvironment::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString html = QString::fromUtf8(FuzzEnvironment::bytes(data, size));
    FuzzEnvironment::check(BoundedMarkup::plainText(html).size() <= BoundedMarkup::kMaxPlainCharacters + 1,
                           "the plain text is longer than its cut");
    if (BoundedMarkup::isWithinLimits(html)) {
        FuzzEnvironment::check(html.size() <= BoundedMarkup::kMaxCharacters, "let through past the size limit");
        UnloadedDocument document;
        document.setHtml(html);
        Found found;
        walk(document.rootFrame(), 0, found);
        FuzzEnvironment::check(found.tableDepth <= BoundedMarkup::kMaxTableDepth,
                               "let through with tables nested past the limit");
        FuzzEnvironment::check(found.cells <= BoundedMarkup::kMaxTableCells,
                               "let through with more table cells than the limit");
        FuzzEnvironment::check(!found.scriptLink, "let through with a script link");
        FuzzEnvironment::check(!found.remotePicture, "let through with a remote picture");
    }
    FuzzEnvironment::endInput();
    return 0;
}
