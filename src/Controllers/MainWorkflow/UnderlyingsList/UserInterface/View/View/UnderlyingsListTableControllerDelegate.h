#pragma once

#include <QString>

// What the share list's table controller tells its view controller.
class UnderlyingsListTableControllerDelegate
{
public:
    virtual ~UnderlyingsListTableControllerDelegate() = default;

    // A row was tapped: its product's id.
    virtual void didSelectProduct(const QString& id) = 0;
};
