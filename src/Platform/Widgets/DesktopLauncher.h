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
class DesktopLauncher : public QObject
{
    Q_OBJECT

public:
    // The absolute path of xdg-open on the search path, or empty where there is none.
    static QString findOpener();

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
    QString program_;
};

} // namespace ui
