/*
 * Runs the loading before a boss battle as a step machine in m_netStep. Entering lays out the
 * plates from the pairing; then each update pumps the connection and takes one step, building
 * players, then monsters, then asking for skills and props and making the battle scene. The
 * waiting steps are ended by onMessage, not by step. The battle state record holds the fighters
 * and everything the battle needs later, while messages that come too early are kept in members
 * until their step. Failures and an own loss end in a box whose button returns to the boss map
 * selection.
 */
#include "battle/scenes/loading/WBossBattleLoading.h"

#include "base/Log.h"
#include "battle/bosses/WBossGuai.h"
#include "battle/scenes/BossBattleScene.h"
#include "battle/scenes/BossGameFrontLayer.h"
#include "battle/scenes/loading/LoadingBackdrop.h"
#include "battle/scenes/loading/WBattleLoadingPlayerName.h"
#include "battle/sim/WBItemSkill.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WMap.h"
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/fighters/WShopCharacter.h"
#include "core/Account.h"
#include "core/Navigation.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "net/NetSocketConnection.h"
#include "net/ProtocolReader.h"
#include "protocol/Columns.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/system/SystemMessages.h"
#include "ui/Layer_Frame.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WErrShowLayer.h"
#include "ui/WuiHelper.h"
#include "ui/zrQoxDirector.h"

#include <algorithm>
#include <set>

namespace {

constexpr const char* kArea = "bossloading";
// Over the right side, drawn above the figures there.
constexpr eng::Vec2 kDifficultyAt{850, 520};
constexpr const char* kDifficultySigns[] = {
    "gameResources/ui/create_room/model_easy.png",
    "gameResources/ui/create_room/model_hard.png",
    "gameResources/ui/create_room/model_hell.png",
};
constexpr eng::Vec2 kFigureOnPlate{0, 24};
constexpr float kFirstBossScale = 0.8f;
constexpr int kFirstBossKind = 1;
constexpr int kPlatedMonsterType = 2;
constexpr int kSignZOrder = 2;
constexpr int kAiControlled = 2;
constexpr int kSelectBossmapTag = 100;
constexpr int kBattleFamily = 71;
/// Eight loadout slots a player.
constexpr size_t kSlotsPerSeat = 8;

// The main and sub numbers handed to the frame together with OnNetWork. Family 71 is the one whose
// otherwise unhandled messages onMessage buffers for the battle.
constexpr std::pair<int, int> kPairs[] = {
    {71, 3}, {71, 4}, {21, 7},  {21, 9},  {71, 8},  {71, 1},  {71, 5},
    {71, 7}, {71, 9}, {71, 42}, {71, 32}, {71, 27}, {21, 10}, {21, 8},
};

WBattleGlobal& record() {
    return WBattleGlobal::shared();
}

// May be null. Only initGlobal checks for that; the build steps dereference it freely because they
// are reached only after that check has passed.
const BossmapRoomMakePairOk* pairing() {
    return record().bossPairOk.get();
}

// Takes the message over. With no connection it is destroyed unsent and the caller is not told, so
// the step moves on all the same.
void send(std::unique_ptr<AbstractData> message, bool wait) {
    if (NetSocketConnection* connection = pq::ui::connection())
        connection->send(std::move(message), wait);
}

// Bounds a count from the server by the column it indexes: 5 with three ids gives 3, and -1 gives
// 0.
int clampedCount(int32_t count, size_t column) {
    return std::clamp<int>(count, 0, int(column));
}

/// The figure a character shows on its plate: a player's portrait, a monster's display figure.
WShopCharacter* figureOf(WChara* chara) {
    // A boss without a display figure falls through to its portrait, and a null character gives
    // null.
    if (auto* guai = dynamic_cast<WBossGuai*>(chara); guai && guai->displayFigure)
        return guai->displayFigure.get();
    return chara ? chara->portrait.get() : nullptr;
}

} // namespace

eng::Ptr<WBossBattleLoading> WBossBattleLoading::scene() {
    auto scene = eng::Ptr<WBossBattleLoading>::adopt(new WBossBattleLoading());
    if (!scene->init()) return nullptr;
    return scene;
}

