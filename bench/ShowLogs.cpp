// "Show logs" on a full log file (10 MiB, the size at which the log rotates): from the tap to the
// text viewer on screen, laid out, painted and scrolled to the last character, next to the
// anchor of reading the file and decoding it as text, which any way of showing it must do.
// - BM_ReadAndDecodeAnchor: read the file, decode UTF-8;
// - BM_ShowLogs: the log screen's showLogs() in a phone window (the file read on the log's thread),
//   then the pushed viewer's first layout and paint (a grab of the window), then popping it again
//   (not timed).
// After the runs: the ratio of the medians, and whether the viewer ended on the last character.

#include "Application/AssemblyFactoryImpl.h"
#include "Application/ServiceFactoryImpl.h"
#include "Controllers/Debug/Logs/UserInterface/View/View/LogsVC.h"
#include "Controllers/Debug/Logs/UserInterface/View/View/TextVC.h"
#include "Library/Logger/Logger.h"
#include "Platform/Core/SystemFont.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/ScrollIndicatorStyle.h"
#include "Platform/Widgets/ViewSnapshot.h"
#include "Platform/Widgets/Window.h"

#include "BenchTiming.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextCursor>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr qint64 kLogSize = 10 * 1024 * 1024;

std::vector<double> anchorSamples;
std::vector<double> showSamples;
bool endedOnLastCharacter = true;

// Lines as the logger lays them out, with a level marker outside the basic plane now and then.
void writeLog()
{
    QFile file(Logger::logFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return;
    }
    QByteArray chunk;
    qint64 written = 0;
    for (int i = 0; written < kLogSize; ++i) {
        QByteArray line = "2026-03-02 08:" + QByteArray::number(10 + (i / 6000) % 50) + ":"
            + QByteArray::number(10 + (i / 100) % 50) + "." + QByteArray::number(100 + i % 900)
            + " [main] [debug] NetworkTransport.cpp:248 reply 200 api/Indices?id=" + QByteArray::number(i)
            + (i % 17 == 0 ? " \xF0\x9F\x9F\xA5 slow\n" : " (12 records)\n");
        if (written + line.size() > kLogSize) {
            line = QByteArray(kLogSize - written - 1, 'x') + '\n';
        }
        chunk += line;
        written += line.size();
        if (chunk.size() > 1024 * 1024) {
            file.write(chunk);
            chunk.clear();
        }
    }
    file.write(chunk);
}

void BM_ReadAndDecodeAnchor(benchmark::State& state)
{
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QFile file(Logger::logFilePath());
        file.open(QIODevice::ReadOnly);
        const QString text = QString::fromUtf8(file.readAll());
        benchmark::DoNotOptimize(text.size());
        anchorSamples.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
}
BENCHMARK(BM_ReadAndDecodeAnchor)->Unit(benchmark::kMillisecond)->Iterations(10);

// The log screen in a window, as the More menu shows it.
struct Screen {
    Screen()
        : assemblyFactory(std::make_shared<ServiceFactoryImpl>())
    {
        window.makeKeyAndVisible();
        auto* root = new ui::ViewController();
        window.setRootViewController(root);
        navigation = new ui::NavigationController(assemblyFactory.makeLogsVC());
        navigation->setModalPresentationStyle(ui::ViewController::ModalPresentationStyle::FullScreen);
        root->present(navigation, false);
        QCoreApplication::processEvents();
        logs = qobject_cast<LogsVC*>(navigation->viewControllers().value(0));
    }
    ~Screen() { window.setRootViewController(nullptr); }

    AssemblyFactoryImpl assemblyFactory;
    ui::Window window;
    ui::NavigationController* navigation = nullptr;
    LogsVC* logs = nullptr;
};

bool showsLastCharacter(QPlainTextEdit* view)
{
    QTextCursor end(view->document());
    end.movePosition(QTextCursor::End);
    return view->viewport()->rect().contains(view->cursorRect(end));
}

void BM_ShowLogs(benchmark::State& state)
{
    Screen screen;
    if (!screen.logs) {
        state.SkipWithError("no log screen");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        screen.logs->showLogs();
        // The viewer comes once the log's thread has read the file.
        TextVC* text = nullptr;
        while (!(text = qobject_cast<TextVC*>(screen.navigation->topViewController()))) {
            if (timer.elapsed() > 60'000) {
                state.SkipWithError("no text viewer");
                return;
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        ui::Layout::layoutIfNeeded(text->view());
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(ui::ViewSnapshot::image(screen.navigation, 1.0).size());
        showSamples.push_back(double(timer.nsecsElapsed()) / 1e6);
        endedOnLastCharacter = endedOnLastCharacter && showsLastCharacter(text->textView());

        state.PauseTiming();
        screen.navigation->popViewController(false);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowLogs)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // A data folder of its own: the log file and the settings are the benchmark's.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("PrivateBankMarketsBench"));
    SystemFont::install();
    ui::ScrollIndicatorStyle::install();
    // Nothing but the benchmark writes to the log.
    Logger::saveEnabledLogTypes({});
    writeLog();
    std::printf("log file: %lld bytes\n", QFileInfo(Logger::logFilePath()).size());

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!anchorSamples.empty() && !showSamples.empty()) {
        const double anchor = benchtiming::median(anchorSamples);
        const double show = benchtiming::median(showSamples);
        std::printf("show logs (median): %.1f ms; read and decode (median): %.1f ms; ratio %.1f\n", show, anchor,
                    show / anchor);
        std::printf("viewer ended on the last character: %s\n", endedOnLastCharacter ? "yes" : "no");
    }
    return 0;
}
