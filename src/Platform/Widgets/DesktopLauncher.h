#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

class QProcess;

namespace ui {

// Hands an address to the desktop's opener program (xdg-open) and watches its answer: the program
// ends with a failure when no program on this computer takes the address, which the desktop
// services of the toolkit, starting it detached, never see. refused() then tells the caller.
// The opener is started from its absolute path with the address as its one argument, never through
// a shell; its own output is dropped (it names the address, which may be personal).
//
// The opener takes a second or two to give up, so the launcher can ask the desktop beforehand
// (askForHandlers()) which schemes have a program: xdg-mime names the default program of each, one
// query at a time beside the event loop. An address of a scheme the desktop named none for is
// refused at once, without the opener, unless the opener would still find a web browser to take it
// (BROWSER, or one of the browsers it tries by name on the search path). A scheme not asked about,
// or whose answer is still out or was unclear, goes to the opener. After an answer given at once,
// the scheme is asked about again, so that a program installed meanwhile is found for the next
// address.
class DesktopLauncher : public QObject
{
    Q_OBJECT

public:
    // The absolute path of xdg-open on the search path, or empty where there is none.
    static QString findOpener();
    // The absolute path of xdg-mime on the search path, or empty where there is none.
    static QString findMimeTool();

    explicit DesktopLauncher(QString program, QObject* parent = nullptr);
    // An opener still running is stopped; a program it has started for the address keeps running.
    ~DesktopLauncher() override;

    QString program() const { return program_; }

    // Asks the desktop's xdg-mime (an absolute path; empty: nothing is asked) for the default
    // program of each scheme. handlersKnown() once every query has ended.
    void askForHandlers(const QString& mimeTool, const QStringList& schemes);
    // Whether no query is waiting or under way.
    bool knowsHandlers() const;

public slots:
    // A slot, so that the desktop services can take it as the handler of a scheme.
    void open(const QUrl& url);

signals:
    void refused(const QUrl& url);
    void handlersKnown();

private:
    // Whether the desktop said it has no program for the scheme and the opener would find no
    // browser either.
    bool knownToHaveNoProgram(const QString& scheme) const;
    void askNext();
    void hear(const QString& scheme, QProcess* query);

    QString program_;
    QString mimeTool_;
    // Schemes still to ask about, first the next.
    QStringList pendingSchemes_;
    QProcess* query_ = nullptr;
    // Scheme (lower case) -> whether the desktop names a default program for it.
    QHash<QString, bool> namesProgram_;
};

} // namespace ui