WBossBattleLoading::WBossBattleLoading()
    : LoadingSceneFrame(&WBossBattleLoading::OnNetWork, kPairs) {}

WBossBattleLoading::~WBossBattleLoading() {
    m_leftNames.clear();
    m_rightNames.clear();
}

bool WBossBattleLoading::init() {
    return initFrame();
}

// Tests that the parallel columns reach the counts by which the layout and build loops index them;
// longer columns pass. Rebirth ranks, monster levels and value48 are not tested here, because they
// are read through pq::columnAt instead of by plain index.
bool WBossBattleLoading::pairingLoadable(const BossmapRoomMakePairOk& pair, int ownPlayerId) {
    // The clamp comes before the cast, as a negative count would turn into a huge size_t. Negative
    // counts are then refused outright.
    const size_t players = size_t(std::max(0, pair.playerCount));
    const size_t monsters = size_t(std::max(0, pair.guaiCount));
    if (pair.playerCount < 0 || pair.guaiCount < 0) return false;
    for (size_t column : {pair.playerIds.size(), pair.camps.size(), pair.names.size(),
                          pair.levels.size(), pair.hp.size()})
        if (column < players) return false;
    // The slots of all players lie in one column, so three players need at least 24 entries.
    if (pair.slotIds.size() < players * kSlotsPerSeat) return false;
    for (size_t column : {pair.guaiBattleIds.size(), pair.guaiCamps.size(), pair.guaiNames.size(),
                          pair.guaiHp.size(), pair.guaiSetNames.size()})
        if (column < monsters) return false;
    const auto first = pair.playerIds.begin(), last = first + std::ptrdiff_t(players);
    // The own player must be listed exactly once; a pairing without it, or with it twice, is
    // refused.
    return std::count(first, last, ownPlayerId) == 1;
}

// Entering and leaving ------------------------------------------------------------------------

void WBossBattleLoading::onEnter() {
    eng::Scene::onEnter();
    // Returning after onExit needs only the handlers again. A second initGlobal would add every
    // plate twice and start the steps over.
    if (entered_) return registerHandlers(true);
    entered_ = true;
    initGlobal();
    sendBattleShakeHands();
    registerHandlers(true);
}

void WBossBattleLoading::onExit() {
    registerHandlers(false);
    eng::Scene::onExit();
    pq::purgeUnusedPictures();
}

// Layout ----------------------------------------------------------------------------------------

void WBossBattleLoading::initGlobal() {
    WBattleGlobal& rec = record();
    const BossmapRoomMakePairOk* pair = pairing();
    // After a refusal the step stays at kSelfLost, so update goes on pumping the connection but
    // builds nothing.
    if (!pair || !pairingLoadable(*pair, WBossHero::loggedInRoleId())) {
        // Nothing of it is built: the fighters, plates and battle would index past its columns.
        pq::logWarn(kArea, "the boss pairing cannot be loaded");
        return stopWithBox(kFailedNotice);
    }
    rec.initInBossMap(*pair);
    // Messages buffered for an earlier battle must not be replayed in this one. onEnter registers
    // the handlers only after this, so nothing new is lost.
    rec.bufferedMessages.clear();
    m_netStep = kStartLoading;
    m_buildIndex = m_monsterIndex = m_leftCount = m_rightCount = m_percent = 0;
    addDifficulty();
    loading::addBackdrop(*this, rec.mapName);

    // Camp 0 stands on the left, any other camp on the right. Players are placed before monsters
    // and so take the first seats.
    for (int i = 0; i < pair->playerCount; ++i)
        addPlate(pair->camps[size_t(i)] != 0, kPlayerPlate, pair->playerIds[size_t(i)],
                 pair->names[size_t(i)], pair->levels[size_t(i)],
                 pq::columnAt(pair->rebirthRanks, i));
    // In this mode a monster gets a plate only when its value48 entry is 2, and then always on the
    // right. In the other modes its camp decides the side.
    const bool typed = rec.battleMode == kTypedPlatesMode;
    for (int i = 0; i < pair->guaiCount; ++i) {
        const int id = pair->guaiBattleIds[size_t(i)];
        // A monster with battle id -1 has no plate; buildMonster and sendPercent leave it out by
        // the same test.
        if (id == -1) continue;
        if (typed && pq::columnAt(pair->value48, i) != kPlatedMonsterType) continue;
        addPlate(typed || pair->guaiCamps[size_t(i)] != 0, kMonsterPlate, id,
                 pair->guaiNames[size_t(i)], pq::columnAt(pair->guaiLevels, i), 0);
    }
    // addPlate used these as the next free seat of each side; they are of no use once the layout
    // is done.
    m_leftCount = m_rightCount = 0;
}

