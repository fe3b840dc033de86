/*
 * Drives the loading of the tutorial battle as a sequence of steps. Each update does the work of
 * the current step: it sends a request and moves to a waiting step, or builds something and moves
 * on. The waiting steps do nothing in update; onNetworkLoad turns the server's answer into a
 * message, and applyLoadReply stores its content and sets the step that ends the wait. What is
 * loaded gathers in the shared WBattleGlobal record, which the battle outlives this scene with.
 * The virtual methods let a derived loading change single steps and keep the sequence.
 */
#include "tutorial/battle/WBattleNewTeachLoading.h"

#include "base/Log.h"
#include "battle/bosses/WBoss5.h"
#include "battle/scenes/loading/LoadingBackdrop.h"
#include "battle/scenes/loading/WBattleLoadingPlayerName.h"
#include "battle/sim/WBItemSkill.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WMap.h"
#include "battle/sim/fighters/WHero.h"
#include "battle/sim/fighters/WShopCharacter.h"
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/kvt_global.h"
#include "net/NetSocketConnection.h"
#include "net/ProtocolReader.h"
#include "protocol/player/PlayerMessages.h"
#include "tutorial/battle/BattleNewTeachScene.h"
#include "ui/Layer_Frame.h"
#include "ui/UiState.h"
#include "ui/WuiLayer.h"
#include "ui/zrQoxDirector.h"

#include <utility>

namespace {

// The message pairs handed to the frame together with onNetworkLoad. The first number of each is
// 21, the one main value that the handler goes on to decode.
constexpr std::pair<int, int> kPairs[] = {{21, 32}, {21, 7}, {21, 9}, {21, 33}, {21, 8}, {21, 10}};
constexpr int kOwnInformation = 1;
constexpr eng::Vec2 kPlayerAt{179, 257}, kEnemyAt{774, 257};
constexpr eng::Vec2 kFigureAt{80, 80};
constexpr eng::Vec2 kTutorialMapAt{220, 106};
constexpr const char* kMonsterPicture = "gameResources/ui/teach/guai2.png";
constexpr int kPlateLevel = 1;

} // namespace

WBattleNewTeachLoading::WBattleNewTeachLoading()
    : LoadingSceneFrame(&WBattleNewTeachLoading::onNetworkLoad, kPairs) {}

eng::Ptr<WBattleNewTeachLoading> WBattleNewTeachLoading::scene() {
    auto scene = eng::Ptr<WBattleNewTeachLoading>::adopt(new WBattleNewTeachLoading());
    scene->initFrame();
    return scene;
}

void WBattleNewTeachLoading::onEnter() {
    eng::Scene::onEnter();
    // Laid out once only: a later entry keeps the plates and the step already reached, while the
    // handlers are registered again to match onExit.
    if (!laidOut_) initalGlobal();
    registerHandlers(true);
}

void WBattleNewTeachLoading::onExit() {
    registerHandlers(false);
    eng::Scene::onExit();
    pq::purgeUnusedPictures();
}

void WBattleNewTeachLoading::initalGlobal() {
    laidOut_ = true;
    step_ = AskInfo;
    addBackdrop();
    player_ = addPlateHolder(kPlayerAt, lookupClientText("E_TEACH_NEWPLAYER"), kPlateLevel, 0,
                             WBattleLoadingPlayerName::kPlayer, 0);
    enemy_ = addPlateHolder(kEnemyAt, lookupClientText("E_TEACH_ENEMY"), kPlateLevel, 0,
                            WBattleLoadingPlayerName::kMonster, 1);
    WBattleGlobal::shared().isTeach = true;
}

void WBattleNewTeachLoading::addBackdrop() {
    // The tutorial map's card stands apart from its frame; its picture carries the offset, so
    // the field still shows inside the frame.
    loading::addBackdrop(*this, kMap, true, kTutorialMapAt);
}

std::unique_ptr<AbstractData> WBattleNewTeachLoading::infoRequest() const {
    auto request = std::make_unique<PlayerGetPlayerInfo>();
    request->playerId = kOwnInformation;
    return request;
}

void WBattleNewTeachLoading::setPercent(int percent) {
    for (eng::Node* panel : {player_.get(), enemy_.get()})
        if (panel)
            if (WBattleLoadingPlayerName* plate = plateOf(*panel))
                plate->setLoadingPercent(percent);
}

void WBattleNewTeachLoading::update(float) {
    NetSocketConnection* connection = pq::ui::connection();
    if (connection) connection->receiveListener();
    // Starting the battle replaces the running scene, which may drop the last other reference to
    // this one, so it is held until update returns.
    eng::Ptr<WBattleNewTeachLoading> hold(this);
    auto send = [&](std::unique_ptr<AbstractData> request) {
        if (connection) connection->send(std::move(request), true);
    };
    switch (step_) {
    case AskInfo:
        send(infoRequest());
        step_ = WaitInfo;
        return;
    case BuildMonster:
        setPercent(10);
        buildMonster();
        step_ = AskSkills;
        return;
    case AskSkills:
        // A negative percent leaves the plates alone. Here skillPercent gives -1, so the bar goes
        // 10, 40, 60, 100; a derived loading that returns 30 makes it 10, 30, 40, 60, 100.
        if (const int percent = skillPercent(); percent >= 0) setPercent(percent);
        send(std::make_unique<PlayerGetSkillList>());
        step_ = WaitSkills;
        return;
    case AskProps:
        setPercent(40);
        send(std::make_unique<PlayerGetPropList>());
        step_ = WaitProps;
        return;
    case Loaded:
        setPercent(60);
        // Start waits for the next update, so 60 and 100 are set in separate calls.
        step_ = Start;
        return;
    case Start:
        setPercent(100);
        // Once the battle is asked for, this scene goes: nothing here runs again.
        step_ = Start + 1;
        startBattle();
        return;
    default: return;
    }
}

