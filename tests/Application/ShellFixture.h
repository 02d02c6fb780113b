#pragma once

#include "PresentationKit/KeyWindow.h"

#include "Application/AssemblyFactoryImpl.h"
#include "Application/ServiceFactoryImpl.h"
#include "Library/BusinessLogic/Network/Session/AuthStatus.h"
#include "Library/BusinessLogic/Network/Session/StoredSettings.h"
#include "Platform/Core/Keychain.h"

#include <gtest/gtest.h>

// The factory pair of the application over a key window, with the stored session chosen by the
// test (real keychain and user defaults).
class ShellFixture : public ::testing::Test
{
protected:
    ShellFixture()
        : assemblyFactory(std::make_shared<ServiceFactoryImpl>())
    {
    }

    void SetUp() override { signOut(); }
    void TearDown() override { signOut(); }

    static void signInAs(AuthStatus status)
    {
        ASSERT_TRUE(
            Keychain::shared().set(QString::fromLatin1(StoredSettings::kUserTokenKey), QStringLiteral("token")));
        StoredSettings::setAuthStatus(status);
    }
    static void signOut() { StoredSettings::clearCredentials(); }

    AssemblyFactoryImpl assemblyFactory;
    KeyWindow keyWindow;
};
