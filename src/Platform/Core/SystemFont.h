#pragma once

#include <QFont>
#include <QString>

// The application's system font: a typeface shipped inside the application (five cuts, thin to
// black), so that no machine's fonts change what is drawn. `install()` registers it and makes it
// the family of every plain QFont; call it once the Qt application exists and before the first
// window is made.
class SystemFont
{
public:
    static QString family();
    // Starts reading the machine's font configuration on a thread of its own, so that it runs
    // beside the rest of the start-up; `install()` waits for it. May be called before the Qt
    // application exists; without it, `install()` reads the configuration itself.
    static void prepare();
    // Registers the embedded cuts and makes the family the application's default font (its size
    // unchanged). False when a cut could not be registered (then the machine's fonts stand in).
    static bool install();
    // The system font at `pixelSize` pixels (one point of the phone window) and `weight`.
    static QFont font(int pixelSize, QFont::Weight weight);
};
