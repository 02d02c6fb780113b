#pragma once

#include <QPointer>

class DriftVC;

class DriftPresenter
{
public:
    void setUserInterface(DriftVC* userInterface);

private:
    QPointer<DriftVC> userInterface_;
};