void WBossBattleLoading::addDifficulty() {
    // Stays 1 when the account holds no enter reply of a boss map room; no sign is shown then.
    m_difficulty = 1;
    const auto* room =
        dynamic_cast<const BossmapRoomEnterRoomOk*>(WKVT_GLOBAL.account.bossmapEnterReply.get());
    if (!room) return;
    m_difficulty = room->difficulty;
    // The table has entries for 1 to 3 only: difficulty 2 takes index 1, the hard sign. Any other
    // value is kept in m_difficulty but shows nothing.
    if (m_difficulty < 1 || m_difficulty > 3) return;
    if (eng::Ptr<eng::Node> sign = pq::plistSprite(kDifficultySigns[m_difficulty - 1])) {
        sign->setPosition(kDifficultyAt);
        // Above the figures that stand on the plates below it.
        addChild(sign, kSignZOrder);
    }
}

void WBossBattleLoading::addPlate(bool right, int kind, int id, const std::string& name, int level,
                                  int rebirth) {
    // A reference, so that the increment below moves the seat counter of the chosen side. The
    // counter is also the row in that side's position table.
    int& count = right ? m_rightCount : m_leftCount;
    // Running out of seats is not an error: the fighter is still built and takes part, but has no
    // bar, and its figure is not put on the screen.
    if (count >= kSideSeats) {
        pq::logWarn(kArea, "kind ", kind, " id ", id, " finds its side full; no plate");
        return;
    }
    const float(*table)[2] = right ? BossBattleplayerPositionRight : BossBattleplayerPositionLeft;
    eng::Ptr<eng::Node> holder =
        addPlateHolder(eng::Vec2(table[count][0], table[count][1]), name, level, rebirth, kind, id);
    ++count;
    (right ? m_rightNames : m_leftNames).push_back(holder);
}

// Progress --------------------------------------------------------------------------------------

void WBossBattleLoading::setPercent(int percent, int kind, int id) {
    // Both sides are searched, since a percent message names no camp. The kind is compared along
    // with the id, so a player and a monster with the same number keep separate bars. A fighter
    // without a plate is ignored.
    for (const auto* side : {&m_rightNames, &m_leftNames})
        for (const auto& holder : *side) {
            WBattleLoadingPlayerName* plate = plateOf(*holder);
            if (plate && plate->m_kind == kind && plate->m_playerId == id) {
                plate->setLoadingPercent(percent);
                return;
            }
        }
}

// Reports one shared percentage for every fighter that is not remotely controlled. It walks the
// fighters in the record, so during the build those not yet made are left out and join in a later
// call.
void WBossBattleLoading::sendPercent() {
    WBattleGlobal& rec = record();
    auto report = [&](int kind, int id) {
        // The bar here is moved directly, without waiting for the server to send the value back.
        setPercent(m_percent, kind, id);
        auto message = std::make_unique<BOSSMAPBATTLE_LoadingPercent>();
        message->roomId = rec.roomId;
        message->charaType = kind;
        message->charaId = id;
        message->percent = m_percent;
        send(std::move(message), false);
    };
    for (const auto& hero : rec.bossHeroes)
        if (hero && hero->ctrlType != WChara::CtrlRemote) {
            pq::logInfo(kArea, "zzz pHero->getPlayerId() = ", hero->battleId);
            report(kPlayerPlate, hero->battleId);
        }
    for (const auto& guai : rec.guais)
        if (guai && guai->ctrlType != WChara::CtrlRemote && guai->battleId != -1) {
            pq::logInfo(kArea, "zzz lpGuai->getPlayerId() = ", guai->battleId);
            report(kMonsterPlate, guai->battleId);
        }
}

