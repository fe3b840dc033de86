// The boss-map layer's replay of the server's messages: the turn-independent facts (hit points,
// deaths, angry values, the game over, the treasure table, the world-boss settlement) are applied
// on arrival; everything else waits in the queue until the shot on this client is played out.
// Everything in a message is the peer's word: counts are held against the columns they count,
// ids that name no character change nothing, and points that are not sane numbers are dropped.
#include "base/Log.h"
#include "battle/bosses/WBossGuai.h"
#include "battle/scenes/BossGameFrontLayer.h"
#include "battle/scenes/boss/BossHudView.h"
#include "battle/scenes/loading/WBBossNotScaleLayer.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WBossHero.h"
#include "core/ClientTexts.h"
#include "core/WErrorlog.h"
#include "core/kvt_global.h"
#include "net/ProtocolReader.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"
#include "protocol/worldbosshall/WorldBossHallMessages.h"

#include <algorithm>

namespace {

constexpr int kBossMain = 71;
constexpr int kWorldBossMain = 97;
/// Subs of the boss-map family applied on arrival.
constexpr int kImmediateSubs[] = {11, 17, 27, 29, 30, 64};
/// Of those, the facts of a turn: anger, hit points and deaths, which a shot or a fall of the
/// turn they follow brought about.
constexpr int kTurnFactSubs[] = {17, 29, 30};
/// Item or skill ids above this make a relayed use list invalid as a whole.
constexpr int kMaxItemId = 99;
constexpr const char* kFlyIcon = "fly_player_1.png";

WBattleGlobal& record() {
    return WBattleGlobal::shared();
}

// Writes to the normal log and, where one exists, to the error log as well.
void logLine(const std::string& line) {
    pq::logInfo("bossbattle", line);
    if (WErrorlog* log = WKVT_GLOBAL.getErrorLog()) log->Log(line);
}

// One line of boss speech and its place on the map. The fields second and layoutA are passed
// through to talk. airborneY replaces y while the boss is in the air; only kind 8 has two
// different heights, 345 and 655.
struct Taunt {
    int bossKind;
    bool second;
    const char* key;
    float x, y, airborneY;
    bool layoutA;
};

/// What each boss says when a player dies, by boss kind; the world boss's line closes the list.
constexpr Taunt kDeathTaunts[] = {
    {1, true, "E_STORYTALK_1_5", 950, 344, 344, true},
    {2, true, "E_STORYTALK_2_6", 1220, 864, 864, false},
    {3, true, "E_STORYTALK_2_6", 1220, 864, 864, false},
    {4, false, "E_STORYTALK_3_12", 293, 580, 580, true},
    {7, false, "E_STORYTALK_4_6", 1109, 540, 540, false},
    {8, false, "E_STORYTALK_5_9", 788, 345, 655, false},
    {9, false, "E_STORYTALK_6_8", 1050, 600, 600, false},
};
// Kept out of the table because it is chosen by specialKind. Its bossKind of -1 is never searched
// for.
constexpr Taunt kWorldBossTaunt = {-1, false, "E_STORYTALK_W_1_6", 730, 430, 430, false};

} // namespace

// True for the whole world-boss family, but only for the listed subs of the boss-map family. True
// doesn't yet mean applied at once: subs 17, 29 and 30 may still be held back by holdsOnArrival.
bool BossGameFrontLayer::appliesOnArrival(const AbstractData& message) const {
    return message.main == kWorldBossMain ||
           (message.main == kBossMain &&
            std::find(std::begin(kImmediateSubs), std::end(kImmediateSubs), message.sub) !=
                std::end(kImmediateSubs));
}

// Keeps two running totals, turn starts heard and messages queued. They are never lowered here,
// because held facts are stamped with them and later compared against what has been replayed.
void BossGameFrontLayer::messageQueued(const AbstractData& message) {
    if (dynamic_cast<const BOSSMAPBATTLE_CanStartCurRound*>(&message)) ++m_turnStartsHeard;
    ++m_queuedArrivals;
}

