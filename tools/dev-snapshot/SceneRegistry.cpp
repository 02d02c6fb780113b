#include "SceneRegistry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

SceneRegistry::Registration::Registration(Scene scene)
{
    SceneRegistry::shared().add(std::move(scene));
}

SceneRegistry& SceneRegistry::shared()
{
    // Built on first use: the Registration objects of the scene files run before main(), in no
    // particular order.
    static SceneRegistry registry;
    return registry;
}

const std::vector<SceneRegistry::Scene>& SceneRegistry::scenes() const
{
    return scenes_;
}

QStringList SceneRegistry::names() const
{
    QStringList result;
    for (const Scene& scene : scenes_) {
        result.append(scene.name);
    }
    return result;
}

const SceneRegistry::Scene* SceneRegistry::find(const QString& name) const
{
    const auto it = std::find_if(scenes_.begin(), scenes_.end(),
                                 [&](const Scene& scene) { return scene.name == name; });
    return it == scenes_.end() ? nullptr : &*it;
}

void SceneRegistry::add(Scene scene)
{
    if (find(scene.name)) {
        // Runs before main(): no Qt message handler to rely on yet.
        std::fprintf(stderr, "dev-snapshot: two scenes are named \"%s\"\n", qPrintable(scene.name));
        std::abort();
    }
    const auto position = std::lower_bound(scenes_.begin(), scenes_.end(), scene.name,
                                           [](const Scene& s, const QString& name) { return s.name < name; });
    scenes_.insert(position, std::move(scene));
}