// Looks only on the side of the given camp and returns the holder, not the plate, so that a figure
// can stand beside the plate. Null means that the builders leave the figure unplaced.
eng::Node* WBossBattleLoading::getPlayerNameParentNode(int camp, int kind, int id) const {
    for (const auto& holder : camp != 0 ? m_rightNames : m_leftNames) {
        WBattleLoadingPlayerName* plate = plateOf(*holder);
        if (plate && plate->m_kind == kind && plate->m_playerId == id) return holder.get();
    }
    return nullptr;
}

// The step machine ------------------------------------------------------------------------------

void WBossBattleLoading::update(float dt) {
    // A message handler or the switch to the battle may drop the last outside reference to this
    // scene; this one keeps it alive until the step has returned.
    eng::Ptr<WBossBattleLoading> hold(this);
    // Pumped before the step, so a reply that arrives now can move the machine on in the same
    // frame.
    pumpAndShake(dt);
    step();
}

void WBossBattleLoading::step() {
    // One call handles one step. Cases that send a request move to a waiting step at once, so no
    // request is repeated in the next frame.
    switch (m_netStep) {
    case kStartLoading: {
        auto start = std::make_unique<BOSSMAPBATTLE_StartLoading>();
        start->roomId = record().roomId;
        start->playerId = WBossHero::loggedInRoleId();
        send(std::move(start), false);
        m_netStep = kBuildPlayers;
        return;
    }
    case kBuildPlayers: return buildPlayer();
    case kBuildMonsters: return buildMonster();
    case kAskSkills:
        m_percent += kStepShare;
        sendPercent();
        // All fighters exist by now, so an assignment that came during the build can find the ids
        // it names.
        setPlayerAiCtrl();
        send(std::make_unique<PlayerGetSkillList>(), true);
        m_netStep = kWaitSkills;
        return;
    case kAskProps:
        m_percent += kStepShare;
        sendPercent();
        send(std::make_unique<PlayerGetPropList>(), true);
        m_netStep = kWaitProps;
        return;
    case kFinishLoading: {
        // The battle scene has to stand before the server hears that loading is finished, because
        // the go-to-battle answer sets up its HUD. On failure the step has already been changed,
        // so nothing more is sent.
        if (!makeBattleScene()) return;
        auto finish = std::make_unique<BOSSMAPBATTLE_FinishLoading>();
        const WBossHero* own = record().ownBossHero;
        finish->roomId = own ? own->roomId : record().roomId;
        finish->playerId = own ? own->battleId : WBossHero::loggedInRoleId();
        send(std::move(finish), true);
        // Set, not added, so the bar ends full whatever the earlier shares summed to.
        m_percent = 100;
        sendPercent();
        m_netStep = kWaitGotoBattle;
        return;
    }
    case kWaitGotoBattle:
        if (m_gotoBattle) {
            // Moved out of the member first, so a message kept from an earlier step is applied
            // once.
            std::unique_ptr<BOSSMAPBATTLE_GotoBattle> kept = std::move(m_gotoBattle);
            applyGotoBattle(*kept);
        }
        return;
    case kHandOver: return handOver();
    // Nothing to do here: the two waits end when onMessage gets the reply, and a lost or failed
    // loading ends with the button of its box.
    case kWaitSkills:
    case kWaitProps:
    case kSelfLost: return;
    // kDone lands here and stops the updates.
    default: unscheduleUpdate(); return;
    }
}

