#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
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
    void enqueue(View* view)
    {
        if (enqueueHook_) {
            enqueueHook_(view);
        }
        view->hide();
        if (!view->reuseIdentifier().isEmpty() && factories_.contains(view->reuseIdentifier())) {
            pool_[view->reuseIdentifier()].append(view);
        } else {
            view->deleteLater();
        }
    }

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
    QHash<QString, Factory> factories_;
    QHash<QString, QList<View*>> pool_;
    std::map<Key, View*> visible_;
    std::function<void(View*)> enqueueHook_;
};

} // namespace ui
