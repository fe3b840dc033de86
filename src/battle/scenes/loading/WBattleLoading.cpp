/*
 * Loads a player-versus-player battle step by step while showing each fighter's plate, figure and
 * progress. update() runs one step of the machine a frame: it builds the fighters, sends the map's
 * start points, asks for skills and props, builds the battle scene and waits for the go-ahead
 * before switching to it. Server replies enter through OnNetWork() and onMessage(), which store
 * their data in the shared battle record and move the step on. Messages that come too early are
 * kept until the fighters or the battle scene exist. A loss or failure parks the machine in
 * kSelfLost, and closing the notice leaves the battle.
 */
#include "battle/scenes/loading/WBattleLoading.h"

#include "base/Format.h"
#include "base/Log.h"
#include "battle/scenes/BattleScene.h"
#include "battle/scenes/GameFrontLayer.h"
#include "battle/scenes/loading/LoadingBackdrop.h"
#include "battle/scenes/loading/WBattleLoadingPlayerName.h"
#include "battle/sim/WBItemSkill.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WMap.h"
#include "battle/sim/fighters/WHero.h"
#include "battle/sim/fighters/WShopCharacter.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WErrorlog.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "net/NetSocketConnection.h"
#include "net/ProtocolReader.h"
#include "protocol/Columns.h"
#include "protocol/battle/BattleMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/room/RoomMessages.h"
#include "protocol/system/SystemMessages.h"
#include "ui/Layer_Frame.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WErrShowLayer.h"
#include "ui/WuiHelper.h"
#include "ui/WuiLayer.h"
#include "ui/zrQoxDirector.h"

#include <algorithm>
#include <set>

namespace {

constexpr const char* kArea = "loading";
constexpr int kPageId = 4;
constexpr const char* kItemBack = "gameResources/battleitems/itembg.png";
// A figure stands on its plate's name line, above the level badge and the name.
constexpr eng::Vec2 kFigureOnPlate{0, 24};
constexpr eng::Vec2 kServerLeftAt{330, 200}, kServerRightAt{630, 200};
constexpr int kMixedBattleType = 3;
constexpr int kQualifyingBattleType = 4;
constexpr int kOwnLostNotice = 45, kFailedNotice = 46;
constexpr int kAiControlled = 2;
constexpr int kRemote = 1;

// The pairs the scene listens to while it loads.
constexpr std::pair<int, int> kPairs[] = {
    {70, 3}, {70, 4},  {21, 7},  {21, 9},  {70, 8},  {70, 1}, {70, 5},
    {70, 9}, {70, 42}, {70, 32}, {70, 27}, {21, 10}, {21, 8},
};

WErrorlog& errorLog() {
    return *WKVT_GLOBAL.getErrorLog();
}

void send(std::unique_ptr<AbstractData> message, bool wait) {
    // Without a connection the message is simply dropped; the caller has given it away in either
    // case.
    if (NetSocketConnection* connection = pq::ui::connection())
        connection->send(std::move(message), wait);
}

WBattleGlobal& record() {
    return WBattleGlobal::shared();
}

const RoomMakePairOk& pairing() {
    // The record must already hold a pairing when this scene is used, since the pointer is
    // followed without a test.
    return *record().pairOk;
}

int ownPlayerId() {
    return pairing().selfPlayerId;
}

/// The own fighter's room and battle ids, as the requests carry them.
std::pair<int, int> ownIds() {
    // Until the own fighter has been built, the ids come from the record and the pairing.
    if (WHero* own = record().ownHero) return {own->roomId, own->playerId};
    return {record().roomId, ownPlayerId()};
}

} // namespace

eng::Ptr<WBattleLoading> WBattleLoading::scene() {
    auto scene = eng::Ptr<WBattleLoading>::adopt(new WBattleLoading());
    if (!scene->init()) return nullptr;
    return scene;
}

WBattleLoading::WBattleLoading() : LoadingSceneFrame(&WBattleLoading::OnNetWork, kPairs) {}

WBattleLoading::~WBattleLoading() {
    m_leftNames.clear();
    m_rightNames.clear();
    pq::purgeUnusedPictures();
}

