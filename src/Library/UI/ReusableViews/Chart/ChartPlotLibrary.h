#pragma once

#include <QString>

class ChartPlot;
class QWidget;

// The chart library (`PlatformPlot`), loaded with the first chart: the plotting library it links
// costs start-up time and about a megabyte of resident memory in every run, while charts show
// only on detail pages. The library is looked for by its file name in each folder the dynamic
// loader would search for the program (its run path names the build's folder of the library) and,
// once loaded, stays loaded.
class ChartPlotLibrary
{
public:
    static constexpr const char* kFileName = "libPlatformPlot.so";

    // A new chart, a child of `parent`; nothing when the library cannot be loaded (errorString()
    // then says why, and the failure is logged once). Main thread only.
    static ChartPlot* create(QWidget* parent);
    static QString errorString();
};
