/*
 * Shows the result of a boss-map battle and then picks the screen that follows.
 * BossSettlementLayer builds one row for each player in the kept game-over message, and each row
 * counts its gained points up one at a time. Once the rows in group_ have finished and a hold time
 * has passed, leave opens the eggs or a list, or asks the server for the way back to the room.
 * That last road ends in onRoomReply, which update feeds by polling the connection. leaving_ is
 * shared by both ends so that only one of them changes the scene.
 */
#include "battle/scenes/result/BossSettlementScene.h"

#include "base/Format.h"
#include "base/Log.h"
#include "battle/scenes/WBFireWorks.h"
#include "battle/scenes/result/BossResultRules.h"
#include "battle/scenes/result/BossRewardScene.h"
#include "battle/scenes/result/ResultScene.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WChara.h"
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/fighters/WShopCharacter.h"
#include "battle/sim/shells/WFadeOutLabel.h"
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "net/NetSocketConnection.h"
#include "net/ProtocolReader.h"
#include "protocol/Columns.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxSprite.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScene.h"
#include "ui/zrQoxDirector.h"

namespace {

constexpr const char* kArea = "bossresult";
constexpr const char* kBackground = "gameResources/battle/settlement/battle_sett_bossbg";
constexpr const char* kTitle = "gameResources/battle/settlement/battle_sett_title.png";
constexpr const char* kHeader = "gameResources/battle/settlement/battle_sett_listname.png";
constexpr const char* kStar = "gameResources/battle/settlement/battle_sett_star.png";
constexpr eng::Vec2 kTitleAt{480, 580};
constexpr eng::Vec2 kHeaderAt{110, 377}, kHeaderAtJa{85, 377};
constexpr eng::Size kFireworksArea{300, 100};
constexpr eng::Vec2 kFireworksAt{330, 120};
constexpr eng::Vec2 kEffectAt{480, 60};
constexpr float kEffectDelay = 0.1f;
constexpr float kFigureScale = 0.7f;
constexpr int kRoomTag = 130, kSelectBossmapTag = 100, kWorldBossTag = 171;

// Row layout, relative to the row: the name as the player-versus-player rows'.
constexpr eng::Vec2 kNameAt{0, 38}, kNameAtPt{0, 42};
constexpr eng::Vec2 kLevelUpAt{0, -140};
constexpr eng::Color3B kLevelUpColour{255, 255, 0};
constexpr int kPointSound = 24, kLevelUpSound = 23;
constexpr float kStarScale = 0.5f;
// A small triangle: the first star stands at the top in the middle, the next two lower to its left
// and right.
constexpr eng::Vec2 kStarAt[pq::bossresult::kMaxStars] = {{-80, 40}, {-90, 30}, {-70, 30}};

const BossmapRoomEnterRoomOk* keptRoom() {
    // Null when no reply is kept or when the kept message is of another type. The account owns the
    // result, so the pointer is good only until the kept reply is replaced.
    return dynamic_cast<const BossmapRoomEnterRoomOk*>(WKVT_GLOBAL.account.bossmapEnterReply.get());
}

void openScene(eng::Ptr<eng::Scene> next) {
    if (next) zrQoxDirector::sharedDirector()->replaceScene(next.get());
}

} // namespace

// The scene --------------------------------------------------------------------------------------

eng::Ptr<eng::Scene> BossSettlementScene::scene() {
    // Unlike the player-versus-player result, this scene keeps the pictures when it leaves.
    eng::Ptr<WuiScene> scene = WuiScene::node();
    pq::result::fitToDesign(*scene, BossSettlementLayer::node().get());
    return scene;
}

// One row ----------------------------------------------------------------------------------------

eng::Ptr<BossListSettle> BossListSettle::node() {
    return eng::Ptr<BossListSettle>::adopt(new BossListSettle());
}

BossListSettle::~BossListSettle() = default;

// Null for an id that no hero carries. The hero still belongs to bossHeroes, so a row may use its
// hero_ only while that list keeps it.
WChara* BossListSettle::getHero(int battleId) {
    for (const auto& hero : WBattleGlobal::shared().bossHeroes)
        if (hero && hero->battleId == battleId) return hero.get();
    return nullptr;
}

