#pragma once

#include <QObject>
#include <QPointer>

// A presenter's weak hold on its view controller, seen through the module's view interface:
// null once the controller is gone.
template<typename ViewInterface>
class WeakUserInterface
{
public:
    void reset(ViewInterface* userInterface)
    {
        userInterface_ = userInterface;
        object_ = dynamic_cast<QObject*>(userInterface);
    }
    ViewInterface* get() const { return object_ ? userInterface_ : nullptr; }

private:
    ViewInterface* userInterface_ = nullptr;
    QPointer<QObject> object_;
};
