/*
 * Keeps the process-wide mail composer in one function-local holder, built on first use, which
 * current() reads and setCurrent() replaces, with LinuxMailComposer as the default type.
 */
#include "Platform/Core/MailComposer.h"

#include "Platform/Core/LinuxMailComposer.h"
#include "Platform/Core/SharedInstance.h"

namespace {

SharedInstance<MailComposer, LinuxMailComposer>& sharedComposer()
{
    static SharedInstance<MailComposer, LinuxMailComposer> instance;
    return instance;
}

} // namespace

MailComposer& MailComposer::current()
{
    return sharedComposer().get();
}

void MailComposer::setCurrent(std::shared_ptr<MailComposer> composer)
{
    sharedComposer().set(std::move(composer));
}
