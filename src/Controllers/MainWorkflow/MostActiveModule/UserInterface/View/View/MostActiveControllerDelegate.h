#pragma once

#include <QString>

// What the most-traded warrants' table tells its view controller.
class MostActiveControllerDelegate
{
public:
    virtual ~MostActiveControllerDelegate() = default;

    // A row was tapped: the warrant's id.
    virtual void didSelectWarrant(const QString& id) = 0;
};
