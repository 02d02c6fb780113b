#pragma once

#include "Controllers/EntranceFlow/Auth/ApplicationLogic/Interactor/AuthInteractorInput.h"
#include "Library/BusinessLogic/Network/Session/TokenReply.h"
#include "Library/Extensions/EmailValidator.h"

#include <functional>
#include <memory>
#include <optional>

class AuthInteractorOutput;
class UserContentService;

// Signs the user in with an e-mail address: stores the address before each request, and from
// each complete reply the token and the user's status. The presenter holds it; the replies'
// handlers hold it too until they have run, and reach the presenter weakly.
class AuthInteractor : public AuthInteractorInput, public std::enable_shared_from_this<AuthInteractor>
{
public:
    AuthInteractor(std::unique_ptr<UserContentService> contentService, EmailValidator emailValidator);
    ~AuthInteractor() override;

    void setOutput(std::weak_ptr<AuthInteractorOutput> output) { output_ = std::move(output); }
    void setOnAuthorizedBlock(std::function<void()> block) { onAuthorizedBlock_ = std::move(block); }

    void login(const QString& email) override;
    void loginWithStoredEmail() override;
    void completeAuthorization() override;

    // One token reply: none is a failed authorization; a role outside the three known texts too,
    // with the token already stored and the status left as it was.
    void handleAuthorization(const std::optional<TokenReply>& reply);

private:
    void authorize(const QString& email);
    void fail(const ErrorBuilder& error);

    std::weak_ptr<AuthInteractorOutput> output_;
    std::unique_ptr<UserContentService> contentService_;
    EmailValidator emailValidator_;
    std::function<void()> onAuthorizedBlock_;
};
