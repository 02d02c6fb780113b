#include "Application/FirstFrameReport.h"

#include "Application/AfterFirstFrame.h"

#include <QtGlobal>

#include <cstdio>
#include <ctime>

void FirstFrameReport::installIfRequested()
{
    if (qgetenv(kEnvironmentVariable) != "1") {
        return;
    }
    AfterFirstFrame::run([] {
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first-frame %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
    });
}
