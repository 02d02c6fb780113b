/*
 * Strips one leading "-" and scans the rest, so "-5" passes while "-" and "--5" fail.
 */
#include "Library/BusinessLogic/Network/Base/RoutePathId.h"

bool RoutePathId::isValid(QStringView id)
{
    if (id.startsWith(u'-')) {
        id = id.mid(1);
    }
    if (id.isEmpty()) {
        return false;
    }
    for (QChar c : id) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}
