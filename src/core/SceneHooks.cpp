/*
 * Holds one process-wide set of scene factories keyed by name and one optional changer. Showing a
 * scene looks up its factory, makes the scene with the route's tag and hands it to the changer or,
 * without one, to the engine's director. Nothing here locks, so filling and showing must stay on
 * one thread.
 */
#include "core/SceneHooks.h"

#include "base/Log.h"
#include "engine/Director.h"
#include "engine/Scene.h"

#include <map>
#include <string>

namespace pq {

namespace {

struct Hooks {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, SceneFactory, std::less<>> factories;
    SceneChanger changer;
};

Hooks& hooks() {
    static Hooks instance;
    return instance;
}

// The engine's director without the UI layer's tag stack.
void changeOnEngine(SceneChange change, eng::Scene* scene) {
    eng::Director& director = eng::Director::instance();
    // Read before any change, since with no scene there is nothing to replace or pop and the new
    // one must be run instead.
    bool empty = director.sceneCount() == 0;
    switch (change) {
    case SceneChange::Run: director.runWithScene(scene); return;
    case SceneChange::Replace:
        if (empty)
            director.runWithScene(scene);
        else
            director.replaceScene(scene);
        return;
    case SceneChange::Reset:
        if (empty) {
            director.runWithScene(scene);
            return;
        }
        // With three scenes stacked, the pop leaves the root and the replace swaps it, so the new
        // scene is alone.
        director.popToRootScene();
        director.replaceScene(scene);
        return;
    }
}

} // namespace

void setSceneFactory(std::string_view name, SceneFactory factory) {
    if (factory)
        hooks().factories.insert_or_assign(std::string(name), std::move(factory));
    else if (auto it = hooks().factories.find(name); it != hooks().factories.end())
        hooks().factories.erase(it);
}

void setSceneChanger(SceneChanger changer) {
    hooks().changer = std::move(changer);
}

void clearSceneHooks() {
    hooks().factories.clear();
    hooks().changer = nullptr;
}

bool showScene(const SceneRoute& route, SceneChange change) {
    auto it = hooks().factories.find(route.name);
    if (it == hooks().factories.end()) {
        logWarn("scenes", "not available yet: ", route.name, " (tag ", route.tag,
                "); nothing is shown");
        return false;
    }
    // This local pointer holds the scene until the change is made; the changer gets a bare
    // pointer.
    eng::Ptr<eng::Scene> scene = it->second(route.tag);
    if (!scene) {
        logWarn("scenes", route.name, " (tag ", route.tag, ") could not be made");
        return false;
    }
    if (hooks().changer)
        hooks().changer(change, scene.get());
    else
        changeOnEngine(change, scene.get());
    return true;
}

} // namespace pq