bool WBattleLoading::init() {
    return initFrame();
}

// Entering and leaving ------------------------------------------------------------------------

void WBattleLoading::onEnter() {
    WuiHelper::setPageId(kPageId);
    eng::Scene::onEnter();
    // The setup runs on the first entry only. A later entry just registers the handlers that
    // onExit() removed, so the loading goes on where it was.
    if (entered_) return registerHandlers(true);
    entered_ = true;
    sendBattleShakeHands();
    errorLog().begin();
    initGlobal();
    addSkillItems();
    addServerName();
    // The handlers come last, so that a message finds the record set up and the plates in place.
    registerHandlers(true);
}

void WBattleLoading::onExit() {
    registerHandlers(false);
    eng::Scene::onExit();
    pq::purgeUnusedPictures();
}

// Layout ----------------------------------------------------------------------------------------

void WBattleLoading::initGlobal() {
    record().init(pairing());
    m_netStep = kBuildFighters;
    m_buildIndex = m_leftCount = m_rightCount = m_percent = 0;
    m_leftNames.clear();
    m_rightNames.clear();
    // The backdrop needs the map name, so the record is initialised before it.
    tipLabel_ = loading::addBackdrop(*this, record().mapName);
    addPlates();
    // addPlates() used the counters to number the plates. They start again from zero because
    // attachFigure() counts through the same plates when the fighters are built.
    m_leftCount = m_rightCount = 0;
}

void WBattleLoading::addPlates() {
    const RoomMakePairOk& pair = pairing();
    const bool mixed = pair.battleType == kMixedBattleType;
    // The stated count is not relied on alone: 6 players with 4 ids give 4 seats, and a negative
    // count gives none. This keeps the index into playerIds in range.
    const int seats = std::clamp<int>(pair.playerCount, 0, int(pair.playerIds.size()));
    bool nextRight = false;
    for (int i = 0; i < seats; ++i) {
        bool right = pq::columnAt(pair.camps, i) != 0;
        // In the mixed battle type the camp does not decide the side; seats alternate, with 0 and
        // 2 on the left and 1 and 3 on the right. Their holders still all go into m_leftNames, in
        // seat order, and attachFigure() relies on that.
        if (mixed) {
            right = nextRight;
            nextRight = !nextRight;
        }
        int& count = right ? m_rightCount : m_leftCount;
        if (count >= kSideSeats) {
            // A side shows three plates; the fighter loads without one.
            pq::logWarn(kArea, "seat ", i, " finds its side full; no plate");
            continue;
        }
        const float(*table)[2] = right ? playerPositionRight : playerPositionLeft;
        eng::Ptr<eng::Node> holder = addPlateHolder(
            eng::Vec2(table[count][0], table[count][1]), pq::columnAt(pair.names, i, std::string()),
            pq::columnAt(pair.levels, i), pq::columnAt(pair.rebirthRanks, i),
            WBattleLoadingPlayerName::kPlayer, pair.playerIds[size_t(i)]);
        ++count;
        (right && !mixed ? m_rightNames : m_leftNames).push_back(holder);
    }
}

void WBattleLoading::addSkillItems() {
    const RoomMakePairOk& pair = pairing();
    if (pair.battleType != kQualifyingBattleType) return;
    for (size_t i = 0; i < pair.itemIcons.size(); ++i) {
        eng::Ptr<eng::Node> back = pq::plistSprite(kItemBack);
        if (!back) continue;
        if (eng::Ptr<eng::Node> icon = pq::plistSprite("gameResources/" + pair.itemIcons[i])) {
            icon->setAnchorPoint(eng::Vec2(0, 0));
            back->addChild(icon);
        }
        const int n = int(i);
        // The icons form two blocks, four to a row. Icon 5 lands at (150, 580) in the left block;
        // icon 8 opens the right block at (656, 510).
        const float x = n < 8 ? float(n % 4 * 70 + 80) : float(n % 4 * 70 + 656);
        const float y = n < 8 ? float(n / 4 * 70 + 510) : float((n - 8) / 4 * 70 + 510);
        back->setPosition(x, y);
        addChild(back, 1);
    }
}