// Decides whether a turn fact must wait for the replay to catch up. On true the message has been
// moved into m_heldFacts and the caller's pointer is empty; on false the caller still owns it.
bool BossGameFrontLayer::holdsOnArrival(std::unique_ptr<AbstractData>& message) {
    const bool turnFact =
        message->main == kBossMain && std::find(std::begin(kTurnFactSubs), std::end(kTurnFactSubs),
                                                message->sub) != std::end(kTurnFactSubs);
    // A fact passes straight through only if each turn start heard has begun, the queue is empty
    // and no older fact is waiting. The last test keeps the facts in order: without it a newer
    // hit-point value could be applied first and then be overwritten by an older one.
    if (!turnFact ||
        (m_turnStartsBegun >= m_turnStartsHeard && m_serverQueue.empty() && m_heldFacts.empty()))
        return false;
    // The two totals mark the fact's place in the stream. If 2 turn starts and 9 messages had been
    // queued when it came, it waits until 2 turns have begun and those 9 messages have left the
    // queue.
    m_heldFacts.push_back({m_turnStartsHeard, m_queuedArrivals, std::move(message)});
    return true;
}

// Applies the held facts whose place in the replay has been reached. They go strictly from the
// front, so one fact that isn't due holds back those behind it.
void BossGameFrontLayer::applyHeldFacts() {
    // What arrived minus what still waits: with 10 queued so far and 3 left in the queue, 7 are
    // replayed. A fact stamped 7 is then due, provided its turn has begun, while one stamped 8 is
    // not.
    const int replayed = m_queuedArrivals - static_cast<int>(m_serverQueue.size());
    while (!m_heldFacts.empty() && m_heldFacts.front().turnStarts <= m_turnStartsBegun &&
           m_heldFacts.front().arrivals <= replayed) {
        // Taken out of the list before it is applied, so that changes to m_heldFacts during
        // applyMessage can't touch the fact in hand.
        HeldFact fact = std::move(m_heldFacts.front());
        m_heldFacts.pop_front();
        // Holds the fact's stamp only while it is being applied. The -1 afterwards means that no
        // held fact is in progress.
        m_factArrivals = fact.arrivals;
        applyMessage(std::move(fact.message));
        m_factArrivals = -1;
    }
}

// Takes one buffered message per call, so a backlog is worked off over several calls. An empty
// entry is removed and uses up its call.
void BossGameFrontLayer::processBattleListProtocol() {
    std::deque<std::unique_ptr<AbstractData>>& buffered = record().bufferedMessages;
    if (buffered.empty()) return;
    std::unique_ptr<AbstractData> message = std::move(buffered.front());
    buffered.pop_front();
    if (!message) return;
    // Replayed through the receive path, as if it had just arrived.
    ProtocolReader reader(message->peerDataToBytes());
    // The reader is built from the message's bytes, so the two ids are copied over separately.
    reader.main = message->main;
    reader.sub = message->sub;
    OnNetWork(&reader, static_cast<GameFrontLayerInterFace*>(this));
}

// Puts characters where a message says they stand. The flag heroes picks the kind that the ids
// refer to, and anyControl lifts the limit to remotely controlled ones. A bad entry is skipped
// alone and the rest of the list still counts.
void BossGameFrontLayer::placeRemotes(const std::vector<int32_t>& ids,
                                      const std::vector<int32_t>& xs,
                                      const std::vector<int32_t>& ys, int32_t count, bool heroes,
                                      bool anyControl) {
    // The claimed count is held against all three columns, so each index below is valid in ids, xs
    // and ys alike.
    const size_t n = countedEntries(count, {ids.size(), xs.size(), ys.size()});
    for (size_t i = 0; i < n; ++i) {
        const b2Vec2 at(pq::intToFloat(xs[i]), pq::intToFloat(ys[i]));
        if (!isSanePoint(at)) {
            pq::logWarn("bossbattle", "position of ", ids[i], " dropped");
            continue;
        }
        WChara* chara = charaOf(heroes ? WChara::Player : WChara::Monster, ids[i]);
        if (!chara) continue;
        // Monsters: only the plain ones another client plays; heroes: the remote ones, or any
        // when the server moves them by force.
        if (!heroes && chara->bossKind != -1) continue;
        // Characters that this client plays itself, by hand or as AI, keep their local position.
        // Taking over the peer's older one would pull them back in the middle of their own
        // simulation.
        if (!anyControl && chara->ctrlType != WChara::CtrlRemote) continue;
        // Both positions are set, so the jump doesn't look like a movement from the old place. The
        // velocity is cleared below for the same reason: the body should rest where it was put.
        chara->pos = chara->prevPos = at;
        chara->setPositionInPixels(eng::Vec2(at.x, at.y));
        chara->velocity = b2Vec2(0, 0);
        // A forced placement is noted on the hero and in the record. The caller must have cleared
        // the record's list beforehand, as ids are only added here.
        if (heroes && anyControl) {
            if (auto* hero = dynamic_cast<WBossHero*>(chara)) hero->isPositionChanged = true;
            record().addChangePositionHero(ids[i]);
        }
    }
}

