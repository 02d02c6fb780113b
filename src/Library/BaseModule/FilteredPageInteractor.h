#pragma once

#include "Library/BusinessLogic/Models/Warrants/Pagination.h"
#include "Library/BusinessLogic/Models/Warrants/ProductFilterModel.h"
#include "Library/BusinessLogic/Network/Session/AuthStatus.h"
#include "Library/BusinessLogic/Network/Session/StoredSettings.h"
#include "Library/Constants/ApiRoutes.h"
#include "Library/Constants/Errors/Single.h"
#include "Platform/Core/UserDefaults.h"

#include <QJsonObject>
#include <QJsonValue>

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The paging rules that the warrant and mini-future lists share, as the base of their
// interactors: pages of 20 asked one at a time (`isLoadingData`), the saved filter of a
// subscriber asked before every page while no filter is in force, and the replies of requests
// made before the latest restart dropped whole: no rows, no paging move, no output call (the
// newer request keeps `isLoadingData`). Main thread only; every reply arrives there.
//
// Derived (made by std::make_shared) befriends this class and provides:
//     productId(), filterModel()                                    the list's product and filter
//     bool sendsListView() const;                                   the view flag with a filter
//     static constexpr Key kProductKey, kViewKey;                   their query keys
//     Single<std::optional<Filter>> requestSavedFilter();           the saved-filter request
//     Single<std::vector<Record>> requestPage(const QJsonObject&);  the one page request
//     void pageLoaded(const std::vector<Record>&);   void loadingFailed(const ErrorBuilder&);
//     void savedFilterLoaded(const Filter&);         (the output calls)
template<typename Derived, typename Record, typename Filter>
class FilteredPageInteractor : public std::enable_shared_from_this<Derived>
{
public:
    static constexpr qint64 kPageSize = 20;

    const Pagination& pagination() const { return pagination_; }
    bool isLoadingData() const { return isLoadingData_; }

protected:
    // The next page, when one is due and none is under way: with the filter in force, else (for
    // a subscriber, after asking for the saved filter) without one. A saved filter goes to the
    // output, whose presenter applies it; none, or a not-found reply, gives the plain page; any
    // other error goes to the output and leaves the list ready to ask again.
    void loadNextPage(bool hasFilter)
    {
        if (!pagination_.hasMoreNext || isLoadingData_) {
            return;
        }
        isLoadingData_ = true;
        if (hasFilter) {
            loadFiltered();
            return;
        }
        if (!isSubscriber()) {
            loadPlain();
            return;
        }
        std::weak_ptr<Derived> weakSelf = this->weak_from_this();
        const quint64 generation = generation_;
        derived().requestSavedFilter().subscribe(
            [weakSelf, generation](std::optional<Filter> filter) {
                const std::shared_ptr<Derived> self = weakSelf.lock();
                if (!self || base(*self).generation_ != generation) {
                    return;
                }
                if (filter) {
                    self->savedFilterLoaded(*filter);
                } else {
                    base(*self).loadPlain();
                }
            },
            [weakSelf, generation](const ErrorBuilder& error) {
                const std::shared_ptr<Derived> self = weakSelf.lock();
                if (!self || base(*self).generation_ != generation) {
                    return;
                }
                if (error.is(K::ErrorsConstant::notFound)) {
                    base(*self).loadPlain();
                    return;
                }
                self->loadingFailed(error);
                if (base(*self).generation_ == generation) {
                    base(*self).isLoadingData_ = false;
                }
            });
    }

    // Back to the first page with the filter in force (or none), a request under way; the
    // replies of the requests made so far are dropped.
    void restart()
    {
        pagination_.reset();
        isLoadingData_ = true;
        ++generation_;
        if (derived().filterModel()) {
            loadFiltered();
        } else {
            loadPlain();
        }
    }

    // The filter with the list's product (and an empty title) when it names none.
    std::optional<Filter> withListProduct(std::optional<Filter> filter)
    {
        const std::optional<QString> productId = derived().productId();
        if (filter && !filter->productFilterModel && productId) {
            filter->productFilterModel = ProductFilterModel { *productId, QString() };
        }
        return filter;
    }

    // The page without a filter: only the list's product, when it has one.
    void loadPlain()
    {
        std::map<Key, QJsonValue> parameters;
        if (const std::optional<QString> productId = derived().productId()) {
            parameters[Derived::kProductKey] = *productId;
        }
        sendPage(parameters);
    }

    // The page with the filter in force: its parameters, the list's product in place of the
    // filter's, and the view flag where the list sends it.
    void loadFiltered()
    {
        const std::optional<Filter>& filter = derived().filterModel();
        if (!filter) {
            return;
        }
        std::map<Key, QJsonValue> parameters = filter->parameters();
        if (const std::optional<QString> productId = derived().productId()) {
            parameters[Derived::kProductKey] = *productId;
        }
        if (derived().sendsListView()) {
            parameters[Derived::kViewKey] = QStringLiteral("true");
        }
        sendPage(parameters);
    }

private:
    using Key = typename decltype(std::declval<const Filter&>().parameters())::key_type;

    // Sends the page of the current paging with these filter parameters: the records go to the
    // output, then a full page moves the paging on and a short one ends it; an error goes to the
    // output and leaves the page to be asked again.
    void sendPage(const std::map<Key, QJsonValue>& parameters)
    {
        QJsonObject query;
        for (const auto& [key, value] : parameters) {
            query.insert(K::ApiRoutes::rawValue(key), value);
        }
        for (const auto& [key, value] : pagination_.parameters()) {
            query.insert(K::ApiRoutes::rawValue(key), value);
        }
        std::weak_ptr<Derived> weakSelf = this->weak_from_this();
        const quint64 generation = generation_;
        derived().requestPage(query).subscribe(
            [weakSelf, generation](const std::vector<Record>& records) {
                const std::shared_ptr<Derived> self = weakSelf.lock();
                if (!self || base(*self).generation_ != generation) {
                    return;
                }
                self->pageLoaded(records);
                // The output may have started over (a filter applied from its call).
                if (base(*self).generation_ == generation) {
                    base(*self).pagination_.didLoadPage(qsizetype(records.size()));
                    base(*self).isLoadingData_ = false;
                }
            },
            [weakSelf, generation](const ErrorBuilder& error) {
                const std::shared_ptr<Derived> self = weakSelf.lock();
                if (!self || base(*self).generation_ != generation) {
                    return;
                }
                self->loadingFailed(error);
                if (base(*self).generation_ == generation) {
                    base(*self).isLoadingData_ = false;
                }
            });
    }

    // Only "Subscriber" stored under "kAuthStatusKey" counts; the stored token is not consulted.
    static bool isSubscriber()
    {
        const std::optional<QString> raw = UserDefaults::standard().stringForKey(
            QString::fromLatin1(StoredSettings::kAuthStatusKey));
        return raw && authStatusFromRawValue(*raw) == AuthStatus::subscriber;
    }

    Derived& derived() { return static_cast<Derived&>(*this); }
    static FilteredPageInteractor& base(Derived& self) { return self; }

    Pagination pagination_ { kPageSize };
    bool isLoadingData_ = false;
    // Counts the restarts; a reply carries the count of its request.
    quint64 generation_ = 0;
};
