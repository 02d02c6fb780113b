#pragma once

#include <QObject>

#include <functional>

// The application's state and life-cycle events, for code below the window toolkit (services,
// statistics). One per process (shared()), owned by the Qt application object.
//
// State: background when no window is on screen, active otherwise; inactive while it moves
// between the two. The window toolkit (ui::Application) tells which windows are on screen and
// asks for a new reading whenever that may have changed. The signals follow the phone's order:
// willResignActive then didEnterBackground when the last window leaves the screen,
// willEnterForeground then didBecomeActive when one comes back. Nothing is sent before
// finishLaunching().
class ApplicationLifecycle : public QObject
{
    Q_OBJECT

public:
    enum class State { Active, Inactive, Background };

    static ApplicationLifecycle* shared();

    State applicationState() const { return state_; }
    bool isLaunched() const { return launched_; }

    // Ends the launch: sends didFinishLaunching, then, with a window on screen, didBecomeActive.
    void finishLaunching();

    // Whether a window is on screen; without an answer, none is.
    void setWindowOnScreenQuery(std::function<bool()> query);
    // Re-reads whether a window is on screen and moves the state, sending the life-cycle signals.
    // A life-cycle handler may show or hide a window itself; each pass settles one change.
    void updateState();

signals:
    void didFinishLaunching();
    void didBecomeActive();
    void willResignActive();
    void didEnterBackground();
    void willEnterForeground();
    void willTerminate();
    // Declared for the code that listens to it; Linux gives no such warning, so it is never sent.
    void didReceiveMemoryWarning();

private:
    ApplicationLifecycle();

    bool hasWindowOnScreen() const;

    State state_ = State::Inactive;
    bool launched_ = false;
    bool launching_ = false;
    bool updating_ = false;
    bool updatePending_ = false;
    std::function<bool()> windowOnScreenQuery_;
};