void WBattleLoading::addServerName() {
    // The server names appear only for a negative room id.
    if (record().roomId >= 0) return;
    const RoomMakePairOk& pair = pairing();
    std::string first = pq::columnAt(pair.serverNames, 0, std::string());
    std::string other;
    for (const std::string& name : pair.serverNames)
        if (name != first) {
            other = name;
            break;
        }
    // The first seat's server belongs on the side of that seat's camp. With names A, A, B, B and
    // the first seat in camp 1, the swap puts B on the left and A on the right.
    if (pq::columnAt(pair.camps, 0) != 0) std::swap(first, other);
    if (other.empty()) other = first;
    const std::string& language = WKVT_GLOBAL.language;
    const float size = language == "en" || language == "ja" ? 16 : 18;
    const eng::Color3B white{255, 255, 255};
    // The anchors make both names grow outwards: the left one ends at x 330 and the right one
    // starts at 630.
    WuiHelper::addLabel(this, first, kServerLeftAt, white, eng::Vec2(1, 0.5f), size);
    WuiHelper::addLabel(this, other, kServerRightAt, white, eng::Vec2(0, 0.5f), size);
}

// Progress --------------------------------------------------------------------------------------

void WBattleLoading::setPercent(int percent, int playerId) {
    // Both lists are searched, because mixed battles keep the right-hand plates in the left list
    // too. An id without a plate changes nothing.
    for (const auto* side : {&m_rightNames, &m_leftNames})
        for (const auto& holder : *side) {
            WBattleLoadingPlayerName* plate = plateOf(*holder);
            if (plate && plate->m_playerId == playerId) {
                plate->setLoadingPercent(percent);
                break;
            }
        }
}

void WBattleLoading::sendPercent() {
    const auto [roomId, ownId] = ownIds();
    for (const auto& hero : record().heroes) {
        // Fighters marked kRemote are not reported from here; their plates move when
        // BATTLE_OtherLoadingPercent arrives. For the others the plate is updated locally and a
        // report is sent under the own player's id.
        if (hero->ctrlType == kRemote) continue;
        setPercent(m_percent, hero->playerId);
        auto report = std::make_unique<BATTLE_LoadingPercent>();
        report->roomId = roomId;
        report->playerId = ownId;
        report->fighterId = hero->playerId;
        report->percent = m_percent;
        send(std::move(report), false);
    }
}

// The step machine ------------------------------------------------------------------------------

void WBattleLoading::update(float dt) {
    // A step may replace the running scene with the battle, so this pointer keeps the object alive
    // until the call is over.
    eng::Ptr<WBattleLoading> hold(this);
    pumpAndShake(dt);
    step();
}

void WBattleLoading::advanceTo(int next) {
    // The step being left is logged, except kSettle. Unlike moveForward(), this sets the new step
    // without comparing, whereas moveForward() depends on step values that rise in loading order.
    if (m_netStep != kSettle) errorLog().Log("m_netStep" + itoa(m_netStep));
    m_netStep = next;
}

void WBattleLoading::moveForward(int next) {
    // Replies move the loading on, never back: a repeated or late one changes nothing.
    if (next > m_netStep) m_netStep = next;
}

