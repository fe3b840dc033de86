/*
 * An emote that grows from nothing on entering the scene, plays its animation once, then shrinks
 * and removes itself.
 */
#include "battle/scenes/loading/WBFace.h"

#include "engine/Actions.h"
#include "engine/InstantActions.h"
#include "spritekit/WAnimationManager.h"

#include <string>

namespace {
constexpr float kFrameDelay = 0.1f;
}

eng::Ptr<WBFace> WBFace::faceWithFaceId(int id) {
    auto face = eng::Ptr<WBFace>::adopt(new WBFace());
    const std::string name = "face" + std::to_string(id);
    if (!WAnimationManagerQox::addAnimationToCharater(kSet, name, face, 0, zrQoxEquipMap{},
                                                      kFrameDelay))
        return nullptr;
    face->setAnimation(0);
    return face;
}

void WBFace::onEnter() {
    zrQoxSprite::onEnter();
    setScale(0);
    runAction(eng::ScaleTo::create(kPopTime, 1.0f));
    playOnce();
    scheduleUpdate();
}

void WBFace::update(float) {
    // The flag lets the leaving sequence start only once, since the animation still counts as done
    // afterwards.
    if (leaving_ || !isCurrentAnimationDone()) return;
    leaving_ = true;
    unscheduleUpdate();
    // Run as a sequence so that the removal waits until the shrinking has finished.
    runAction(eng::Sequence::create(
        {eng::ScaleTo::create(kPopTime, 0.0f), eng::RemoveSelf::create(true)}));
}
