// The worst cases of server pictures and markup, within the bounds and past them: main-thread
// time (thread CPU time and wall time) and the growth of the process's peak memory for each.
// Goal: every case stays under 100 ms of main-thread time and 100 MB of memory. An ordinary
// promotion (the demo's description and picture) is the anchor the ratios are taken against.
//
//     bench_MarkupAndPictureBounds [repetitions]

#include "BenchTiming.h"

#include "Platform/Core/BoundedImage.h"
#include "Platform/Core/BoundedMarkup.h"
#include "Platform/Widgets/WebView.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QTextBrowser>
#include <QTextDocument>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

using ui::BoundedMarkup;

struct Result {
    double threadMs = 0;
    double wallMs = 0;
    double peakGrowthMiB = 0;
};

Result measure(const std::function<void()>& work, int repetitions)
{
    std::vector<double> thread;
    std::vector<double> wall;
    double peak = 0;
    for (int i = 0; i < repetitions; ++i) {
        benchtiming::resetPeakMemory();
        const long before = benchtiming::statusKiB("VmRSS");
        QElapsedTimer timer;
        timer.start();
        const double start = benchtiming::threadSeconds();
        work();
        thread.push_back((benchtiming::threadSeconds() - start) * 1000);
        wall.push_back(double(timer.nsecsElapsed()) / 1e6);
        peak = std::max(peak, double(benchtiming::statusKiB("VmHWM") - before) / 1024);
    }
    return { *std::max_element(thread.begin(), thread.end()), *std::max_element(wall.begin(), wall.end()), peak };
}

