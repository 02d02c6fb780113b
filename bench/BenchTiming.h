#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

// Timing and memory helpers the benchmarks share.
namespace benchtiming {

// CPU time of the calling thread, in seconds.
inline double threadSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Kibibytes of a line of /proc/self/status ("VmHWM", "VmRSS").
inline long statusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key)) {
            return line.mid(key.size()).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

// Starts a new peak: the kernel resets the high-water mark to the present size.
inline void resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) {
        clear.write("5");
    }
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One line with the smallest and the median ratio of a run, after a label naming both sides.
inline void printRatio(const char* label, const std::vector<double>& samples)
{
    if (samples.empty()) {
        return;
    }
    std::printf("%s (thread time): min %.2f  median %.2f  (%zu batches)\n", label,
                *std::min_element(samples.begin(), samples.end()), median(samples), samples.size());
}

// Runs the registered benchmarks in a widget application (offscreen unless a platform is set),
// then `report`.
inline int runWidgetBenchmarks(int argc, char** argv, const std::function<void()>& report = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    if (report) {
        report();
    }
    benchmark::Shutdown();
    return 0;
}

} // namespace benchtiming
