#pragma once

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The scenes the snapshot tool can picture, by name. Each scene file registers its scene while
// the program starts, through a static Registration, so a new screen adds a scene file and
// nothing else:
//
//     const SceneRegistry::Registration registration({QStringLiteral("my-screen"),
//                                                     QStringLiteral("What the picture shows."),
//                                                     renderMyScreen});
//
// A scene builds its widgets or controllers, lets them settle and returns their picture; it
// leaves no global state changed for the scenes rendered after it in the same process. A scene
// that talks to the server sets needsLocalService: the tool then starts the local market-data
// service (fixed demo data, price feed paused, so that pictures repeat) and points the bundle
// configuration at it before the scene is built. Such a scene may sign a demo user in first
// (DemoSignIn) as a login does.
class SceneRegistry
{
public:
    // What the command line chooses for every scene.
    struct Options {
        qreal scale = 2.0;   // pixels per point
        int bottomInset = 0; // safe-area inset at the bottom of a scene's window, in points
    };

    struct Scene {
        QString name;                                 // also the picture's file name, without ".png"
        QString description;                          // one line for --help
        std::function<QImage(const Options&)> render; // a null image when the scene cannot be built
        bool needsLocalService = false;
    };

    // Adds a scene to the shared registry; a second scene of the same name ends the program
    // (a mistake in a scene file that would otherwise hide one of the two pictures).
    class Registration
    {
    public:
        explicit Registration(Scene scene);
    };

    // Runs the event loop until the condition holds or the local service's answer is overdue
    // (10 s on loopback); tells whether it holds. A scene gives no picture when it does not.
    template<typename Condition>
    static bool waitForAnswer(Condition condition)
    {
        QDeadlineTimer deadline(10000);
        while (!condition() && !deadline.hasExpired()) {
            QEventLoop().processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        return condition();
    }

    // A demo user of the local service signed in while the object lives: the token request
    // through the user content service, then the reply's token, the address, the user status and
    // the feed's key stored as a login stores them. The credentials are cleared at the end.
    class DemoSignIn
    {
    public:
        explicit DemoSignIn(const QString& email);
        ~DemoSignIn();
        DemoSignIn(const DemoSignIn&) = delete;
        DemoSignIn& operator=(const DemoSignIn&) = delete;

        // Whether the service signed the user in (a scene without it gives no picture).
        bool signedIn() const { return signedIn_; }

    private:
        bool signedIn_ = false;
    };

    // The registry the Registration objects fill.
    static SceneRegistry& shared();

    // The scenes, ordered by name.
    const std::vector<Scene>& scenes() const;
    QStringList names() const;
    // The named scene, or null.
    const Scene* find(const QString& name) const;

private:
    void add(Scene scene);

    std::vector<Scene> scenes_;
};