void WBossBattleLoading::buildPlayer() {
    const BossmapRoomMakePairOk& pair = *pairing();
    WBattleGlobal& rec = record();
    const int count = pair.playerCount;
    if (m_buildIndex < count) {
        // The build call may add no hero. Comparing sizes shows that; taking back() regardless
        // would give the previous player's hero, or read an empty list for the first.
        const size_t before = rec.bossHeroes.size();
        rec.buildHeroInBossMap(pair, m_buildIndex);
        WChara* hero = rec.bossHeroes.size() > before ? rec.bossHeroes.back().get() : nullptr;
        if (WShopCharacter* figure = figureOf(hero)) {
            figure->setAnimation(WShopCharacter::Standing);
            figure->setFlipX(hero->camp == 1);
            if (eng::Node* holder =
                    getPlayerNameParentNode(hero->camp, kPlayerPlate, hero->battleId)) {
                // A node has one parent at a time, so a figure already hung elsewhere leaves it
                // before joining the holder.
                if (figure->parent()) figure->removeFromParent(false);
                figure->setPosition(kFigureOnPlate);
                holder->addChild(figure);
            }
        }
        // Counted even when no hero came out of the entry, so one bad entry cannot hold the
        // loading in this step.
        ++m_buildIndex;
    }
    m_percent += buildStep(count);
    sendPercent();
    if (m_buildIndex < count) return;
    // The battle cannot go on without the own player, so this is tested as soon as the last entry
    // has been tried, before any monster is built.
    if (!rec.ownBossHero) {
        pq::logWarn(kArea, "the own player was not built");
        return stopWithBox(kFailedNotice);
    }
    m_monsterIndex = 0;
    m_netStep = kBuildMonsters;
}

void WBossBattleLoading::buildMonster() {
    const BossmapRoomMakePairOk& pair = *pairing();
    WBattleGlobal& rec = record();
    const int count = pair.guaiCount;
    // Works like buildPlayer, one monster a call. With no monsters at all the block is skipped and
    // the same call goes on to kAskSkills.
    if (m_monsterIndex < count) {
        const size_t before = rec.guais.size();
        rec.buildGuaiInBossMap(pair, m_monsterIndex);
        WChara* guai = rec.guais.size() > before ? rec.guais.back().get() : nullptr;
        // A monster with id -1 is built for the battle, but its figure is not touched here.
        WShopCharacter* figure = guai && guai->battleId != -1 ? figureOf(guai) : nullptr;
        if (figure) {
            figure->setAnimation(WShopCharacter::Standing);
            // Only monsters whose bossKind is -1 are turned by camp; the others keep the direction
            // their figure already has.
            if (guai->bossKind == -1) figure->setFlipX(guai->camp == 1);
            if (guai->bossKind == kFirstBossKind) figure->setScale(kFirstBossScale);
            if (eng::Node* holder =
                    getPlayerNameParentNode(guai->camp, kMonsterPlate, guai->battleId)) {
                if (figure->parent()) figure->removeFromParent(false);
                figure->setPosition(kFigureOnPlate);
                holder->addChild(figure);
            }
        }
        ++m_monsterIndex;
    }
    m_percent += buildStep(count);
    sendPercent();
    if (m_monsterIndex >= count) m_netStep = kAskSkills;
}

bool WBossBattleLoading::makeBattleScene() {
    // Called when loading finishes and again at the hand-over; the second call finds the scene
    // made and returns at once.
    if (m_battleScene) return true;
    // Picks up an assignment that came after the skill request, so the fighters carry their AI
    // settings before the battle loads its resources.
    setPlayerAiCtrl();
    std::optional<WMap> map = WMap::GetMapFromResource(record().mapName);
    if (!map) {
        pq::logWarn(kArea, "battle map ", record().mapName, " cannot be read for the battle");
        stopWithBox(kFailedNotice);
        return false;
    }
    m_battleScene = BossBattleScene::scene();
    m_battleScene->LoadingResource(*map);
    return true;
}

