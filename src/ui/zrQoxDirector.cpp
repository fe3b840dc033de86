/*
 * Moves the client between scenes by changing the tag stack first and then handing the same change
 * to the engine's director, so that both move in step. A null scene is refused before either stack
 * is touched. Going back to a scene searches the tags alone; the engine is only told how many
 * times to pop.
 */
#include "ui/zrQoxDirector.h"

#include "base/Log.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {
constexpr float kDesignWidth = 960;
constexpr float kDesignHeight = 640;

eng::Director& engine() {
    return eng::Director::instance();
}

bool refuseNull(const eng::Scene* scene, const char* what) {
    if (scene) return false;
    pq::logWarn("ui", "director: ", what, " without a scene ignored");
    return true;
}
} // namespace

zrQoxDirector* zrQoxDirector::sharedDirector() {
    static zrQoxDirector director;
    return &director;
}

int zrQoxDirector::topTag() const {
    return tags_.empty() ? pq::SceneTag::None : tags_.back();
}

void zrQoxDirector::reset() {
    tags_.clear();
    scaleFactor_ = 1.0f;
}

void zrQoxDirector::runWithScene(eng::Scene* scene) {
    if (refuseNull(scene, "run")) return;
    tags_.push_back(scene->tag());
    engine().runWithScene(scene);
}

void zrQoxDirector::replaceScene(eng::Scene* scene) {
    if (refuseNull(scene, "replace")) return;
    // An empty tag stack has nothing to drop but still gets the new tag, so its depth goes from 0
    // to 1.
    if (!tags_.empty()) tags_.pop_back();
    tags_.push_back(scene->tag());
    engine().replaceScene(scene);
}

void zrQoxDirector::pushScene(eng::Scene* scene) {
    if (refuseNull(scene, "push")) return;
    tags_.push_back(scene->tag());
    engine().pushScene(scene);
}

void zrQoxDirector::popScene() {
    if (!tags_.empty()) tags_.pop_back();
    engine().popScene();
}

void zrQoxDirector::resetToScene(eng::Scene* scene) {
    if (refuseNull(scene, "reset")) return;
    // With no tag recorded there is no known scene to replace, so the new one is pushed.
    if (tags_.empty()) {
        pushScene(scene);
        return;
    }
    // With tags {4, 7, 9} this pops 9 and 7 from both stacks, and the new scene then takes the
    // place of 4.
    while (tags_.size() > 1)
        popScene();
    replaceScene(scene);
}

void zrQoxDirector::backToScene(int tag) {
    for (size_t i = tags_.size(); i-- > 0;) {
        if (tags_[i] != tag) continue;
        // Tags {1, 2, 3, 2, 5} searched for 2 stop at i = 3: one pop, four tags left. When the top
        // already has the tag, pops is 0 and nothing moves.
        size_t pops = tags_.size() - 1 - i;
        tags_.resize(i + 1);
        for (size_t k = 0; k < pops; ++k)
            engine().popScene();
        return;
    }
}

void zrQoxDirector::installSceneChanger() {
    pq::navigation().setSceneChanger([](pq::SceneChange change, eng::Scene* scene) {
        zrQoxDirector* director = sharedDirector();
        switch (change) {
        case pq::SceneChange::Run: return director->runWithScene(scene);
        case pq::SceneChange::Replace: return director->replaceScene(scene);
        case pq::SceneChange::Push: return director->pushScene(scene);
        case pq::SceneChange::Reset: return director->resetToScene(scene);
        }
    });
}

eng::Vec2 zrQoxDirector::designScale(eng::Size windowPixels) {
    return {windowPixels.width / kDesignWidth, windowPixels.height / kDesignHeight};
}
