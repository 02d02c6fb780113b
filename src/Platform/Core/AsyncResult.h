#pragma once

// AsyncResult<T, E>: the one asynchronous result type of the code base: "a stream that emits
// once on the main thread". It carries exactly one value or one error, delivered once, always on
// the main thread; callers subscribe with a value handler and an error handler and keep no
// handle to cancel (dropping interest does not cancel the work).
//
// Why a small type of our own rather than QFuture/QPromise: the code base needs cold results
// (the work starts when subscribed, like the request streams the screens build and combine),
// delivery pinned to the main thread whatever thread produced the value, errors of our own
// error type rather than exceptions, and map/flatMap/zip over them. QFuture gives hot results,
// exception-based errors and continuations whose thread depends on the producer; wrapping it
// would be more code than this.
//
// Delivery rules:
// - The producer runs on the subscribing thread, when subscribe() is called (once per
//   subscription).
// - The first emission wins; later emissions are ignored.
// - An emission made on the main thread after subscribe() has returned is delivered at once;
//   one made during subscribe() itself or on another thread is posted to the main thread's
//   event loop. So a handler never runs inside the subscribe() call that installed it.
// - Handlers are released after delivery (no reference cycles through captured owners).
// - A subscriber may name its own life (subscribe with a weak pointer to it): a producer can then
//   ask its emitter whether the subscriber is gone (subscriberGone) and leave costly work that
//   nobody waits for undone. map, flatMap, catchError and zip pass the question on to the results
//   they subscribe to. A subscription without a named subscriber is never gone: its outcome is
//   always delivered.

#include "Platform/Core/MainQueue.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

// The value of a result that carries no data.
using Unit = std::monostate;

template<typename T, typename E>
class AsyncResult;

namespace async_detail {

template<typename T, typename E>
struct State {
    std::function<void(T)> onValue;
    std::function<void(E)> onError;
    std::atomic<bool> emitted { false };
    std::atomic<bool> subscribing { true };
    std::mutex mutex; // guards the handlers while they are moved out for delivery
    // Whether the subscriber is gone; set before the producer runs and never changed after, so
    // that any thread may ask it.
    std::function<bool()> subscriberGone;

    void deliver(std::function<void()> call, bool allowNow)
    {
        if (allowNow && MainQueue::isMainThread()) {
            call();
        } else {
            MainQueue::async(std::move(call));
        }
    }
};

// The question a result subscribed on behalf of the emitter's subscriber passes on.
template<typename Emitter>
std::function<bool()> goneWith(const Emitter& emitter)
{
    return [emitter] { return emitter.subscriberGone(); };
}

template<typename T>
struct IsAsyncResult : std::false_type {
};
template<typename T, typename E>
struct IsAsyncResult<AsyncResult<T, E>> : std::true_type {
};

} // namespace async_detail

// The producer's side: emit one value or one error. Copyable; all copies share one state.
template<typename T, typename E>
class AsyncEmitter
{
public:
    explicit AsyncEmitter(std::shared_ptr<async_detail::State<T, E>> state)
        : state_(std::move(state))
    {
    }

    void onValue(T value) const
    {
        auto state = state_;
        if (!state || state->emitted.exchange(true)) {
            return;
        }
        std::function<void(T)> handler;
        {
            std::lock_guard lock(state->mutex);
            handler = std::move(state->onValue);
            state->onError = nullptr;
        }
        if (!handler) {
            return;
        }
        state->deliver(
            [handler = std::move(handler), value = std::move(value)]() mutable { handler(std::move(value)); },
            !state->subscribing.load());
    }

    void onError(E error) const
    {
        auto state = state_;
        if (!state || state->emitted.exchange(true)) {
            return;
        }
        std::function<void(E)> handler;
        {
            std::lock_guard lock(state->mutex);
            handler = std::move(state->onError);
            state->onValue = nullptr;
        }
        if (!handler) {
            return;
        }
        state->deliver(
            [handler = std::move(handler), error = std::move(error)]() mutable { handler(std::move(error)); },
            !state->subscribing.load());
    }

    bool hasEmitted() const { return state_ && state_->emitted.load(); }

    // Whether the subscriber that named its life is gone (never for one that did not). Any thread
    // may ask.
    bool subscriberGone() const { return state_ && state_->subscriberGone && state_->subscriberGone(); }

private:
    std::shared_ptr<async_detail::State<T, E>> state_;
};

template<typename T, typename E>
class AsyncResult
{
public:
    using ValueType = T;
    using ErrorType = E;
    using Emitter = AsyncEmitter<T, E>;
    using Producer = std::function<void(Emitter)>;

    AsyncResult() = default; // an empty result never emits

    static AsyncResult create(Producer producer) { return AsyncResult(std::move(producer)); }

    static AsyncResult just(T value)
    {
        return create([value = std::move(value)](Emitter emitter) { emitter.onValue(value); });
    }

    static AsyncResult failure(E error)
    {
        return create([error = std::move(error)](Emitter emitter) { emitter.onError(error); });
    }

