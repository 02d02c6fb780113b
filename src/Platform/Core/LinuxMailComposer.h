#pragma once

#include "Platform/Core/MailComposer.h"

// The mail composer of a Linux desktop: the desktop's xdg-email (xdg-utils) opens the user's mail
// program with the mail filled in. Without xdg-email no mail can be sent, nor without a mail
// program: canSendMail() asks the desktop for its handler of mailto addresses (xdg-mime, started
// as xdg-email is, its answer awaited for at most a few seconds), unless MAILER names the program
// (which xdg-email then runs first). A hand-off that fails all the same ends with "failed".
//
// xdg-email is started from its absolute path with an argument list, never through a shell:
// "--utf8", "--subject", "--body" (the plain text of an HTML body), "--attach" with a copy of the
// attachment, and one "--to" per recipient that is not empty. A recipient is only ever the value
// of "--to", which xdg-email percent-encodes into the mail address it builds: typed text cannot
// add recipients or attachments of its own (a bare argument starting with "mailto:" would be
// taken as the whole address). Without a recipient the mail program asks for one. Empty subject
// or body are left out (xdg-email refuses empty values). Exit status 0 is "sent".
//
// The attachment is copied into a private folder (0700, the file 0600) under its own file name
// (its last path component; "attachment" when that is empty or a dot name), because the mail
// program reads it after xdg-email has ended. The next mail replaces it;
// removeLeftAttachments() removes it at the next start.
class LinuxMailComposer : public MailComposer
{
public:
    // xdg-email found on the search path.
    LinuxMailComposer();
    // The given program (empty: none, no mail can be sent); xdg-mime is looked for on the search
    // path.
    explicit LinuxMailComposer(QString program);

    // The absolute path of xdg-email on the search path, or empty where there is none.
    static QString findProgram();
    // The absolute path of xdg-mime on the search path, or empty where there is none.
    static QString findMimeTool();
    // The private folder that holds the copy of the last attachment.
    static QString attachmentFolder();
    // Removes the copies left by an earlier run.
    static void removeLeftAttachments();

    QString program() const { return program_; }

    bool canSendMail() const override;
    void compose(const Mail& mail, QObject* receiver, Finished finished) override;

    // The arguments for xdg-email (the attachment already copied to `attachmentPath`, empty
    // for none).
    static QStringList arguments(const Mail& mail, const QString& attachmentPath);

private:
    // Copies the attachment into the private folder, replacing the previous copy; its path, or
    // empty when it could not be written.
    static QString storeAttachment(const Attachment& attachment);
    // Whether MAILER names a mail program or the desktop names its handler of mailto addresses.
    bool hasMailProgram() const;

    QString program_;
    QString mimeTool_;
};