void WBattleLoading::step() {
    switch (m_netStep) {
    // Fighters are built one a frame, so the screen keeps being drawn and the progress can be seen
    // to move.
    case kBuildFighters: return buildNextFighter();
    case kSettle: return advanceTo(kStartLoading);
    case kStartLoading: {
        auto start = std::make_unique<BATTLE_StartLoading>();
        std::tie(start->roomId, start->playerId) = ownIds();
        send(std::move(start), false);
        return advanceTo(kSendPositions);
    }
    case kSendPositions:
        // The map is tested before anything is sent, because without it there are no start points
        // to offer and no battle to build.
        if (!WMap::GetMapFromResource(record().mapName)) {
            pq::logWarn(kArea, "battle map ", record().mapName, " cannot be read");
            return stopWithBox(kFailedNotice);
        }
        sendPositionsInMap();
        // In a plain run the steps after the fighters add 2 here, 10 for the positions reply, and
        // 10 each for asking skills, asking props and receiving props, 42 in all. The finish then
        // sets 100 directly, whatever the sum was.
        m_percent += 2;
        sendPercent();
        return advanceTo(kWaitPositions);
    // Skills and props are requested one after the other: the props request waits until the skill
    // reply has moved the step to kAskProps.
    case kAskSkills:
        m_percent += 10;
        sendPercent();
        send(std::make_unique<PlayerGetSkillList>(), true);
        return advanceTo(kWaitSkills);
    case kAskProps:
        m_percent += 10;
        sendPercent();
        send(std::make_unique<PlayerGetPropList>(), true);
        return advanceTo(kWaitProps);
    case kPropsDone:
        m_percent += 10;
        sendPercent();
        return advanceTo(kFinishLoading);
    case kFinishLoading: {
        // On failure makeBattleScene() has already set kSelfLost and shown the notice, so the step
        // must not be advanced here.
        if (!makeBattleScene()) return;
        auto finish = std::make_unique<BATTLE_FinishLoading>();
        std::tie(finish->roomId, finish->playerId) = ownIds();
        send(std::move(finish), true);
        m_percent = 100;
        sendPercent();
        return advanceTo(kWaitGotoBattle);
    }
    case kHandOver: return handOver();
    case kWaitGotoBattle:
        if (m_gotoBattle) {
            // The kept message is moved out before use, so it is applied once. Applying it moves
            // the step to kHandOver, which runs on the next update.
            std::unique_ptr<BATTLE_GotoBattle> kept = std::move(m_gotoBattle);
            applyGotoBattle(*kept);
        }
        return;
    case kWaitPositions:
    case kWaitSkills:
    case kWaitProps:
    case kSelfLost: return;
    // Any step not listed, kDone among them, has no work left, so the updates stop.
    default: unscheduleUpdate(); return;
    }
}

void WBattleLoading::buildNextFighter() {
    const RoomMakePairOk& pair = pairing();
    const int count = std::clamp<int>(pair.playerCount, 0, int(pair.playerIds.size()));
    WBattleGlobal& battle = record();
    if (m_buildIndex < count) {
        battle.buildHero(pair, m_buildIndex);
        if (WHero* hero = battle.heroWithId(pair.playerIds[size_t(m_buildIndex)]))
            attachFigure(*hero);
    }
    ++m_buildIndex;
    // With no seats the whole share is added at once, which also avoids dividing by zero.
    m_percent += count > 0 ? kBuildShare / count : kBuildShare;
    setPercent(m_percent, ownPlayerId());
    // This report is made by hand for the own player, because sendPercent() goes through the built
    // fighters and they are still incomplete.
    auto report = std::make_unique<BATTLE_LoadingPercent>();
    report->roomId = battle.roomId;
    report->playerId = ownPlayerId();
    report->fighterId = ownPlayerId();
    report->percent = m_percent;
    send(std::move(report), false);
    if (m_buildIndex < count) return;
    if (!battle.ownHero) {
        // The pairing seats this client nowhere: there is no battle to load for it.
        pq::logWarn(kArea, "own player ", ownPlayerId(), " is in no seat of the pairing");
        return stopWithBox(kFailedNotice);
    }
    // AI control that arrived during the building is applied now, when every listed fighter that
    // has a seat can be found by id.
    if (m_aiControl) {
        std::unique_ptr<BATTLE_AIControlCommon> kept = std::move(m_aiControl);
        applyAiControl(*kept);
    }
    advanceTo(kSettle);
}

void WBattleLoading::attachFigure(WHero& hero) {
    if (!hero.portrait) return;
    WShopCharacter* figure = hero.portrait.get();
    figure->setAnimation(WShopCharacter::Standing);
    // This must choose the same list as addPlates() did: camp 0 and mixed battles use the left
    // list. As seats are visited in the same order there and here, the running count leads to the
    // fighter's own plate.
    const bool right = hero.camp != 0 && pairing().battleType != kMixedBattleType;
    auto& side = right ? m_rightNames : m_leftNames;
    int& count = right ? m_rightCount : m_leftCount;
    if (right) figure->setFlipX(true);
    // A fighter beyond the plates of its side gets no holder; its figure then stays off this
    // screen.
    if (size_t(count) < side.size()) {
        if (figure->parent()) figure->removeFromParent(false);
        figure->setPosition(kFigureOnPlate);
        side[size_t(count)]->addChild(figure);
        // keepFiguresOnPlates() uses this entry to find the plate again after the battle scene has
        // been built.
        figureHolders_[hero.playerId] = side[size_t(count)].get();
    }
    ++count;
}

