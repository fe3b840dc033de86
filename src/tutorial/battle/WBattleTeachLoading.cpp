#include "tutorial/battle/WBattleTeachLoading.h"

#include "base/Log.h"
#include "battle/scenes/loading/LoadingBackdrop.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WMap.h"
#include "battle/sim/fighters/WGuai.h"
#include "core/Navigation.h"
#include "engine/Sprite.h"
#include "protocol/player/PlayerMessages.h"
#include "tutorial/battle/BattleTeachScene.h"
#include "ui/zrQoxDirector.h"

namespace {

constexpr const char* kMonsterPicture = "gameResources/ui/teach/guai.png";
/// The picture at the size of the monsters' icons.
constexpr float kIconScale = 96.0f / 220.0f;

/// The information request of the first tutorial: the player's own, asked with no value at all
/// (the server reads the missing id as its own player's).
struct OwnInfoRequest : Message<OwnInfoRequest, Family::Player, PlayerGetPlayerInfo::kSub> {
    void sendFields(auto&) {}
    void receiveFields(auto&) {}
};

} // namespace

eng::Ptr<WBattleTeachLoading> WBattleTeachLoading::scene() {
    auto scene = eng::Ptr<WBattleTeachLoading>::adopt(new WBattleTeachLoading());
    scene->initFrame(true);
    return scene;
}

std::vector<std::string> WBattleTeachLoading::monsterLook() {
    return {"bface=\"bface1\"", "bhead=\"bhead1\"", "bbody=\"bbody1\"", "weapon=\"weapon1a\""};
}

void WBattleTeachLoading::addBackdrop() {
    loading::addBackdrop(*this, kMap, false);
}

std::unique_ptr<AbstractData> WBattleTeachLoading::infoRequest() const {
    return std::make_unique<OwnInfoRequest>();
}

void WBattleTeachLoading::takeInfo(PlayerGetPlayerInfoOk& info) {
    // The account's record stays as the log-in left it, and the figure where it stands.
    WBattleGlobal::shared().buildHeroInTeach(info);
    showHeroFigure(nullptr);
}

void WBattleTeachLoading::buildMonster() {
    WBattleGlobal& record = WBattleGlobal::shared();
    eng::Ptr<WGuai> monster = WGuai::BuildGuai(monsterLook(), 0, 0);
    record.teachMonster = monster;
    if (!monster) return;
    // A monster dressed like a player has no icon of its own: the HUD shows its picture.
    if ((monster->iconSprite = eng::Sprite::create(kMonsterPicture)))
        monster->iconSprite->setScale(kIconScale);
    if (eng::Ptr<eng::Sprite> picture = eng::Sprite::create(kMonsterPicture)) {
        picture->setAnchorPoint(eng::Vec2(0.5f, 0));
        if (enemyPanel()) enemyPanel()->addChild(picture);
    }
}

void WBattleTeachLoading::startBattle() {
    eng::Ptr<WBattleTeachLoading> hold(this);
    eng::Ptr<BattleTeachScene> battle = BattleTeachScene::scene();
    std::optional<WMap> map = WMap::GetMapFromResource(kMap);
    if (!map) {
        pq::logWarn("tutorial", "the first tutorial's map does not load");
        return onFailLoad(this, 0, 0, 0);
    }
    battle->LoadingResource(*map);
    zrQoxDirector::sharedDirector()->replaceScene(battle.get());
}

void WBattleTeachLoading::leaveAfterFailure() {
    pq::navigation().hall.open(0);
}
