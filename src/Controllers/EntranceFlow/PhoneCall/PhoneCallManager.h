#pragma once

#include "Library/Extensions/PhoneNumberValidator.h"

#include <QString>

#include <memory>

class UserContentService;

// Calls the user's personal trader. The number is the keychain's copy ("kPhoneKey"), else the
// trader number of the user's profile, else one the user types into a prompt. A number that
// differs from the keychain's copy is stored there and sent to the service as the call starts.
// The empty text stored means "no trader number": the prompt comes at once. Main thread, except
// shared(), which is safe from any thread.
class PhoneCallManager : public std::enable_shared_from_this<PhoneCallManager>
{
public:
    static constexpr int kMaxPhoneNumberLength = 20;

    // The process-wide manager, made on first use over a user service of its own.
    static PhoneCallManager& shared();

    PhoneCallManager(std::unique_ptr<UserContentService> contentService, PhoneNumberValidator phoneNumberValidator);
    ~PhoneCallManager();

    void callTrader();
    // Asks for a number in an alert on the key window's top-most controller, unless that is an
    // alert itself; without a key window or root controller nothing is shown.
    void promptPhoneNumber();
    // Stores and reports a new number, then hands the dial address ("tel:" and the number) to the
    // desktop. A number that forms no address does nothing.
    void call(const QString& number);

private:
    void callFromPrompt(const QString& text);

    std::shared_ptr<UserContentService> contentService_;
    PhoneNumberValidator phoneNumberValidator_;
};
