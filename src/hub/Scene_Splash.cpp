/*
 * Resets the game state on first entry and then leaves the work to the GameIPDConnect singleton,
 * which this scene starts after a delay, steps on each frame and closes on exit.
 */
#include "hub/Scene_Splash.h"

#include "core/GameIPDConnect.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/InstantActions.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "hub/StartPicture.h"
#include "ui/ScenePattern.h"

eng::Ptr<eng::Scene> Scene_Splash::scene(int tag) {
    return pq::screenScene<Scene_Splash>(tag);
}

eng::Ptr<Scene_Splash> Scene_Splash::node() {
    return eng::Ptr<Scene_Splash>::adopt(new Scene_Splash());
}

void Scene_Splash::onEnter() {
    eng::Layer::onEnter();
    eng::Texture::zrQoxSetScaleFactor(1.0f);
    // The set-up runs once for each scene object, but the delayed lookup below is started again on
    // every entry.
    if (!initialised_) {
        InitData();
        initialised_ = true;
    }
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(kLookupDelay), eng::CallFunc::create([this] { _onFinish(); })}));
}

void Scene_Splash::InitData() {
    // Comes before resetGlobal, so that threads of the old connection do not work on state that is
    // being reset.
    WKVT_GLOBAL.stopThread();
    const pq::Size window = WUtil::GetWindowSize();
    setPosition(eng::Vec2(0, 0));
    setContentSize(eng::Size(window.width, window.height));
    pq::addStartPicture(this, eng::Vec2(window.width / 2, window.height / 2),
                        pq::startPictureStretch(WUtil::GetWindowSizeInPixels().width));
    WKVT_GLOBAL.resetGlobal();
    // Without this, update would not be called and the directory connection would not be stepped.
    scheduleUpdate();
}

void Scene_Splash::_onFinish() {
    connectToIPD();
}

void Scene_Splash::connectToIPD() {
    GameIPDConnect::shareInstant()->connectToIPD();
}

void Scene_Splash::update(float dt) {
    GameIPDConnect::shareInstant()->update(dt);
}

void Scene_Splash::onExit() {
    GameIPDConnect::shareInstant()->connectclose();
    eng::Layer::onExit();
}