std::string BossListSettle::getPlayerName(int battleId) {
    return WBattleGlobal::shared().getPlayerNamerInBossmap(battleId);
}

// Fills the row from column `index` of the message. The order matters: addRowResult is given
// count_ first, and the bar and the counting speed are then worked out from it.
void BossListSettle::init(int index, const BOSSMAPBATTLE_GameOver& m) {
    // A missing id becomes -1, and a row whose hero is not found then has no figure to show.
    battleId_ = pq::columnAt(m.playerIds, index, -1);
    hero_ = getHero(battleId_);

    addChild(pq::result::rowNameLabel(getPlayerName(battleId_),
                                      WKVT_GLOBAL.language == "pt" ? kNameAtPt : kNameAt));
    gainLabel_ = pq::result::addRowResult(this, m, index, count_);
    // Every row has its bar on a boss map.
    pq::result::RowBar rowBar = pq::result::addRowBar(this, count_.counter, count_.requirement);
    bar_ = rowBar.bar;
    barText_ = rowBar.caption;

    stars_ = pq::bossresult::starsAt(m, index);
    // stars_ also indexes kStarAt, so it must not exceed kMaxStars. The draw order 4, 3, 2 puts
    // the first star in front of the other two.
    for (int k = 0; k < stars_; ++k)
        if (eng::Ptr<eng::Node> star = pq::plistSprite(kStar)) {
            star->setScale(kStarScale);
            star->setPosition(kStarAt[k]);
            addChild(star, 4 - k);
        }
    step_ = pq::result::secondsPerPoint(count_.remainingGain);
}

// Counts a single point and updates everything that depends on it. Any row can show the level-up
// label, but only the local player's row changes the account: it marks the level-up as pending and
// raises the role's level.
void BossListSettle::countPoint() {
    const pq::result::PointCounted point = pq::result::countOnePoint(count_);
    WMusic::shareMusic().PlaySound(kPointSound);
    if (point.reachedRequirement) {
        // Every requirement reached is a level: its label, sound and the role's new level.
        ++levelUps_;
        const bool ownFighter = hero_ && hero_->ctrlType == WChara::CtrlLocal;
        if (ownFighter) WKVT_GLOBAL.account.levelUpPending = true;
        eng::Ptr<WFadeOutLabel> label = WFadeOutLabel::LabelWithString(
            b2Vec2(kLevelUpAt.x, kLevelUpAt.y), lookupClientText("E_NOTIFYSHOW_UPGRADE2"));
        label->setColor(kLevelUpColour);
        addChild(label);
        WMusic::shareMusic().PlaySound(kLevelUpSound);
        AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get();
        if (ownFighter && role) {
            ++role->level;
            // Looked up after the level was raised, so the tip fits the level just reached.
            if (const char* key = pq::result::rebirthTipKey(role->level, role->rebirthRank))
                WNotifyManager::shareNotifyManager()->SendNotifyToShow(
                    lookupClientText(key), WNotifyManager::kMessageBox, nullptr, nullptr);
        }
    }
    // Drawn last, when the counter and the requirement already hold their values for after this
    // point.
    pq::result::RowBar{bar_, barText_}.show(count_.counter, count_.requirement);
}

// The layer --------------------------------------------------------------------------------------

eng::Ptr<BossSettlementLayer> BossSettlementLayer::node() {
    return eng::Ptr<BossSettlementLayer>::adopt(new BossSettlementLayer());
}

BossSettlementLayer::~BossSettlementLayer() {
    // The connection is given a plain pointer to this layer, so it must be unregistered before the
    // layer is gone; this covers a layer destroyed without onExit.
    registerRoomReply(false);
}

bool BossSettlementLayer::isLeftCamp(int battleId) {
    const WChara* hero = BossListSettle::getHero(battleId);
    // A battle id without a hero belongs to no camp, so its row stays out of group_ and the screen
    // does not wait for it.
    return hero && hero->camp == 0;
}

