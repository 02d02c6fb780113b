#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace ui {

// The views of a list: those on screen by key, and a pool of views off screen by reuse
// identifier, made by one factory per identifier. View needs reuseIdentifier(),
// setReuseIdentifier() and prepareForReuse().
template<typename Key, typename View>
class ReusableViews
{
public:
    using Factory = std::function<View*()>;

    void registerFactory(const QString& identifier, Factory factory)
    {
        factories_.insert(identifier, std::move(factory));
    }

    // Told of each view that goes to the pool.
    void setEnqueueHook(std::function<void(View*)> hook) { enqueueHook_ = std::move(hook); }

    // A pooled view after its prepareForReuse(), a new one, or null for an unknown identifier.
    View* dequeue(const QString& identifier, QWidget* parent)
    {
        auto pooled = pool_.find(identifier);
        if (pooled != pool_.end() && !pooled->isEmpty()) {
            View* view = pooled->takeLast();
            stillShown_.removeOne(view);
            view->prepareForReuse();
            return view;
        }
        const auto factory = factories_.constFind(identifier);
        if (factory == factories_.constEnd()) {
            return nullptr;
        }
        View* view = (*factory)();
        view->setParent(parent);
        view->setReuseIdentifier(identifier);
        return view;
    }

    // Hides the view and pools it; a view that no factory made is deleted later.
    void enqueue(View* view) { enqueue(view, true); }

    View* visible(const Key& key) const
    {
        const auto found = visible_.find(key);
        return found == visible_.end() ? nullptr : found->second;
    }
    void setVisible(const Key& key, View* view) { visible_[key] = view; }
    bool isVisible(const Key& key) const { return visible_.count(key) > 0; }
    bool isEmpty() const { return visible_.empty(); }
    const std::map<Key, View*>& visibleMap() const { return visible_; }

    std::vector<View*> visibleViews() const
    {
        std::vector<View*> result;
        for (const auto& [key, view] : visible_) {
            result.push_back(view);
        }
        return result;
    }

    std::vector<Key> visibleKeys() const
    {
        std::vector<Key> result;
        for (const auto& [key, view] : visible_) {
            result.push_back(key);
        }
        return result;
    }

    std::optional<Key> keyOf(const View* view) const
    {
        for (const auto& [key, shown] : visible_) {
            if (shown == view) {
                return key;
            }
        }
        return std::nullopt;
    }

    // Gives every view on screen the key `map` makes of its own (rows moved): the views stay
    // as they are, bound to what they showed. `map` must not make two keys alike.
    template<typename Map>
    void rekey(Map map)
    {
        std::map<Key, View*> moved;
        for (const auto& [key, view] : visible_) {
            moved.emplace(map(key), view);
        }
        visible_ = std::move(moved);
    }

    // Takes the view of the key off screen (into the pool).
    void recycle(const Key& key)
    {
        const auto found = visible_.find(key);
        if (found != visible_.end()) {
            View* view = found->second;
            visible_.erase(found);
            enqueue(view);
        }
    }

    // Pools the views of the keys, last key first, but leaves them on screen until
    // hideRecycledShown(): a view bound again to its key at once (the next dequeue of its
    // identifier takes the view of the first key) is neither hidden nor shown again, which would
    // lay out and draw all of it anew.
    void recycleShown(std::vector<Key> keys)
    {
        std::sort(keys.begin(), keys.end());
        for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
            const auto found = visible_.find(*key);
            if (found == visible_.end()) {
                continue;
            }
            View* view = found->second;
            visible_.erase(found);
            if (enqueue(view, false)) {
                stillShown_.append(view);
            }
        }
    }

    // Hides the views that recycleShown() pooled and no dequeue has taken since.
    void hideRecycledShown()
    {
        const QList<View*> views = std::exchange(stillShown_, {});
        for (View* view : views) {
            view->hide();
        }
    }

    // Takes every view whose key `keep` refuses off screen.
    template<typename Keep>
    void recycleUnless(Keep keep)
    {
        for (auto it = visible_.begin(); it != visible_.end();) {
            if (!keep(it->first)) {
                View* view = it->second;
                it = visible_.erase(it);
                enqueue(view);
            } else {
                ++it;
            }
        }
    }

    void recycleAll()
    {
        recycleUnless([](const Key&) { return false; });
    }

private:
    // Pools the view (hidden unless asked not to); whether it went to the pool.
    bool enqueue(View* view, bool hide)
    {
        if (enqueueHook_) {
            enqueueHook_(view);
        }
        const bool pooled = !view->reuseIdentifier().isEmpty() && factories_.contains(view->reuseIdentifier());
        if (hide || !pooled) {
            view->hide();
        }
        if (pooled) {
            pool_[view->reuseIdentifier()].append(view);
        } else {
            view->deleteLater();
        }
        return pooled;
    }

    QHash<QString, Factory> factories_;
    QHash<QString, QList<View*>> pool_;
    std::map<Key, View*> visible_;
    std::function<void(View*)> enqueueHook_;
    // Pooled views left on screen by recycleShown().
    QList<View*> stillShown_;
};

} // namespace ui