QString repeated(const QString& piece, qsizetype times)
{
    QString text;
    for (qsizetype i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

QString nested(const QString& open, const QString& close, int depth, const QString& inner)
{
    return repeated(open, depth) + inner + repeated(close, depth);
}

// Pieces repeated up to the size limit.
QString filled(const QString& piece)
{
    return repeated(piece, BoundedMarkup::kMaxCharacters / piece.size());
}

QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Noise-free but not one colour, so that the encoder does not make it trivially small.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; x += 64) {
            image.setPixel(x, y, qRgb(x % 255, y % 255, 120));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray claimedPng(quint32 width, quint32 height)
{
    // A PPM header is enough for the reader to tell the size.
    return QByteArray("P6\n") + QByteArray::number(width) + ' ' + QByteArray::number(height) + "\n255\n"
        + QByteArray(12, '\x7f');
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 3;

    // The promotion page's description view: 343 points wide.
    ui::WebView view;
    view.resize(343, 400);
    view.show();
    const auto layOut = [&view](const QString& html) {
        return [&view, html] {
            view.loadHTMLString(html);
            QTextDocument* document = view.textBrowser()->document();
            document->setTextWidth(343);
            (void)document->size();
            QApplication::processEvents();
        };
    };

    const QString table = QStringLiteral("<table><tr><td>");
    const QString tableEnd = QStringLiteral("</td></tr></table>");
    const QString ordinary = QStringLiteral(
        "<p>Follow <b>live prices</b> of shares, indices and currencies, set alerts and read the news of the "
        "markets.</p><ul><li>Watchlist</li><li>Alerts</li><li>News</li></ul>");
    struct Case {
        const char* name;
        std::function<void()> work;
    };
    const std::vector<Case> markup = {
        { "anchor: an ordinary description", layOut(ordinary) },
        { "within: paragraphs to the size limit",
          layOut(filled(QStringLiteral("<p>Lorem ipsum <b>dolor</b> sit.</p>"))) },
        { "within: nesting to the depth limit, to the size limit",
          layOut(filled(nested(QStringLiteral("<span>"), QStringLiteral("</span>"), BoundedMarkup::kMaxDepth,
                               QStringLiteral("x")))) },
        { "within: tables nested to the limit, cells to the limit",
          layOut(repeated(nested(table, tableEnd, BoundedMarkup::kMaxTableDepth, QStringLiteral("cell")),
                          BoundedMarkup::kMaxTableCells / BoundedMarkup::kMaxTableDepth)) },
        { "within: one table, cells to the limit",
          layOut(QStringLiteral("<table>")
                 + repeated(QStringLiteral("<tr><td>a</td><td>b</td><td>c</td><td>d</td></tr>"),
                            BoundedMarkup::kMaxTableCells / 4)
                 + QStringLiteral("</table>")) },
        { "within: elements to the limit", layOut(repeated(QStringLiteral("<i>a</i>"), BoundedMarkup::kMaxElements)) },
        { "within: a style sheet matched to the limit",
          layOut(QStringLiteral("<style>") + repeated(QStringLiteral("*{color:red}"), 3) + QStringLiteral("</style>")
                 + repeated(nested(QStringLiteral("<b>"), QStringLiteral("</b>"), 30, QStringLiteral("x")), 30)) },
        { "past: tables 2,000 deep", layOut(nested(table, tableEnd, 2000, QStringLiteral("x"))) },
        // Once past the gate unseen: 20 nested tables held the window for 50 s.
        { "past: a stray quote before 20 nested tables",
          layOut(QStringLiteral("<b title=x\">") + nested(table, tableEnd, 20, QStringLiteral("x"))) },
        { "past: 1,300 style rules over 900 elements",
          layOut(QStringLiteral("<style>") + repeated(QStringLiteral("*{color:red}"), 1300) + QStringLiteral("</style>")
                 + repeated(nested(QStringLiteral("<b>"), QStringLiteral("</b>"), 30, QStringLiteral("x")), 30)) },
        { "past: bold 100,000 deep",
          layOut(nested(QStringLiteral("<b>"), QStringLiteral("</b>"), 100000, QStringLiteral("x"))) },
        { "past: 10 MB of text", layOut(QString(10 * 1024 * 1024, QLatin1Char('y'))) },
    };

    // A picture: decoded (on a worker in the application; here on this thread, shown apart) and
    // fitted to the page's picture frame at three times, then made a pixmap as the label shows it.
    const QSize frame(375 * 3, 183 * 3);
    struct Picture {
        const char* name;
        QByteArray bytes;
    };
    const std::vector<Picture> pictures = {
        { "anchor: the demo's 750 x 366", png(750, 366) },
        { "60,000 x 1", png(60000, 1) },
        { "1 x 60,000", png(1, 60000) },
        { "at the bound, 4,096 x 2,048", png(4096, 2048) },
        { "past the bound, claims 60,000 x 60,000", claimedPng(60000, 60000) },
    };

    std::printf("%-58s %10s %10s %10s %8s\n", "markup case (laid out on the main thread)", "thread ms", "wall ms",
                "peak MiB", "ratio");
    double anchor = 0;
    for (const Case& c : markup) {
        const Result r = measure(c.work, repetitions);
        if (anchor == 0) {
            anchor = std::max(r.threadMs, 0.001);
        }
        std::printf("%-58s %10.1f %10.1f %10.1f %8.1f\n", c.name, r.threadMs, r.wallMs, r.peakGrowthMiB,
                    r.threadMs / anchor);
    }
    std::printf("\n%-46s %12s %14s %10s %8s\n", "picture case", "decode ms", "main-thread ms", "peak MiB", "ratio");
    double pictureAnchor = 0;
    for (const Picture& p : pictures) {
        std::optional<QImage> decoded;
        const Result decode = measure([&] { decoded = ui::BoundedImage::decode(p.bytes); }, repetitions);
        QPixmap shown;
        const Result fit = measure(
            [&] {
                if (decoded) {
                    shown = QPixmap::fromImage(ui::BoundedImage::aspectFilled(*decoded, frame));
                }
            },
            repetitions);
        if (pictureAnchor == 0) {
            pictureAnchor = std::max(fit.threadMs, 0.001);
        }
        std::printf("%-46s %12.1f %14.1f %10.1f %8.1f%s\n", p.name, decode.threadMs, fit.threadMs,
                    std::max(decode.peakGrowthMiB, fit.peakGrowthMiB), fit.threadMs / pictureAnchor,
                    decoded ? "" : "  (dropped)");
    }
    return 0;
}