// Puts one row of group_ in its place and brings the hero's own shop figure over to this layer.
// Without a hero or portrait the row is placed alone.
void BossSettlementLayer::SetOnePlayerSettle(int, int winningCamp, int index, eng::Vec2 rowPoint,
                                             eng::Vec2 figurePoint) {
    if (index < 0 || size_t(index) >= group_.size()) return;
    BossListSettle* row = group_[size_t(index)].get();
    row->setPosition(rowPoint);
    WChara* hero = row->hero();
    WShopCharacter* figure = hero ? hero->portrait.get() : nullptr;
    if (!figure) return;
    // Keeps the figure alive while it moves from its old parent to this layer.
    eng::Ptr<WShopCharacter> hold(figure);
    figure->setVisible(true);
    figure->setOpacity(255);
    if (figure->parent() != this) {
        if (figure->parent()) figure->removeFromParent(false);
        addChild(figure);
    }
    figure->setScale(kFigureScale);
    figure->setAnimation(winningCamp != 0 ? WShopCharacter::Beaten : WShopCharacter::Standing);
    figure->setFlipX(false);
    figure->setPosition(figurePoint);
}

void BossSettlementLayer::onEnter() {
    eng::Layer::onEnter();
    scheduleUpdate();
    // Reset on each entry, since the layer may be entered with the time and flag of an earlier
    // stay.
    sinceAllFinished_ = 0;
    leaving_ = false;
    group_.clear();
    build(WBattleGlobal::shared().getBossSettlement());
    registerRoomReply(true);
}

// Builds the screen from the message. With null it stops after the background and titles; group_
// is then empty, so update finds nothing to wait for and leaves after the hold time.
void BossSettlementLayer::build(const BOSSMAPBATTLE_GameOver* message) {
    WuiHelper::addBackGround(this, kBackground);
    if (eng::Ptr<eng::Node> title = pq::plistSprite(kTitle)) {
        title->setPosition(kTitleAt);
        addChild(title);
    }
    if (eng::Ptr<eng::Node> header = pq::plistSprite(kHeader)) {
        header->setPosition(WKVT_GLOBAL.language == "ja" ? kHeaderAtJa : kHeaderAt);
        addChild(header);
    }
    if (!message) {
        pq::logWarn(kArea, "no boss game over kept; the result shows no rows");
        return;
    }
    // A count of 5 with only 3 ids gives 3 rows, and a negative count gives none.
    const int rows = std::clamp<int>(message->count, 0, int(message->playerIds.size()));
    for (int i = 0; i < rows; ++i) {
        eng::Ptr<BossListSettle> row = BossListSettle::node();
        row->init(i, *message);
        addChild(row, pq::result::kRowOrder);
        if (isLeftCamp(row->battleId())) group_.push_back(row);
    }
    const int winningCamp = message->lost;
    // Camp 0 is the players' side, the one isLeftCamp tests for, so the value 0 here means they
    // won.
    playersWon_ = winningCamp == 0;
    if (playersWon_)
        if (eng::Ptr<WBFireWorks> fireworks =
                WBFireWorks::fireWorksWithBounderInPixel(kFireworksArea)) {
            fireworks->setPosition(kFireworksAt);
            addChild(fireworks);
        }
    if (eng::Ptr<zrQoxSprite> effect = WAnimationManagerQox::GetSampleAnimation(
            "shopEfficients", playersWon_ ? "endwin" : "endlose", kEffectDelay)) {
        effect->playRepeat();
        effect->setPosition(kEffectAt);
        addChild(effect);
    }
    noStars_ = pq::bossresult::starsAt(*message, 0) == 0;
    // Places are known only for certain group sizes; for any other the rows and figures are not
    // placed here.
    if (const auto places = pq::bossresult::groupPlaces(group_.size()))
        for (size_t i = 0; i < places->size(); ++i)
            SetOnePlayerSettle(0, winningCamp, int(i), (*places)[i].row, (*places)[i].figure);
}

void BossSettlementLayer::registerRoomReply(bool on) {
    NetSocketConnection* connection = pq::ui::connection();
    // registered_ makes repeated calls harmless, so onExit and the destructor can both unregister.
    // Without a connection the flag keeps its value. Both calls must name the same function, layer
    // and number pair, or the entry would not be matched.
    if (!connection || on == registered_) return;
    if (on)
        connection->registerProtocolProcesser(&BossSettlementLayer::OnNetWork, this, 18, 6);
    else
        connection->unregisterProtocolProcesser(&BossSettlementLayer::OnNetWork, this, 18, 6);
    registered_ = on;
}

