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
    using Factory = std::function<View *()>;

    void registerFactory(const QString &identifier, Factory factory)
    {
        m_factories.insert(identifier, std::move(factory));
    }

    // Told of each view that goes to the pool.
    void setEnqueueHook(std::function<void(View *)> hook) { m_enqueueHook = std::move(hook); }

    // A pooled view after its prepareForReuse(), a new one, or null for an unknown identifier.
    View *dequeue(const QString &identifier, QWidget *parent)
    {
        auto pooled = m_pool.find(identifier);
        if (pooled != m_pool.end() && !pooled->isEmpty()) {
            View *view = pooled->takeLast();
            view->prepareForReuse();
            return view;
        }
        const auto factory = m_factories.constFind(identifier);
        if (factory == m_factories.constEnd()) {
            return nullptr;
        }
        View *view = (*factory)();
        view->setParent(parent);
        view->setReuseIdentifier(identifier);
        return view;
    }

    // Hides the view and pools it; a view that no factory made is deleted later.
    void enqueue(View *view)
    {
        if (m_enqueueHook) {
            m_enqueueHook(view);
        }
        view->hide();
        if (!view->reuseIdentifier().isEmpty() && m_factories.contains(view->reuseIdentifier())) {
            m_pool[view->reuseIdentifier()].append(view);
        } else {
            view->deleteLater();
        }
    }

    View *visible(const Key &key) const
    {
        const auto found = m_visible.find(key);
        return found == m_visible.end() ? nullptr : found->second;
    }
    void setVisible(const Key &key, View *view) { m_visible[key] = view; }
    bool isVisible(const Key &key) const { return m_visible.count(key) > 0; }
    bool isEmpty() const { return m_visible.empty(); }
    const std::map<Key, View *> &visibleMap() const { return m_visible; }

    std::vector<View *> visibleViews() const
    {
        std::vector<View *> result;
        for (const auto &[key, view] : m_visible) {
            result.push_back(view);
        }
        return result;
    }

    std::vector<Key> visibleKeys() const
    {
        std::vector<Key> result;
        for (const auto &[key, view] : m_visible) {
            result.push_back(key);
        }
        return result;
    }

    std::optional<Key> keyOf(const View *view) const
    {
        for (const auto &[key, shown] : m_visible) {
            if (shown == view) {
                return key;
            }
        }
        return std::nullopt;
    }

    // Takes the view of the key off screen (into the pool).
    void recycle(const Key &key)
    {
        const auto found = m_visible.find(key);
        if (found != m_visible.end()) {
            View *view = found->second;
            m_visible.erase(found);
            enqueue(view);
        }
    }

    // Takes every view whose key `keep` refuses off screen.
    template<typename Keep>
    void recycleUnless(Keep keep)
    {
        for (auto it = m_visible.begin(); it != m_visible.end();) {
            if (!keep(it->first)) {
                View *view = it->second;
                it = m_visible.erase(it);
                enqueue(view);
            } else {
                ++it;
            }
        }
    }

    void recycleAll()
    {
        recycleUnless([](const Key &) { return false; });
    }

private:
    QHash<QString, Factory> m_factories;
    QHash<QString, QList<View *>> m_pool;
    std::map<Key, View *> m_visible;
    std::function<void(View *)> m_enqueueHook;
};

} // namespace ui