void WBattleLoading::sendPositionsInMap() {
    auto positions = std::make_unique<BATTLE_PositionsInMap>();
    positions->roomId = record().roomId;
    if (std::optional<WMap> map = WMap::GetMapFromResource(record().mapName)) {
        for (const b2Vec2& point : map->points) {
            positions->pointXs.push_back(int32_t(point.x));
            positions->pointYs.push_back(int32_t(point.y));
        }
    } else {
        pq::logWarn(kArea, "battle map ", record().mapName, " cannot be read; no start points");
    }
    // The count is taken from the points actually written, so it matches both columns and is 0 for
    // an unreadable map.
    positions->pointCount = int32_t(positions->pointXs.size());
    send(std::move(positions), true);
}

bool WBattleLoading::makeBattleScene() {
    // Both the finishing step and the hand-over call this; the second call finds the scene ready
    // and does nothing more.
    if (m_battleScene) return true;
    std::optional<WMap> map = WMap::GetMapFromResource(record().mapName);
    if (!map) {
        pq::logWarn(kArea, "battle map ", record().mapName, " cannot be read for the battle");
        stopWithBox(kFailedNotice);
        return false;
    }
    m_battleScene = BattleScene::scene();
    m_battleScene->LoadingResource(*map);
    // Building the battle scene can pull the figures off the plates, so this has to follow it.
    keepFiguresOnPlates();
    return true;
}

void WBattleLoading::keepFiguresOnPlates() {
    // The battle's player icons take the figures when the battle scene is built; the plates
    // keep showing them until the switch, which gives them back.
    for (const auto& hero : record().heroes) {
        auto holder = figureHolders_.find(hero->playerId);
        WShopCharacter* figure = hero->portrait.get();
        // Fighters without a plate or a figure are left out, and so is a figure still on its
        // plate, as there is nothing to give back.
        if (holder == figureHolders_.end() || !figure || figure->parent() == holder->second)
            continue;
        // The parent, order, position, scale and flip set by the battle are recorded before the
        // figure is changed, so that returnFigures() can restore them exactly.
        LentFigure lent;
        lent.figure = figure;
        lent.parent = figure->parent();
        lent.zOrder = figure->zOrder();
        lent.tag = figure->tag();
        lent.position = figure->position();
        lent.scaleX = figure->scaleX();
        lent.scaleY = figure->scaleY();
        lent.flipX = figure->isFlipX();
        const bool flip = hero->camp != 0 && pairing().battleType != kMixedBattleType;
        if (figure->parent()) figure->removeFromParent(false);
        figure->setPosition(kFigureOnPlate);
        figure->setScale(1);
        figure->setFlipX(flip);
        holder->second->addChild(figure);
        lentFigures_.push_back(std::move(lent));
    }
}

void WBattleLoading::returnFigures() {
    for (LentFigure& lent : lentFigures_) {
        auto* figure = static_cast<WShopCharacter*>(lent.figure.get());
        figure->removeFromParent(false);
        figure->setPosition(lent.position);
        figure->setScaleX(lent.scaleX);
        figure->setScaleY(lent.scaleY);
        figure->setFlipX(lent.flipX);
        // A figure that had no parent when it was borrowed stays without one.
        if (lent.parent) lent.parent->addChild(figure, lent.zOrder, lent.tag);
    }
    lentFigures_.clear();
}

