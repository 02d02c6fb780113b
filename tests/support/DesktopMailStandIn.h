#pragma once

// A desktop for the real xdg-email, without MAILER: whether it names a handler of mailto
// addresses (its xdg-mime answers a desktop file, or nothing), and how its opener (xdg-open) ends
// once handed the mail's address, which it records. The desktop is the generic one, whatever this
// machine's is. A composer looks for xdg-mime when it is made, so make it while this lives.

#include "support/StandInPrograms.h"

#include <QByteArray>
#include <QStringList>

class DesktopMailStandIn
{
public:
    explicit DesktopMailStandIn(bool namesHandler, int openerStatus = 0)
    {
        programs_.add(QStringLiteral("xdg-mime"), namesHandler ? "echo mail-client.desktop" : "exit 0");
        programs_.add(QStringLiteral("xdg-open"), "exit " + QByteArray::number(openerStatus));
        programs_.putFirstOnPath();
        programs_.setVariable("MAILER", std::nullopt);
        programs_.setVariable("XDG_CURRENT_DESKTOP", QByteArray("X-Generic"));
    }

    // The mailto addresses handed to the opener, oldest first.
    QStringList openedAddresses() const { return programs_.argumentList(QStringLiteral("xdg-open")); }

private:
    StandInPrograms programs_;
};
