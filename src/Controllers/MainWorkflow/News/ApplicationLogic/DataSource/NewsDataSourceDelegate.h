#pragma once

#include <QString>

// What the news list's rows tell the presenter.
class NewsDataSourceDelegate
{
public:
    virtual ~NewsDataSourceDelegate() = default;

    // The rows changed after a page: the screen brings its list to the front.
    virtual void dataSourceDidUpdate() = 0;
    // A row's delete button: the item is to be deleted, after a confirmation.
    virtual void didRequestDelete(const QString& id) = 0;
};
