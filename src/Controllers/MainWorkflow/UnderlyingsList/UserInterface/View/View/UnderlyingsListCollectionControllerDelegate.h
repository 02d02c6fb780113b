#pragma once

#include <QString>

// What the share list's collection controller tells its view controller.
class UnderlyingsListCollectionControllerDelegate
{
public:
    virtual ~UnderlyingsListCollectionControllerDelegate() = default;

    // A tile was tapped: its product's id.
    virtual void didSelectProduct(const QString& id) = 0;
};