void WBattleLoading::handOver() {
    const int own = ownPlayerId();
    // Losses that came in while loading are checked before the switch: if the own player is among
    // them, the notice appears and the battle is not entered.
    if (std::find(m_lostPlayerIds.begin(), m_lostPlayerIds.end(), own) != m_lostPlayerIds.end()) {
        m_netStep = kSelfLost;
        return showBox(kOwnLostNotice);
    }
    if (!makeBattleScene()) return;
    advanceTo(kDone);
    // The battle moves into a local pointer, which keeps it alive up to the switch. The figures go
    // back first, so the battle's icons have them when it appears.
    eng::Ptr<BattleScene> battle = std::move(m_battleScene);
    returnFigures();
    if (GameFrontLayer* layer = battle->m_battleLayer) {
        // The battle was not running when these losses and the game over arrived, so its front
        // layer is told of them now.
        if (!m_lostPlayerIds.empty()) layer->SendMsgPlayerLost(m_lostPlayerIds);
        if (m_isGameOver) layer->SendMsgGameOver();
    }
    unscheduleUpdate();
    zrQoxDirector::sharedDirector()->replaceScene(battle.get());
}

// Messages --------------------------------------------------------------------------------------

void WBattleLoading::OnNetWork(ProtocolReader* reader, void* user) {
    if (!reader) return;
    if (reader->status == kErrorStatus) {
        errorLog().Log("WBattleLoading::errorProtocol:mainType:" + itoa(reader->main) +
                       "subType:" + itoa(reader->sub));
        // The step is left unchanged here, so the loading can go on behind the box.
        if (user) static_cast<WBattleLoading*>(user)->showBox(kFailedNotice);
        return;
    }
    std::unique_ptr<AbstractData> message = Layer_Frame::CreateProtocol(reader->main, reader->sub);
    if (!message) return;
    message->protocolReaderToAbstractData(reader);
    if (message->isError()) return;
    auto* scene = static_cast<WBattleLoading*>(user);
    eng::Ptr<WBattleLoading> hold(scene);
    if (auto* gameOver = dynamic_cast<BATTLE_GameOver*>(message.get())) {
        errorLog().Log("BATTLE_GameOver");
        (void)message.release();
        // The settlement takes over the same object under its real type, so the first pointer had
        // to release it to avoid a double delete. This happens even without a scene, because the
        // record is shared.
        WBattleGlobal::shared().setSettlement(std::unique_ptr<BATTLE_GameOver>(gameOver));
        if (scene) scene->m_isGameOver = true;
        return;
    }
    if (scene) scene->onMessage(message);
}

void WBattleLoading::onMessage(std::unique_ptr<AbstractData>& message) {
    WBattleGlobal& battle = record();
    if (auto* ai = dynamic_cast<BATTLE_AIControlCommon*>(message.get())) {
        errorLog().Log("BATTLE_AIControlCommon");
        // Before kSettle some fighters may not be built yet, and a lookup by id would miss them.
        // The message is kept for buildNextFighter(); a second early one replaces the first.
        if (m_netStep < kSettle) {
            (void)message.release();
            m_aiControl.reset(ai);
        } else {
            applyAiControl(*ai);
        }
        return;
    }
    if (auto* places = dynamic_cast<BATTLE_PostionsForPlayers*>(message.get())) {
        errorLog().Log("BATTLE_PostionsForPlayers");
        // The shortest column sets the number of rows: a count of 4 with only 3 x values gives 3,
        // and a negative count gives 0.
        const size_t rows = std::min({size_t(std::max(0, places->count)), places->playerIds.size(),
                                      places->xs.size(), places->ys.size()});
        for (size_t i = 0; i < rows; ++i) {
            WHero* hero = battle.heroWithId(places->playerIds[i]);
            if (!hero) continue;
            const b2Vec2 at(float(places->xs[i]), float(places->ys[i]));
            hero->setPosition(at.x, at.y);
            hero->pos = at;
            // Current and previous position get the same point, so the placement does not look
            // like a movement.
            hero->prevPos = at;
        }
        m_percent += 10;
        sendPercent();
        return moveForward(kAskSkills);
    }
    if (auto* go = dynamic_cast<BATTLE_GotoBattle*>(message.get())) {
        errorLog().Log("BATTLE_GotoBattle");
        if (m_netStep < kWaitGotoBattle) {
            // Early: the fighters, the map or the battle scene may not exist yet. The loading
            // acts on it once it has finished and waits for it.
            (void)message.release();
            m_gotoBattle.reset(go);
            return;
        }
        return applyGotoBattle(*go);
    }
    if (auto* lost = dynamic_cast<BATTLE_PlayerLose*>(message.get())) {
        errorLog().Log("BATTLE_PlayerLose");
        // Every loss is recorded, other players' too, because handOver() passes the list to the
        // battle.
        m_lostPlayerIds.push_back(lost->playerId);
        // The test for kSelfLost keeps a repeated loss message from opening a second box.
        if (lost->playerId == ownPlayerId() && m_netStep != kSelfLost) {
            m_netStep = kSelfLost;
            showBox(kOwnLostNotice);
        }
        return;
    }
    if (auto* other = dynamic_cast<BATTLE_OtherLoadingPercent*>(message.get())) {
        errorLog().Log("BATTLE_OtherLoadingPercent");
        return setPercent(other->percent, other->fighterId);
    }
    // The prop list shares the skill list's columns, so it is tested first.
    if (auto* props = dynamic_cast<PlayerGetPropListOk*>(message.get())) {
        for (auto& skill : WBItemSkill::fromReply(*props)) {
            errorLog().Log("PLAYER_GetPropListOk");
            battle.itemSkills.push_back(std::move(skill));
        }
        // Skills and props are appended to the same itemSkills list; this reply ends the
        // collecting and releases the finishing step.
        return moveForward(kPropsDone);
    }
    if (auto* skills = dynamic_cast<PlayerGetSkillListOk*>(message.get())) {
        errorLog().Log("PLAYER_GetSkillListOk");
        for (auto& skill : WBItemSkill::fromReply(*skills))
            battle.itemSkills.push_back(std::move(skill));
        return moveForward(kAskProps);
    }
    // The echoes of the scene's own requests need nothing.
}