void WBossBattleLoading::handOver() {
    const WBossHero* own = record().ownBossHero;
    const int ownId = own ? own->battleId : WBossHero::loggedInRoleId();
    // An own loss wins over a battle that is ready: the box is shown and the battle scene is not
    // entered.
    if (std::find(m_lostPlayerIds.begin(), m_lostPlayerIds.end(), ownId) != m_lostPlayerIds.end()) {
        m_netStep = kSelfLost;
        return showBox(kOwnLostNotice);
    }
    if (!makeBattleScene()) return;
    // Set before the switch, so a further update would only reach the default case and not hand
    // over twice.
    m_netStep = kDone;
    // Ownership leaves the member, so this scene no longer holds the battle once the director has
    // taken it.
    eng::Ptr<BossBattleScene> battle = std::move(m_battleScene);
    if (BossGameFrontLayer* layer = battle->m_battleLayer) {
        // What happened during loading is passed on in a fixed order: losses, AI control, game
        // over. The layer thus knows who is lost before it is told that the game has ended.
        if (!m_lostPlayerIds.empty()) layer->SendMsgPlayerLost(m_lostPlayerIds);
        setPlayerAiCtrl();
        if (m_isGameOver) layer->SendMsgGameOver();
    }
    unscheduleUpdate();
    zrQoxDirector::sharedDirector()->replaceScene(battle.get());
}

// AI assignment ---------------------------------------------------------------------------------

void WBossBattleLoading::setPlayerAiCtrl() {
    // May be called at any step, since without a kept assignment it does nothing. An id that
    // matches no fighter is skipped and not tried again, because the message is used up here; call
    // it only once the fighters are built.
    if (!m_aiControl) return;
    std::unique_ptr<BOSSMAPBATTLE_AIControlCommon> ai = std::move(m_aiControl);
    WBattleGlobal& rec = record();
    // Set for any assignment, even one whose lists are empty.
    rec.isAiController = true;
    // The count is held to the length of the id column, and the same index then picks the AI
    // level.
    const size_t players = size_t(clampedCount(ai->count, ai->playerIds.size()));
    for (size_t i = 0; i < players; ++i)
        for (const auto& hero : rec.bossHeroes) {
            if (!hero || hero->battleId != ai->playerIds[i]) continue;
            hero->ctrlType = kAiControlled;
            hero->aiFlag = true;
            hero->aiLevel = ai->aiLevelAt(int64_t(i));
            hero->buildAiCombination();
        }
    const size_t monsters = size_t(clampedCount(ai->guaiCount, ai->guaiBattleIds.size()));
    for (size_t i = 0; i < monsters; ++i)
        for (const auto& guai : rec.guais) {
            if (!guai || guai->battleId != ai->guaiBattleIds[i]) continue;
            guai->ctrlType = kAiControlled;
            guai->aiLevel = ai->guaiAiLevelAt(int64_t(i));
            guai->buildAiCombination();
        }
}

// Messages --------------------------------------------------------------------------------------

void WBossBattleLoading::OnNetWork(ProtocolReader* reader, void* user) {
    if (!reader) return;
    auto* scene = static_cast<WBossBattleLoading*>(user);
    // The user pointer may belong to a scene that is already gone, so it is checked before
    // anything is read through it.
    if (!isLive(scene)) return;
    eng::Ptr<WBossBattleLoading> hold(scene);
    // An error reply opens the box but leaves the step as it is; the way out is the button.
    if (reader->status == kErrorStatus) return scene->showBox(kFailedNotice);
    // A pair of numbers that no message type answers to gives null and is ignored.
    std::unique_ptr<AbstractData> message = Layer_Frame::CreateProtocol(reader->main, reader->sub);
    if (!message) return;
    message->protocolReaderToAbstractData(reader);
    // An unreadable message is logged and dropped, so a step waiting for it keeps waiting.
    if (message->isError()) {
        pq::logWarn(kArea, "message ", reader->main, "/", reader->sub, " could not be read");
        return;
    }
    scene->onMessage(message);
}

