#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// Writing an e-mail with the user's own mail program: the application hands over the recipients,
// the subject, the body and an attachment, and the user sends the mail from there. Main thread
// only.
class MailComposer
{
public:
    // A file that goes with the mail: its bytes, its MIME type and the name the mail shows.
    struct Attachment {
        QByteArray data;
        QString mimeType;
        QString fileName;
    };

    struct Mail {
        QStringList recipients;
        QString subject;
        QString body;
        // The body is HTML (the mail program may get its plain text only).
        bool bodyIsHTML = false;
        std::optional<Attachment> attachment;
    };

    // sent: the mail program took the mail over; failed: it could not be handed over.
    enum class Result { sent, failed };
    using Finished = std::function<void(Result result)>;

    virtual ~MailComposer() = default;

    // Whether a mail can be handed over at all on this computer.
    virtual bool canSendMail() const = 0;
    // Hands the mail over. `finished` runs later on the main thread, never inside this call, and
    // only while `receiver` (the screen that composed the mail) still exists.
    virtual void compose(const Mail& mail, QObject* receiver, Finished finished) = 0;

    // The process-wide composer; the Linux composer (the desktop's xdg-email) until another is
    // installed.
    static MailComposer& current();
    static void setCurrent(std::shared_ptr<MailComposer> composer);
};
