#pragma once

#include "Library/BusinessLogic/Models/Markets/ProductSorting.h"
#include "Library/BusinessLogic/Services/Common/ReplyDecoding.h"

#include <memory>
#include <numeric>
#include <utility>
#include <vector>

// A product list that has arrived, sorted on the decoding thread (ProductSorting) in the order
// the stored setting asked for when it was handed over, so that the main thread only shows it.
// Each row keeps its place in the reply: when the setting changed meanwhile, rows() sorts the
// list anew from the reply's order, exactly as a sort of the reply on the main thread would.
template<typename T>
class SortedProducts
{
public:
    // The list sorted on the decoding thread after every reply handed over before it, delivered on
    // the main thread; dropped, unsorted, once its subscriber is gone.
    static Single<SortedProducts> sort(std::vector<T> list, bool byPriceChange)
    {
        auto shared = std::make_shared<std::vector<T>>(std::move(list));
        return ReplyDecoding::read<SortedProducts>(JsonReply(), [shared, byPriceChange](const JsonReply&) {
            return Mapped<SortedProducts>(SortedProducts(std::move(*shared), byPriceChange));
        });
    }

    // The rows in the order the setting asks for now.
    std::vector<T> rows(bool byPriceChange) &&
    {
        if (byPriceChange == byPriceChange_) {
            return std::move(rows_);
        }
        std::vector<T> reply(rows_.size());
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            reply[replyPlaces_[i]] = std::move(rows_[i]);
        }
        ProductSorting::sort(reply, byPriceChange);
        return reply;
    }

private:
    SortedProducts(std::vector<T> list, bool byPriceChange)
        : byPriceChange_(byPriceChange)
        , replyPlaces_(list.size())
    {
        std::iota(replyPlaces_.begin(), replyPlaces_.end(), std::size_t(0));
        ProductSorting::sort(replyPlaces_, byPriceChange,
                             [&list](std::size_t place) -> const T& { return list[place]; });
        rows_.reserve(list.size());
        for (std::size_t place : replyPlaces_) {
            rows_.push_back(std::move(list[place]));
        }
    }

    bool byPriceChange_ = false;
    std::vector<std::size_t> replyPlaces_;
    std::vector<T> rows_;
};
