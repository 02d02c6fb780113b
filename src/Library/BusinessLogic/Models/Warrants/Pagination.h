#pragma once

#include "Library/Constants/ApiRoutes.h"

#include <QString>

#include <map>

// The paging state of one list. The page size is fixed when the state is made; the list screens
// start with Pagination(20), that is start 0, page 0 and more pages to come.
class Pagination
{
public:
    explicit Pagination(qint64 count, qint64 startAt = 0, qint64 atPage = 0, bool morePages = true);

    qint64 start = 0;        // offset of the first item of the next page: page * count
    qint64 page = 0;         // zero-based number of the next page to load
    bool hasMoreNext = true; // whether another page may follow

    qint64 count() const { return count_; }

    // After a page of `recordCount` records: another page may follow only when the page was
    // full, and then the next page is the following one.
    void didLoadPage(qsizetype recordCount);
    // Back to the first page, e.g. when a list reloads for a new filter.
    void reset();

    // Exactly the two query entries "filter.pageNumber" (the page) and "filter.pageSize" (the
    // count), as decimal texts; start and hasMoreNext are not sent.
    std::map<K::ApiRoutes::Pagination, QString> parameters() const;

    friend bool operator==(const Pagination&, const Pagination&) = default;

private:
    qint64 count_;
};