void BossSettlementLayer::onExit() {
    group_.clear();
    registerRoomReply(false);
    unscheduleUpdate();
    eng::Layer::onExit();
}

void BossSettlementLayer::update(float dt) {
    // Polled first, so a reply can reach onRoomReply in this very call and set leaving_, which the
    // last line then respects.
    if (NetSocketConnection* connection = pq::ui::connection()) connection->receiveListener();
    for (const auto& row : group_)
        if (!row->finished()) return;
    // Time adds up only from the moment the last row in group_ has finished.
    sinceAllFinished_ += dt;
    if (sinceAllFinished_ > kHoldSeconds && !leaving_) leave();
}

void BossSettlementLayer::leave() {
    pq::Navigation& nav = pq::navigation();
    const BossmapRoomEnterRoomOk* room = keptRoom();
    // The roads that open a screen set leaving_ first, which stops update from leaving twice and
    // makes onRoomReply ignore late replies. BackToRoom leaves it unset, because that road still
    // needs the reply.
    switch (pq::bossresult::roadAfterResult(playersWon_, noStars_ ? 0 : 1, room != nullptr)) {
    case pq::bossresult::After::Eggs: leaving_ = true; return openScene(BossRewardScene::scene(0));
    case pq::bossresult::After::BossMapList:
        leaving_ = true;
        return openScene(nav.selectBossmap(kSelectBossmapTag));
    case pq::bossresult::After::WorldBossHall:
        leaving_ = true;
        return openScene(nav.worldBossHall(kWorldBossTag));
    case pq::bossresult::After::BackToRoom: {
        // Asked again every 32 s until the room answers.
        auto back = std::make_unique<BOSSMAPBATTLE_BackToRoom>();
        // Relies on roadAfterResult choosing this case only when a room is kept.
        back->roomId = room->roomId;
        if (NetSocketConnection* connection = pq::ui::connection())
            connection->send(std::move(back), false);
        // Moves the clock back to 32 s before the hold limit, so leave runs again after that time.
        // This also happens when there was no connection to send on.
        sinceAllFinished_ = kHoldSeconds - pq::bossresult::kBackToRoomRepeat;
        return;
    }
    }
}

void BossSettlementLayer::OnNetWork(ProtocolReader* reader, void* layer) {
    if (!reader || !layer) return;
    auto* self = static_cast<BossSettlementLayer*>(layer);
    // Changing the scene inside onRoomReply can release the layer, so it is held until the call
    // returns.
    eng::Ptr<BossSettlementLayer> hold(self);
    self->onRoomReply(*reader);
}

void BossSettlementLayer::onRoomReply(ProtocolReader& reader) {
    if (leaving_) return;
    pq::Navigation& nav = pq::navigation();
    // Tested before reading the body, because a refusal is read as an ErrorProtocol and not as a
    // room.
    if (reader.status == kErrorStatus) {
        // A refusal is no room: its text is shown and the player goes to the boss-map list.
        ErrorProtocol error;
        error.protocolReaderToAbstractData(&reader);
        WNotifyManager::shareNotifyManager()->SendNotifyToShow(
            error.errorText, WNotifyManager::kFadingText, nullptr, nullptr);
        leaving_ = true;
        WBattleGlobal::shared().endBossMap();
        return openScene(nav.selectBossmap(kSelectBossmapTag));
    }
    auto room = std::make_unique<BossmapRoomEnterRoomOk>();
    room->protocolReaderToAbstractData(&reader);
    // leaving_ is still false here, so the repeated request gets another chance at a readable
    // reply.
    if (room->isError()) {
        pq::logWarn(kArea, "boss-map room reply could not be read; dropped");
        return;
    }
    leaving_ = true;
    // Stored before the room scene is created, so the kept reply is already the new one by then.
    // Pointers taken earlier from keptRoom must not be used after this.
    WKVT_GLOBAL.account.bossmapEnterReply = std::move(room);
    WBattleGlobal::shared().endBossMap();
    openScene(nav.bossmapRoom(kRoomTag));
}
