#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

namespace ui {

// Hands an address to the desktop's opener program (xdg-open) and watches its answer: the program
// ends with a failure when no program on this computer takes the address, which the desktop
// services of the toolkit, starting it detached, never see. refused() then tells the caller.
// The opener is started from its absolute path with the address as its one argument, never through
// a shell; its own output is dropped (it names the address, which may be personal).
//
// The opener takes a second or two to give up, so the launcher first asks the desktop's own
// library (GIO, in this process, when the address comes) whether a program is the default for its
// scheme. An address of a scheme without one is refused at once, without the opener, unless the
// opener would still find a web browser to take it (BROWSER, or one of the browsers it tries by
// name on the search path). Nothing is asked or started before an address comes, and nothing is
// kept: a program installed meanwhile takes the next address.
class DesktopLauncher : public QObject
{
    Q_OBJECT

public:
    // The absolute path of xdg-open on the search path, or empty where there is none.
    static QString findOpener();
    // Whether the desktop names a default program for addresses of the scheme (GIO's answer from
    // its lists of default programs and the installed programs' cache).
    static bool desktopNamesProgram(const QString& scheme);

    explicit DesktopLauncher(QString program, QObject* parent = nullptr);
    // An opener still running is stopped; a program it has started for the address keeps running.
    ~DesktopLauncher() override;

    QString program() const { return program_; }

public slots:
    // A slot, so that the desktop services can take it as the handler of a scheme.
    void open(const QUrl& url);

signals:
    void refused(const QUrl& url);

private:
    // Whether the desktop has no program for the scheme and the opener would find no browser
    // either.
    static bool knownToHaveNoProgram(const QString& scheme);

    QString program_;
};

} // namespace ui
