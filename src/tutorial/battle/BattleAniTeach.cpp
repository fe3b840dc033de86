/*
 * Builds the speech-box layer and swaps the one demonstration it shows. The box sits at z 0 and
 * the demonstration above it at z 1; shown_ holds the current one until the next setTeachAni
 * replaces it.
 */
#include "tutorial/battle/BattleAniTeach.h"

#include "engine/Director.h"
#include "tutorial/battle/TeachDemonstrations.h"
#include "ui/Pictures.h"

namespace {

constexpr eng::Vec2 kBoxAt{250, 310};
constexpr float kBoxScale = 1.2f;

} // namespace

eng::Ptr<BattleAniTeach> BattleAniTeach::node() {
    auto layer = eng::Ptr<BattleAniTeach>::adopt(new BattleAniTeach());
    if (eng::Ptr<eng::Node> box = pq::plistSprite(kBox)) {
        box->setAnchorPoint(eng::Vec2(1, 1));
        box->setPosition(kBoxAt * (1.0f / eng::Director::instance().contentScaleFactor()));
        box->setScale(kBoxScale);
        layer->addChild(box, 0);
    }
    layer->scheduleUpdate();
    return layer;
}

void BattleAniTeach::setTeachAni(int kind) {
    if (shown_) shown_->removeFromParent(true);
    // Cleared before the switch, so an unknown kind leaves no demonstration and the layer's
    // visibility as it was.
    shown_ = nullptr;
    static constexpr eng::Vec2 kAt[] = {{-70, 0}, {-90, -20}, {-130, 50}, {-160, 60}, {-160, 60}};
    switch (kind) {
    case MoveLeft: shown_ = teach_move_left::initTeachMoveLeft(); break;
    case MoveRight: shown_ = teach_move_right::initTeachMoveRight(); break;
    case Fly: shown_ = teach_fly::initWithTeachFly(); break;
    case Attack: shown_ = teach_attack::initAttackTypeWithID(teach_attack::Normal); break;
    case BigAttack: shown_ = teach_attack::initAttackTypeWithID(teach_attack::Big); break;
    default: return;
    }
    shown_->setAnchorPoint(eng::Vec2(0, 0));
    // kAt is indexed by the kind, which the switch has limited to 0..4; at content scale 2, Fly
    // lands at (-65, 25).
    shown_->setPosition(kAt[kind] * (1.0f / eng::Director::instance().contentScaleFactor()));
    addChild(shown_, 1, kind);
    setVisible(true);
}
