#pragma once

#include "Controllers/EntranceFlow/Auth/UserInterface/View/View/AuthVC.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/TextField.h"

#include <QTest>

// Drives the login screen with input events, as its user does. The demo service knows
// "subscriber@example.com" as a subscriber.
namespace loginscreen {

inline const QString kSubscriber = QStringLiteral("subscriber@example.com");

inline void type(AuthVC* login, const QString& text)
{
    ui::TextField* field = login->contentView()->emailTextField();
    field->setFocus();
    QTest::keyClicks(field, text);
}

inline void tapLogin(AuthVC* login)
{
    QTest::mouseClick(login->contentView()->loginButton(), Qt::LeftButton);
}

inline void tapClose(AuthVC* login)
{
    QTest::mouseClick(login->contentView()->closeButton(), Qt::LeftButton);
}

// Types the address and taps "OK"; the screen closes once the service's reply has arrived.
inline void logIn(AuthVC* login, const QString& email = kSubscriber)
{
    type(login, email);
    tapLogin(login);
}

} // namespace loginscreen