void WBattleLoading::applyGotoBattle(const BATTLE_GotoBattle& message) {
    // The record takes the data first, so it is complete when the next update hands over to the
    // battle.
    record().applyGotoBattle(message);
    moveForward(kHandOver);
}

void WBattleLoading::applyAiControl(const BATTLE_AIControlCommon& message) {
    // A count larger than the id list is cut to the list, and a negative one counts as 0. Ids that
    // match no fighter are skipped.
    const size_t listed = std::min(size_t(std::max(0, message.count)), message.playerIds.size());
    for (size_t i = 0; i < listed; ++i) {
        WHero* hero = record().heroWithId(message.playerIds[i]);
        if (!hero) continue;
        hero->ctrlType = kAiControlled;
        hero->aiFlag = true;
        hero->aiIndex = message.aiLevelAt(int64_t(i));
        hero->buildAiCombination();
    }
}

void WBattleLoading::showBox(int notice) {
    // Both notices share this callback, so closing either box ends the loading and leaves the
    // battle.
    LoadingSceneFrame::showBox(notice, &WBattleLoading::onSelfLost);
}

void WBattleLoading::stopWithBox(int notice) {
    // The first stop wins. Once in kSelfLost, further failures open no more boxes, and step() does
    // nothing while the player reads the notice.
    if (m_netStep == kSelfLost) return;
    m_netStep = kSelfLost;
    showBox(notice);
}

void WBattleLoading::onSelfLost(void* user, int, int, int) {
    auto* scene = static_cast<WBattleLoading*>(user);
    // A box may outlive its scene (the battle started meanwhile): its button then does nothing.
    if (!isLive(scene)) return;
    // Opening another screen may release this scene, so it is held until the function ends.
    eng::Ptr<WBattleLoading> hold(scene);
    // The prepared battle is dropped and the updates stopped before the record ends, so no further
    // step can work on a finished battle.
    scene->m_battleScene = nullptr;
    scene->unscheduleUpdate();
    WBattleGlobal& battle = record();
    battle.end();
    pq::Navigation& nav = pq::navigation();
    if (WKVT_GLOBAL.teachRunning)
        nav.island.open(pq::SceneTag::Island);
    else if (battle.battleMode == WBattleGlobal::kModeRanked)
        nav.qualifying.open(pq::SceneTag::Untagged);
    else
        nav.hall.open(pq::SceneTag::Untagged);
}