// Lets each boss on the map that has a line say it; monsters without one stay silent. It is run
// for a hero's death, not for a monster's.
void BossGameFrontLayer::speakDeathTaunts() {
    for (const eng::Ptr<WChara>& monster : record().guais) {
        if (!monster || monster->battleId == -1) continue;
        const Taunt* taunt = nullptr;
        for (const Taunt& t : kDeathTaunts)
            if (t.bossKind == monster->bossKind) taunt = &t;
        // Only a fallback: a monster whose bossKind is in the table keeps that line even if its
        // specialKind is 1.
        if (!taunt && monster->specialKind == 1) taunt = &kWorldBossTaunt;
        if (!taunt) continue;
        const auto* boss = dynamic_cast<const WBossGuai*>(monster.get());
        // Only a WBossGuai can be airborne; other monsters use the ground height. A boss of kind 8
        // speaks at 655 in the air and at 345 otherwise.
        const float y = boss && boss->isAirborne() ? taunt->airborneY : taunt->y;
        talk(taunt->second, lookupClientText(taunt->key), taunt->x, y, taunt->layoutA, true, true);
    }
}

// Applies one server message, chosen by its concrete type. The message stays the caller's unless a
// branch clears autoDelete and wraps it in a unique_ptr. Types without a branch leave name null,
// so they change nothing and aren't logged.
void BossGameFrontLayer::processProtocolEvent(AbstractData* message) {
    if (!message) return;
    if (message->isError()) {
        logLine("BossGameFrontLayer::errorProtocol:mainType:" + std::to_string(message->main) +
                "subType:" + std::to_string(message->sub));
        // A turn start that begins no turn holds no fact behind it.
        if (dynamic_cast<const BOSSMAPBATTLE_CanStartCurRound*>(message)) ++m_turnStartsBegun;
        return;
    }
    WBattleGlobal& rec = record();
    BossHudView* h = hud();
    const char* name = nullptr;

    if (auto* m = dynamic_cast<WorldBossHallSendSettlementInfo*>(message)) {
        name = "WorldBossHallSendSettlementInfo";
        // Outside the world-boss mode the settlement is dropped before anything is stored, and
        // without a log line.
        if (rec.battleMode != WBattleGlobal::kModeWorldBoss) return;
        // A copy, because this message remains the caller's and is gone after the call, while the
        // result has to last until it is shown.
        auto kept = std::make_unique<WorldBossHallSendSettlementInfo>();
        kept->value1 = m->value1;
        kept->value2 = m->value2;
        kept->hurtPercent = m->hurtPercent;
        kept->lastKill = m->lastKill;
        kept->won = m->won;
        WKVT_GLOBAL.worldBossSettlement = std::move(kept);
        m_worldBossWon = m->won;
        SendMsgGameOver();
        if (h) h->disableAllBtn();
    } else if (message->main != kBossMain) {
        return;
    } else if (auto* m = dynamic_cast<BOSSMAPBATTLE_AIControlCommon*>(message)) {
        name = "BOSSMAPBATTLE_AIControlCommon";
        // Shared by the two lists, which differ only in the kind of character and in where the AI
        // level comes from. The level is looked up by list position, so an unknown id is skipped
        // without shifting the levels of those after it.
        const auto handOver = [&](int kind, const std::vector<int32_t>& ids, int32_t count,
                                  auto levelAt) {
            const size_t n = countedEntries(count, {ids.size()});
            for (size_t i = 0; i < n; ++i) {
                WChara* chara = charaOf(kind, ids[i]);
                if (!chara) continue;
                // From here on the character is no longer remote, so placeRemotes leaves its
                // position alone unless the server forces a move.
                chara->ctrlType = WChara::CtrlAi;
                chara->aiLevel = levelAt(static_cast<int64_t>(i));
                chara->buildAiCombination();
            }
        };
        handOver(WChara::Player, m->playerIds, m->count,
                 [m](int64_t i) { return m->aiLevelAt(i); });
        handOver(WChara::Monster, m->guaiBattleIds, m->guaiCount,
                 [m](int64_t i) { return m->guaiAiLevelAt(i); });
        // Set even if both lists are empty or name nobody known.
        rec.isAiController = true;
    } else if (auto* m = dynamic_cast<BOSSMAPBATTLE_CanStartCurRound*>(message)) {
        name = "BOSSMAPBATTLE_CanStartCurRound";
        // The record takes in the new round first, so that the wind and whatever handles
        // EvNewRound find its values already there.
        rec.applyCanStartCurRound(*m);
        setWindLevel();
        SendEventToQueue(std::make_unique<WBEvent>(EvNewRound, WBEvent::Main));
    } else if (auto* m = dynamic_cast<BOSSMAPBATTLE_OtherPlayerMove*>(message)) {
        name = "BOSSMAPBATTLE_OtherPlayerMove";
        const b2Vec2 at(m->xFloat(), m->yFloat());
        // An empty result marks a step count and direction list that can't be used. It also
        // compares unequal to 0, so such a move can't pass for a hop below.
        const std::optional<int> steps = relayedSteps(m->stepCount, m->directions);
        // A monster's hop carries its landing point, a direction and no steps.
        const bool hop = m->charaType == WChara::Monster && steps == 0;
        // With zero steps a hero's move is dropped, while a monster's is kept as a hop. The point
        // must be sane in either case, since the body is moved from or to it.
        if (!isSanePoint(at) || !steps || (*steps == 0 && !hop)) {
            pq::logWarn("bossbattle", "move of ", m->charaId, " dropped");
        } else if (WChara* chara = remoteCharaOf(m->charaType, m->charaId)) {
            SendMsgMoverPlayer(chara->charaType, chara->battleId, at, m->directions.front(),
                               *steps);
        }
    } else if (auto* m = dynamic_cast<BOSSMAPBATTLE_OtherSkillEquip*>(message)) {
        name = "BOSSMAPBATTLE_OtherSkillEquip";
        // One bad id spoils the whole list: with the ids 12 and 100, not even 12 is used. An id
        // within the range that getItemSkillWithId doesn't know is merely skipped in the loop
        // below.
        const bool valid = std::none_of(m->skillIds.begin(), m->skillIds.end(),
                                        [](int32_t id) { return id > kMaxItemId; });
        WChara* chara = valid ? remoteCharaOf(m->charaType, m->charaId) : nullptr;
        if (!valid) pq::logWarn("bossbattle", "skill list of ", m->charaId, " dropped");
        const size_t n = countedEntries(m->count, {m->skillIds.size()});
        for (size_t k = 0; chara && k < n; ++k)
            if (rec.getItemSkillWithId(m->skillIds[k]))
                SendMsgUseSkill(chara->charaType, chara->battleId, m->skillIds[k]);
    } else if (auto* m = dynamic_cast<BOSSMAPBATTLE_ChangeAngryValue*>(message)) {
        name = "BOSSMAPBATTLE_ChangeAngryValue";
        SendMsgUpdateAngryValue(m->charaType, m->charaId, m->angryValue);
    } else if (dynamic_cast<BOSSMAPBATTLE_OtherBigSkill*>(message)) {
        name = "BOSSMAPBATTLE_OtherBigSkill";
        // The skill goes to the character whose turn it is, and only if that one is remote, so a
        // locally played character isn't made to cast by a relayed message.
        if (WChara* current = GetCurrentChara(); current && current->ctrlType == WChara::CtrlRemote)
            SendMsgUseBigSkill();
    } else if (auto* m = dynamic_cast<BOSSMAPBATTLE_OtherShoot*>(message)) {
        name = "BOSSMAPBATTLE_OtherShoot";
        const b2Vec2 start(m->pointXFloat(), m->pointYFloat());
        const b2Vec2 velocity(m->velocityXFloat(), m->velocityYFloat());
        WChara* current = GetCurrentChara();
        // A shot counts only if it comes from the character whose turn it is and that character is
        // played elsewhere. A locally played one has already fired through its own input or AI.
        if (current && current->charaType == m->charaType && current->battleId == m->charaId &&
            current->ctrlType == WChara::CtrlRemote) {
            if (isSanePoint(start) && isSanePoint(velocity)) {
                SendMsgShoot(start, velocity, m->facing);
                // Holds back the messages behind this one until the shot is played out. A dropped
                // shot leaves the flag alone, because no shot would follow to end the wait.
                m_acceptServerMessage = false;
            } else {
                pq::logWarn("bossbattle", "shot of ", m->charaId, " dropped");
            }
        }
        // The placements are applied even when the shot itself was dropped or ignored, since they
        // describe all bodies and not just the shooter.
        placeRemotes(m->playerIds, m->curPositionX, m->curPositionY, m->count, true, false);
        placeRemotes(m->guaiBattleIds, m->guaiCurPositionX, m->guaiCurPositionY, m->guaiCount,
                     false, false);
    } else if (auto* m = dynamic_cast<BOSSMAPBATTLE_OtherFly*>(message)) {
        name = "BOSSMAPBATTLE_OtherFly";
        const b2Vec2 start(m->pointXFloat(), m->pointYFloat());
        const b2Vec2 velocity(m->velocityXFloat(), m->velocityYFloat());
        WChara* current = GetCurrentChara();
        if (current && current->charaType == m->charaType && current->battleId == m->charaId &&
            current->ctrlType == WChara::CtrlRemote) {
            // Unlike a shot, a fly doesn't clear m_acceptServerMessage; fireOwnShot makes the same
            // difference for the own hero.
            if (isSanePoint(start) && isSanePoint(velocity))
                SendMsgFly(start, velocity, m->facing);
            else
                pq::logWarn("bossbattle", "fly of ", m->charaId, " dropped");
        }
        placeRemotes(m->playerIds, m->curPositionX, m->curPositionY, m->count, true, false);
        placeRemotes(m->guaiBattleIds, m->guaiCurPositionX, m->guaiCurPositionY, m->guaiCount,
                     false, false);
    } else if (auto* m = dynamic_cast<BOSSMAPBATTLE_GameOver*>(message)) {
        name = "BOSSMAPBATTLE_GameOver";
        // The record keeps the message for the result screens.
        m->autoDelete = false;
        // Ownership passes here, so autoDelete has to be cleared first, or the message would be
        // freed twice. The reborn, build and transform branches below follow the same pattern.
        rec.setBossSettlement(std::unique_ptr<BOSSMAPBATTLE_GameOver>(m));
        SendMsgGameOver();
        if (h) h->disableAllBtn();
    } else if (auto* m = dynamic_cast<BOSSMAPBATTLE_OtherPass*>(message)) {
        name = "BOSSMAPBATTLE_OtherPass";
        // The pass counts only for a character played elsewhere, and not when this client already
        // waits for the next turn.
        if (remoteCharaOf(m->charaType, m->charaId) && m_screenState != ScreenWaitNextTurn && h)
            h->PassRun();
    } else if (auto* m = dynamic_cast<BOSSMAPBATTLE_UpdateHP*>(message)) {
        name = "BOSSMAPBATTLE_UpdateHP";
        // Overwritten for each known hero and not accumulated, so it speaks of the last one in the
        // list: a first hero going from 20 to 15 and a second staying at 30 leave it false.
        bool lastHeroHurt = false;
        const size_t n = countedEntries(m->count, {m->playerIds.size(), m->hps.size()});
        for (size_t i = 0; i < n; ++i)
            if (WBossHero* hero = heroWithId(m->playerIds[i])) {
                // Must be read before the new value is stored, or the comparison would always be
                // false.
                lastHeroHurt = m->hps[i] < hero->hp;
                hero->hp = m->hps[i];
            }
        const size_t k = countedEntries(m->guaiCount, {m->guaiBattleIds.size(), m->guaiHps.size()});
        for (size_t i = 0; i < k; ++i)
            if (WChara* monster = charaOf(WChara::Monster, m->guaiBattleIds[i]))
                monster->hp = m->guaiHps[i];
        updateHud();
        // Cast only after all heroes and monsters have their new hit points, so the skill meets
        // the state that the message describes.
        if (lastHeroHurt) castBoss3Skill();
    } else if (auto* m = dynamic_cast<BOSSMAPBATTLE_SomeOneDead*>(message)) {
        name = "BOSSMAPBATTLE_SomeOneDead";
        const size_t n = countedEntries(m->count, {m->playerIds.size()});
        for (size_t i = 0; i < n; ++i)
            if (WBossHero* hero = heroWithId(m->playerIds[i])) {
                SendMsgDeath(WChara::Player, hero->battleId);
                hero->hp = 0;
                // Spoken inside the hero loop, before the monsters of the same message are marked
                // dead below.
                speakDeathTaunts();
            }
        const size_t k = countedEntries(m->guaiCount, {m->guaiBattleIds.size()});
        for (size_t i = 0; i < k; ++i)
            if (WChara* monster = charaOf(WChara::Monster, m->guaiBattleIds[i])) {
                SendMsgDeath(WChara::Monster, monster->battleId);
                monster->hp = 0;
            }
        updateHud();
    } else if (auto* m = dynamic_cast<BOSSMAPBATTLE_PlayerLose*>(message)) {
        name = "BOSSMAPBATTLE_PlayerLose";
        // Only the own hero's loss ends the current message, and it does so before the loss event
        // is sent.
        if (const WBossHero* own = ownHero(); own && own->battleId == m->playerId) EndCurrentMsg();
        SendMsgPlayerLost({m->playerId});
    } else if (auto* m = dynamic_cast<BOSSMAPBATTLE_PlayerReborn*>(message)) {
        name = "BOSSMAPBATTLE_PlayerReborn";
        // The event owns the message from here on.
        m->autoDelete = false;
        SendMsgReborn(std::unique_ptr<BOSSMAPBATTLE_PlayerReborn>(m));
    } else if (auto* m = dynamic_cast<BOSSMAPBATTLE_OtherUsingFace*>(message)) {
        name = "BOSSMAPBATTLE_OtherUsingFace";
        // An unknown or locally played id gives null, which the cast passes on, so no face is
        // shown.
        auto* hero = dynamic_cast<WBossHero*>(remoteCharaOf(WChara::Player, m->charaId));
        if (WBBossNotScaleLayer* over = overlay(); over && hero)
            over->heroShowFace(hero, m->faceId);
    } else if (auto* m = dynamic_cast<BOSSMAPBATTLE_OtherUseFly*>(message)) {
        name = "BOSSMAPBATTLE_OtherUseFly";
        WChara* chara = remoteCharaOf(m->charaType, m->charaId);
        if (WBBossNotScaleLayer* over = overlay(); over && chara)
            over->pushItemIcon(chara, kFlyIcon);
    } else if (auto* m = dynamic_cast<BOSSMAPBATTLE_OtherNearAttack*>(message)) {
        name = "BOSSMAPBATTLE_OtherNearAttack";
        // Only monsters attack this way; a player type gives null and both branches below are
        // skipped.
        auto* monster = m->charaType != WChara::Player
                            ? dynamic_cast<WBossGuai*>(remoteCharaOf(WChara::Monster, m->charaId))
                            : nullptr;
        // The controlling client may attack in the middle of a move (a hop that meets a hero):
        // relayed together, the attack waits behind the move here as it did there.
        if (monster && moveQueuedFor(*monster)) {
            SendEventToQueue(
                WBEvent::make(EvNearAttack, NearAttackPayload{monster->battleId, m->attackKind}));
        } else if (monster) {
            // With no move waiting for this monster there is nothing to stay behind, so the attack
            // starts directly and not through the event queue.
            monster->SendMsgMeleeAttack(0, m->attackKind);
        }
    } else if (auto* m = dynamic_cast<BOSSMAPBATTLE_OtherBuildGuai*>(message)) {
        name = "BOSSMAPBATTLE_OtherBuildGuai";
        m->autoDelete = false;
        SendMsgBuildGuai(std::unique_ptr<BOSSMAPBATTLE_OtherBuildGuai>(m));
    } else if (auto* m = dynamic_cast<BOSSMAPBATTLE_RequestGuaiBattleIdOk*>(message)) {
        name = "BOSSMAPBATTLE_RequestGuaiBattleIdOk";
        rec.pushGetGuaiBattleId(m->guaiBattleIds);
    } else if (auto* m = dynamic_cast<BOSSMAPBATTLE_OtherChange*>(message)) {
        name = "BOSSMAPBATTLE_OtherChange";
        m->autoDelete = false;
        SendMsgTransform(std::unique_ptr<BOSSMAPBATTLE_OtherChange>(m));
    } else if (auto* m = dynamic_cast<BOSSMAPBATTLE_OtherChangePosition*>(message)) {
        name = "BOSSMAPBATTLE_OtherChangePosition";
        // Cleared first, because placeRemotes adds each hero it moves by force; otherwise heroes
        // from an earlier message would still count as moved.
        rec.clearChangePositionHeros();
        // The last flag lets the server move heroes played on this client too. The monsters below
        // are still limited to the remote plain ones.
        placeRemotes(m->playerIds, m->curPositionX, m->curPositionY, m->count, true, true);
        placeRemotes(m->guaiBattleIds, m->guaiCurPositionX, m->guaiCurPositionY, m->guaiCount,
                     false, false);
    } else if (auto* m = dynamic_cast<BOSSMAPBATTLE_GetTreasureInfoOk*>(message)) {
        name = "BOSSMAPBATTLE_GetTreasureInfoOk";
        applyTreasureReply(*m);
    }
    // Written after the message has been applied. Branches that drop a bad entry still get here,
    // so the name in the log shows that a message came, not that it took effect.
    if (name) logLine(name);
}