// The owner is passed by reference so that a branch can take the message over. Whatever is left in
// it is destroyed when OnNetWork returns.
void WBossBattleLoading::onMessage(std::unique_ptr<AbstractData>& message) {
    WBattleGlobal& rec = record();
    if (auto* ai = dynamic_cast<BOSSMAPBATTLE_AIControlCommon*>(message.get())) {
        (void)message.release();
        // Kept, not applied, because the fighters may not exist yet. A newer assignment replaces
        // one that is still waiting.
        m_aiControl.reset(ai);
        return;
    }
    if (auto* go = dynamic_cast<BOSSMAPBATTLE_GotoBattle*>(message.get())) {
        if (m_netStep < kWaitGotoBattle) {
            // The battle scene that takes the display does not exist yet.
            (void)message.release();
            m_gotoBattle.reset(go);
            return;
        }
        return applyGotoBattle(*go);
    }
    if (auto* over = dynamic_cast<BOSSMAPBATTLE_GameOver*>(message.get())) {
        (void)message.release();
        // Loading goes on: the settlement is stored in the record, and the flag is passed to the
        // battle layer at the hand-over.
        m_isGameOver = true;
        rec.setBossSettlement(std::unique_ptr<BOSSMAPBATTLE_GameOver>(over));
        return;
    }
    if (auto* lost = dynamic_cast<BOSSMAPBATTLE_PlayerLose*>(message.get())) {
        // Every loss is noted for the battle, but only the own one stops the loading. The step
        // test keeps a repeated message from opening a second box.
        m_lostPlayerIds.push_back(lost->playerId);
        if (lost->playerId == WBossHero::loggedInRoleId() && m_netStep != kSelfLost) {
            m_netStep = kSelfLost;
            showBox(kOwnLostNotice);
        }
        return;
    }
    if (auto* other = dynamic_cast<BOSSMAPBATTLE_OtherLoadingPercent*>(message.get()))
        return setPercent(other->percent, other->charaType, other->charaId);
    // The prop list shares the skill list's columns, so it is tested first.
    if (auto* props = dynamic_cast<PlayerGetPropListOk*>(message.get())) {
        for (auto& skill : WBItemSkill::fromReply(*props))
            rec.itemSkills.push_back(std::move(skill));
        // Each of the two requests adds one share when it is sent and one when its reply comes,
        // four in all.
        m_percent += kStepShare;
        sendPercent();
        // The comparison lets the step move only forward, so a late reply cannot bring back a step
        // already passed.
        if (m_netStep < kFinishLoading) m_netStep = kFinishLoading;
        return;
    }
    if (auto* skills = dynamic_cast<PlayerGetSkillListOk*>(message.get())) {
        for (auto& skill : WBItemSkill::fromReply(*skills))
            rec.itemSkills.push_back(std::move(skill));
        m_percent += kStepShare;
        sendPercent();
        if (m_netStep < kAskProps) m_netStep = kAskProps;
        return;
    }
    // Anything outside this family that no branch above has taken is dropped.
    if (message->main == kBattleFamily) {
        // Battle messages that come while loading are the battle layer's, replayed in order.
        rec.bufferedMessages.push_back(std::move(message));
    }
}

void WBossBattleLoading::applyGotoBattle(const BOSSMAPBATTLE_GotoBattle& message) {
    record().applyGotoBattle(message);
    // The record is filled from the message first, so the HUD is set up with the go-to-battle data
    // in place.
    if (m_battleScene) m_battleScene->SetHudLayer();
    // The switch itself is left to the step machine, since this may be running inside the message
    // pump.
    if (m_netStep < kHandOver) m_netStep = kHandOver;
}

void WBossBattleLoading::showBox(int notice) {
    LoadingSceneFrame::showBox(notice, &WBossBattleLoading::onSelfLost);
}

void WBossBattleLoading::stopWithBox(int notice) {
    // The first failure wins: once the loading has stopped, a later one opens no further box.
    if (m_netStep == kSelfLost) return;
    m_netStep = kSelfLost;
    showBox(notice);
}

void WBossBattleLoading::onSelfLost(void* user, int, int, int) {
    auto* scene = static_cast<WBossBattleLoading*>(user);
    // A box may outlive its scene: its button then does nothing.
    if (!isLive(scene)) return;
    eng::Ptr<WBossBattleLoading> hold(scene);
    // The battle scene that will not be played is released before the record is ended.
    scene->m_battleScene = nullptr;
    scene->m_netStep = kDone;
    scene->unscheduleUpdate();
    record().end();
    pq::navigation().selectBossmap.open(kSelectBossmapTag);
}
