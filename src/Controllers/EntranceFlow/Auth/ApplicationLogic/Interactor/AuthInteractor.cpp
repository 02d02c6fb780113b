/*
 * Takes an e-mail address through authorization: it is validated, kept in the keychain and sent to
 * the user service, and the token and status of the reply are stored before the output hears of
 * them. Success ends in didLogin and failure in didFail, and either is dropped when the output has
 * gone. Both login paths meet in authorize, so one reply handler serves them.
 */
#include "Controllers/EntranceFlow/Auth/ApplicationLogic/Interactor/AuthInteractor.h"

#include "Controllers/EntranceFlow/Auth/ApplicationLogic/Interactor/AuthInteractorOutput.h"
#include "Library/BusinessLogic/Network/Session/AuthStatus.h"
#include "Library/BusinessLogic/Network/Session/StoredSettings.h"
#include "Library/BusinessLogic/Services/User/UserContentService.h"
#include "Platform/Core/Keychain.h"

namespace {

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

// These numbers are the ones AuthInteractorOutput::didLogin documents, so change both together.
// The last return is reached only by a value outside the enumerators and gives the same 0 as
// notRegistered.
int roleIndex(AuthStatus status)
{
    switch (status) {
    case AuthStatus::notRegistered: return 0;
    case AuthStatus::notConfirmed: return 1;
    case AuthStatus::subscriber: return 2;
    }
    return 0;
}

} // namespace

AuthInteractor::AuthInteractor(std::unique_ptr<UserContentService> contentService, EmailValidator emailValidator)
    : contentService_(std::move(contentService))
    , emailValidator_(std::move(emailValidator))
{
}

AuthInteractor::~AuthInteractor() = default;

void AuthInteractor::login(const QString& email)
{
    if (const std::optional<ErrorBuilder> invalid = emailValidator_.validate(email)) {
        fail(*invalid);
        return;
    }
    // Kept also when the request fails: the confirm step and the next start read it.
    Keychain::shared().set(key(StoredSettings::kUserEmailKey), email);
    authorize(email);
}

void AuthInteractor::loginWithStoredEmail()
{
    authorize(Keychain::shared().get(key(StoredSettings::kUserEmailKey)).value_or(QString()));
}

void AuthInteractor::completeAuthorization()
{
    if (onAuthorizedBlock_)
        onAuthorizedBlock_();
}

void AuthInteractor::authorize(const QString& email)
{
    // The interactor must already be owned by a shared_ptr, or shared_from_this throws. The copies
    // in the two handlers keep it alive until the reply arrives, even if the presenter lets go
    // first.
    std::shared_ptr<AuthInteractor> self = shared_from_this();
    contentService_->authorize(email).subscribe(
        [self](std::optional<TokenReply> reply) { self->handleAuthorization(reply); },
        [self](ErrorBuilder error) { self->fail(error); });
}

void AuthInteractor::handleAuthorization(const std::optional<TokenReply>& reply)
{
    if (!reply) {
        fail(ErrorBuilder(K::ErrorsConstant::authorizationFailed));
        return;
    }
    Keychain::shared().set(key(StoredSettings::kUserTokenKey), reply->token);
    const std::optional<AuthStatus> status = authStatusFromRawValue(reply->status);
    if (!status) {
        fail(ErrorBuilder(K::ErrorsConstant::authorizationFailed));
        return;
    }
    StoredSettings::setAuthStatus(*status);
    // The address is read back from the keychain because the reply's handler is not given the one
    // that was sent.
    if (const std::shared_ptr<AuthInteractorOutput> output = output_.lock())
        output->didLogin(roleIndex(*status), Keychain::shared().get(key(StoredSettings::kUserEmailKey)));
}

void AuthInteractor::fail(const ErrorBuilder& error)
{
    if (const std::shared_ptr<AuthInteractorOutput> output = output_.lock())
        output->didFail(error);
}
