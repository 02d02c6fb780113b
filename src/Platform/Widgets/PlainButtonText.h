#pragma once

#include <QString>

namespace ui {

// Qt's buttons read "&" as the mark of a keyboard shortcut; doubling it shows the text as it is
// ("Equities & Funds" stays whole).
inline QString plainButtonText(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace ui