void WBattleNewTeachLoading::buildMonster() {
    WBattleGlobal& record = WBattleGlobal::shared();
    eng::Ptr<WBossGuai> monster = WBoss5::BuildGuai();
    // Recorded before the null check, so a failed build also replaces a monster left from an
    // earlier run.
    record.newTeachMonster = monster;
    if (!monster) return;
    if (monster->displayFigure) monster->displayFigure->setAnimation(0);
    if (eng::Ptr<eng::Sprite> picture = eng::Sprite::create(kMonsterPicture)) {
        // Anchored at the middle of its bottom edge, the picture stands on the plate's origin.
        picture->setAnchorPoint(eng::Vec2(0.5f, 0));
        if (enemy_) enemy_->addChild(picture);
    }
}

void WBattleNewTeachLoading::startBattle() {
    eng::Ptr<BattleNewTeachScene> battle = BattleNewTeachScene::scene();
    // kMap is a constant and not virtual, so this names map41 even for a derived class; one with
    // another map must override this method and addBackdrop.
    std::optional<WMap> map = WMap::GetMapFromResource(kMap);
    if (!map) {
        pq::logWarn("tutorial", "the tutorial map does not load");
        return onFailLoad(this, 0, 0, 0);
    }
    battle->LoadingResource(*map);
    zrQoxDirector::sharedDirector()->replaceScene(battle.get());
}

void WBattleNewTeachLoading::onNetworkLoad(ProtocolReader* reader, void* user) {
    auto* scene = static_cast<WBattleNewTeachLoading*>(user);
    // The scene arrives as a bare pointer and may be gone by now, so isLive is asked before
    // anything is read through it.
    if (!reader || !isLive(scene)) return;
    // An error status is handled before the main number is looked at, and opens the box whose
    // answer runs onFailLoad.
    if (reader->status == kErrorStatus) return scene->showBox(kFailNotice, &onFailLoad);
    if (reader->main != 21) return;
    std::unique_ptr<AbstractData> message = Layer_Frame::CreateProtocol(reader->main, reader->sub);
    if (!message) return;
    message->protocolReaderToAbstractData(reader);
    if (message->isError()) return;
    eng::Ptr<WBattleNewTeachLoading> hold(scene);
    scene->applyLoadReply(*message);
}

void WBattleNewTeachLoading::applyLoadReply(AbstractData& reply) {
    WBattleGlobal& record = WBattleGlobal::shared();
    if (auto* info = dynamic_cast<PlayerGetPlayerInfoOk*>(&reply)) {
        takeInfo(*info);
        step_ = BuildMonster;
        return;
    }
    // The prop list has the skill list's columns and class: it is tested first.
    if (auto* props = dynamic_cast<PlayerGetPropListOk*>(&reply)) {
        // Props are appended to the same list as the skills. They are asked for only once the
        // skills have arrived, so they follow them.
        for (auto& skill : WBItemSkill::fromReply(*props))
            record.itemSkills.push_back(std::move(skill));
        step_ = Loaded;
        return;
    }
    if (auto* skills = dynamic_cast<PlayerGetSkillListOk*>(&reply)) {
        for (auto& skill : WBItemSkill::fromReply(*skills))
            record.itemSkills.push_back(std::move(skill));
        step_ = AskProps;
    }
}

void WBattleNewTeachLoading::takeInfo(PlayerGetPlayerInfoOk& info) {
    // The account's role is refreshed only if there is one; the hero is built from the reply
    // either way, and must exist before its figure is shown.
    if (auto& role = WKVT_GLOBAL.account.actorInfo) info.tranferToAccountRoleActorLoginOk(*role);
    WBattleGlobal::shared().buildHeroInTeach(info);
    showHeroFigure(&kFigureAt);
}

void WBattleNewTeachLoading::showHeroFigure(const eng::Vec2* at) {
    WHero* hero = WBattleGlobal::shared().ownHero;
    if (!hero || !hero->portrait) return;
    WShopCharacter* figure = hero->portrait.get();
    figure->setAnimation(0);
    figure->setVisible(true);
    // The figure belongs to the hero and may still hang under another node, so it is detached
    // before it joins the plate.
    if (figure->parent()) figure->removeFromParent(false);
    if (at) figure->setPosition(*at);
    if (player_) player_->addChild(figure);
}

void WBattleNewTeachLoading::onFailLoad(void* user, int, int, int) {
    // The box would otherwise strand the player on a loading screen that goes nowhere.
    WBattleGlobal::shared().endTeach();
    auto* scene = static_cast<WBattleNewTeachLoading*>(user);
    // A live scene picks its own way out through the virtual leaveAfterFailure; when it is gone,
    // the island is opened directly.
    if (isLive(scene)) return scene->leaveAfterFailure();
    pq::navigation().island.open();
}

void WBattleNewTeachLoading::leaveAfterFailure() {
    pq::navigation().island.open();
}
