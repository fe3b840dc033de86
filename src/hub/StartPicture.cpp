/*
 * Computes the start picture's stretch, places the picture, and carries out a first-scene decision
 * by writing the tutorial globals and then opening the scene.
 */
#include "hub/StartPicture.h"

#include "base/Log.h"
#include "core/Navigation.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Sprite.h"
#include "protocol/task/TaskMessages.h"

namespace pq {

namespace {
constexpr float kTurn = 90;
}

float startPictureStretch(float windowWidthPixels) {
    if (windowWidthPixels > kDesignWidthPixels && windowWidthPixels <= kWidestStretchedPixels)
        return windowWidthPixels / kDesignWidthPixels;
    return 1;
}

float loginPictureStretch(float windowWidthPixels) {
    constexpr int kNarrowestStretched = 1025;
    // Cutting to whole pixels moves both limits: 1024.9 counts as 1024 and gives 1, while 1136.5
    // counts as 1136 and still stretches, by about 1.18. At 1000 this gives 1, where
    // startPictureStretch() gives about 1.04.
    const int whole = static_cast<int>(windowWidthPixels);
    if (whole >= kNarrowestStretched && whole <= kWidestStretchedPixels)
        return windowWidthPixels / kDesignWidthPixels;
    return 1;
}

void addStartPicture(eng::Node* parent, eng::Vec2 centre, float stretch) {
    auto picture = eng::Sprite::create(kStartPicture);
    if (!picture) return;
    picture->setRotation(kTurn);
    picture->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    picture->setPosition(centre);
    // Turned by 90 degrees, the picture's vertical axis runs along the screen's width.
    picture->setScaleY(stretch);
    parent->addChild(picture);
}

void openFirstScene(const startflow::FirstSceneDecision& d,
                    const std::function<void()>& createRoom) {
    using startflow::FirstScene;
    kvt_global& g = WKVT_GLOBAL;
    // The globals are set before the scene opens, so it starts with the new values. Fields the
    // decision does not touch keep what they held.
    if (d.touchTeaching) g.teachRunning = d.teaching;
    if (d.setStage) g.teachStep = d.stage;
    if (d.finishTutorialRow && g.account.noviceTasks)
        g.account.noviceTasks->sendFinish(startflow::kNewPlayerTutorial);
    logInfo("startflow", "first scene ", static_cast<int>(d.scene), ", tutorial ",
            g.teachRunning ? 1 : 0, ", stage ", g.teachStep);
    switch (d.scene) {
    case FirstScene::Island: navigation().island.open(); return;
    case FirstScene::TutorialBattle: navigation().teach.open(); return;
    case FirstScene::Hall: navigation().hall.open(); return;
    case FirstScene::CreatedRoom:
        // With an empty `createRoom` no scene is opened here.
        if (createRoom) createRoom();
        return;
    }
}

} // namespace pq
