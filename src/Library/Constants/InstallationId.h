#pragma once

#include <QString>

namespace K {

// The installation identifier for this process: read (or created) through the keychain on
// first use and kept, so a keychain change during the process is seen at the next launch.
QString installationId();

} // namespace K
