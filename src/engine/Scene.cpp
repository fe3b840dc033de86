/*
 * Gives a new scene the director's window size, read once while the scene is constructed.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace eng {

Ptr<Scene> Scene::create() {
    return Ptr<Scene>::adopt(new Scene());
}

Scene::Scene() {
    positionAtAnchor_ = false;
    anchor_ = Vec2(0.5f, 0.5f);
    contentSize_ = Director::instance().winSize();
}

} // namespace eng
