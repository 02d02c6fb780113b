#pragma once

#include <QString>

// What a news row's delete button asks for.
class NewsCellViewModelDelegate
{
public:
    virtual ~NewsCellViewModelDelegate() = default;

    // The item with this id is to be deleted, after a confirmation.
    virtual void newsCellDidRequestDelete(const QString& id) = 0;
};