    // Starts the work. Either handler may be empty (the outcome is then dropped).
    void subscribe(std::function<void(T)> onValue, std::function<void(E)> onError = {}) const
    {
        subscribeWhile({}, std::move(onValue), std::move(onError));
    }

    // Starts the work for a subscriber that names its life: once it is gone, the producers may
    // leave the work undone and emit nothing (see subscriberGone).
    void subscribe(std::weak_ptr<const void> subscriber, std::function<void(T)> onValue,
                   std::function<void(E)> onError = {}) const
    {
        subscribeWhile([subscriber = std::move(subscriber)] { return subscriber.expired(); }, std::move(onValue),
                       std::move(onError));
    }

    // Transforms the value; errors pass through unchanged.
    template<typename F>
    auto map(F transform) const -> AsyncResult<std::invoke_result_t<F, T>, E>
    {
        using U = std::invoke_result_t<F, T>;
        auto source = *this;
        return AsyncResult<U, E>::create([source, transform](AsyncEmitter<U, E> emitter) {
            source.subscribeWhile(
                async_detail::goneWith(emitter),
                [emitter, transform](T value) { emitter.onValue(transform(std::move(value))); },
                [emitter](E error) { emitter.onError(std::move(error)); });
        });
    }

    // Chains another result that depends on the value.
    template<typename F>
    auto flatMap(F next) const -> std::invoke_result_t<F, T>
    {
        using Next = std::invoke_result_t<F, T>;
        static_assert(async_detail::IsAsyncResult<Next>::value, "flatMap must return an AsyncResult");
        using U = typename Next::ValueType;
        auto source = *this;
        return Next::create([source, next](AsyncEmitter<U, E> emitter) {
            source.subscribeWhile(
                async_detail::goneWith(emitter),
                [emitter, next](T value) {
                    next(std::move(value))
                        .subscribeWhile(
                            async_detail::goneWith(emitter),
                            [emitter](U result) { emitter.onValue(std::move(result)); },
                            [emitter](E error) { emitter.onError(std::move(error)); });
                },
                [emitter](E error) { emitter.onError(std::move(error)); });
        });
    }

    // Turns an error into a value (or another error).
    template<typename F>
    AsyncResult catchError(F recover) const
    {
        auto source = *this;
        return create([source, recover](Emitter emitter) {
            source.subscribeWhile(
                async_detail::goneWith(emitter), [emitter](T value) { emitter.onValue(std::move(value)); },
                [emitter, recover](E error) {
                    recover(std::move(error))
                        .subscribeWhile(
                            async_detail::goneWith(emitter), [emitter](T value) { emitter.onValue(std::move(value)); },
                            [emitter](E next) { emitter.onError(std::move(next)); });
                });
        });
    }

    // Starts the work with the question whether the subscriber is gone (empty: never).
    void subscribeWhile(std::function<bool()> subscriberGone, std::function<void(T)> onValue,
                        std::function<void(E)> onError) const
    {
        auto state = std::make_shared<async_detail::State<T, E>>();
        state->onValue = std::move(onValue);
        state->onError = std::move(onError);
        state->subscriberGone = std::move(subscriberGone);
        if (producer_) {
            producer_(Emitter(state));
        }
        state->subscribing = false;
    }

private:
    explicit AsyncResult(Producer producer)
        : producer_(std::move(producer))
    {
    }

    Producer producer_;
};

// Waits for both results and delivers them together; fails with the first error (the other
// outcome is then ignored).
template<typename A, typename B, typename E>
AsyncResult<std::pair<A, B>, E> zip(AsyncResult<A, E> first, AsyncResult<B, E> second)
{
    using Pair = std::pair<A, B>;
    return AsyncResult<Pair, E>::create([first, second](AsyncEmitter<Pair, E> emitter) {
        struct Join {
            std::mutex mutex;
            std::optional<A> a;
            std::optional<B> b;
        };
        auto join = std::make_shared<Join>();
        auto finishIfBoth = [emitter, join] {
            std::optional<Pair> both;
            {
                std::lock_guard lock(join->mutex);
                if (join->a && join->b) {
                    both.emplace(std::move(*join->a), std::move(*join->b));
                    join->a.reset();
                    join->b.reset();
                }
            }
            if (both) {
                emitter.onValue(std::move(*both));
            }
        };
        first.subscribeWhile(
            async_detail::goneWith(emitter),
            [join, finishIfBoth](A value) {
                {
                    std::lock_guard lock(join->mutex);
                    join->a.emplace(std::move(value));
                }
                finishIfBoth();
            },
            [emitter](E error) { emitter.onError(std::move(error)); });
        second.subscribeWhile(
            async_detail::goneWith(emitter),
            [join, finishIfBoth](B value) {
                {
                    std::lock_guard lock(join->mutex);
                    join->b.emplace(std::move(value));
                }
                finishIfBoth();
            },
            [emitter](E error) { emitter.onError(std::move(error)); });
    });
}
