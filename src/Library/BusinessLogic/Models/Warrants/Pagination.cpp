/*
 * Tracks which page of a list to request: parameters describes the current one, didLoadPage moves
 * on after a full page, and reset starts over.
 */
#include "Pagination.h"

Pagination::Pagination(qint64 count, qint64 startAt, qint64 atPage, bool morePages)
    : start(startAt)
    , page(atPage)
    , hasMoreNext(morePages)
    , count_(count)
{
}

void Pagination::didLoadPage(qsizetype recordCount)
{
    // With a count of 20 on page 0, 20 records lead to page 1 and start 20, while 19 end the list
    // and leave both unchanged.
    hasMoreNext = recordCount >= count_;
    if (hasMoreNext) {
        page += 1;
        start = page * count_;
    }
}

void Pagination::reset()
{
    start = 0;
    page = 0;
    hasMoreNext = true;
}

std::map<K::ApiRoutes::Pagination, QString> Pagination::parameters() const
{
    return {
        { K::ApiRoutes::Pagination::page, QString::number(page) },
        { K::ApiRoutes::Pagination::count, QString::number(count_) },
    };
}
