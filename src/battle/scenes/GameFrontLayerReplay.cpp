// The battle layer's replay of the server's messages: which are applied on arrival, which wait
// in the queue until the shot on this client is played out, and what each one does. Everything
// in a message is the peer's word: counts are held against the columns they count, ids that
// name no fighter change nothing (and are logged), and floats that are not numbers are dropped.
#include "battle/scenes/GameFrontLayer.h"

#include "base/Log.h"
#include "battle/scenes/BattleScene.h"
#include "battle/scenes/GameFrontLayerActions.h"
#include "battle/scenes/hud/WHud.h"
#include "battle/scenes/loading/WBNotScaleLayer.h"
#include "battle/sim/WBItemSkill.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WHero.h"
#include "core/Account.h"
#include "core/WErrorlog.h"
#include "core/kvt_global.h"
#include "net/ProtocolReader.h"
#include "protocol/battle/BattleMessages.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"
#include "protocol/task/TaskMessages.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int kBattleMain = 70;
constexpr int kBossMain = 71;
/// Subs applied on arrival, whatever the replay allows.
constexpr int kImmediateSubs[] = {11, 17, 29, 64};
constexpr int kGameOverSub = 27;
/// Item or skill ids above this make a relayed use list invalid as a whole.
constexpr int kMaxItemId = 99;
/// The item whose use hides the affecting weapon-skill effect.
constexpr int kEffectHidingItem = 14;
/// The guided tutorial's step reported when its battle ends.
constexpr int kTutorialEndStep = 28;
constexpr const char* kFlyIcon = "fly_player_1.png";

WBattleGlobal& record() {
    return WBattleGlobal::shared();
}

// Writes to the general log and, when one exists, to the error log as well.
void logLine(const std::string& line) {
    pq::logInfo("battle", line);
    if (WErrorlog* log = WKVT_GLOBAL.getErrorLog()) log->Log(line);
}

} // namespace

// Looks the id up twice to tell two cases apart: an id that belongs to no fighter is logged, while
// a fighter that exists but is not a remote one gives null without a log line. Callers need only
// test for null.
WHero* GameFrontLayer::relayedHero(int playerId, const char* what) const {
    if (!heroWithId(playerId)) {
        pq::logWarn("battle", what, " of unknown fighter ", playerId, " ignored");
        return nullptr;
    }
    return remoteHeroWithId(playerId);
}

// The sub alone decides; the main number plays no part. A message not listed here waits in the
// queue for its turn.
bool GameFrontLayer::appliesOnArrival(const AbstractData& message) const {
    return std::find(std::begin(kImmediateSubs), std::end(kImmediateSubs), message.sub) !=
           std::end(kImmediateSubs);
}

void GameFrontLayer::messageQueued(const AbstractData& message) {
    // The buttons go dead as soon as the end of the battle is received, though the message itself
    // may still wait behind a shot being played. Its replay disables them once more.
    if (message.sub == kGameOverSub)
        if (WHud* h = hud()) h->disableAllBtn();
}

void GameFrontLayer::placeRemoteHeroes(const std::vector<int32_t>& ids,
                                       const std::vector<int32_t>& xs,
                                       const std::vector<int32_t>& ys, int count) {
    // The shortest column wins: a count of 3 with three ids but two x values places two fighters.
    const size_t n = countedEntries(count, {ids.size(), xs.size(), ys.size()});
    for (size_t i = 0; i < n; ++i) {
        const b2Vec2 at(pq::intToFloat(xs[i]), pq::intToFloat(ys[i]));
        if (!plausibleVector(at)) {
            pq::logWarn("battle", "position of ", ids[i], " is out of reach");
            // A bad position drops only its own entry; the rest of the list is still placed.
            continue;
        }
        WHero* hero = remoteHeroWithId(ids[i]);
        if (!hero) continue;
        // Both positions are set together and the velocity is cleared, so the fighter stands at
        // the new point with no movement left over from the old one.
        hero->pos = hero->prevPos = at;
        hero->setPositionInPixels(eng::Vec2(at.x, at.y));
        hero->velocity = b2Vec2(0, 0);
    }
}

// Covers walks that have not begun as well as the one being played: a fighter whose move event
// still waits has no steps left to show yet. The type is compared before the payload is read, and
// ended or empty events do not count.
bool GameFrontLayer::walkQueued(int playerId) const {
    const auto walks = [&](const std::unique_ptr<WBEvent>& event) {
        if (!event || event->isEnd() || event->type != MovePlayer) return false;
        const auto* move = event->dataAs<MovePayload>();
        return move && move->playerId == playerId;
    };
    return walks(m_currentEvent) || std::any_of(m_eventQueue.begin(), m_eventQueue.end(), walks);
}

// A relayed shot or fly carries the positions of the remote fighters, and replaying it sets them
// there at once. A fighter still walking would be moved in mid-walk and then go on with its
// remaining steps from the new place. So the message is held while a fighter it lists has steps
// left or a walk queued.
bool GameFrontLayer::replayWaitsForSteps() {
    // With replay closed or the queue empty this is null; both casts below then give null and
    // nothing is held.
    const AbstractData* next =
        m_acceptServerMessage && !m_serverQueue.empty() ? m_serverQueue.front().get() : nullptr;
    const auto walking = [&](const std::vector<int32_t>& ids, int count) {
        for (size_t i = 0; i < countedEntries(count, {ids.size()}); ++i) {
            const WHero* hero = remoteHeroWithId(ids[i]);
            if (hero && (hero->hasStepsLeft() || walkQueued(hero->playerId))) return true;
        }
        return false;
    };
    bool waits = false;
    if (const auto* shot = dynamic_cast<const BATTLE_OtherShoot*>(next))
        waits = walking(shot->playerIds, shot->count);
    else if (const auto* fly = dynamic_cast<const BATTLE_OtherFly*>(next))
        waits = walking(fly->playerIds, fly->count);
    // The wait gives up after kMaxSettleSeconds (10) of frame time, so a walk that never finishes
    // cannot block the queue for good.
    return boundedWait(waits, m_stepWaitTime, m_frameTime,
                       "a relayed walk does not play out; the shot places its fighters");
}

// Error messages and foreign main numbers are sorted out first; the rest goes through a chain of
// casts, one branch per message class. A branch writes to the record and the fighters directly,
// hands an order to the battle's SendMsg methods, or does both. The caller frees the message
// afterwards except in the two branches that clear autoDelete and take it over.
void GameFrontLayer::processProtocolEvent(AbstractData* message) {
    if (!message) return;
    if (message->isError()) {
        logLine("GameFrontLayer::errorProtocol:mainType:" + std::to_string(message->main) +
                "subType:" + std::to_string(message->sub));
        return;
    }
    // From the boss map's messages this layer takes only the treasure table; others of that main
    // number are dropped without a log line.
    if (message->main == kBossMain) {
        if (auto* reply = dynamic_cast<BOSSMAPBATTLE_GetTreasureInfoOk*>(message))
            applyTreasureReply(*reply);
        return;
    }
    if (message->main != kBattleMain) return;

    WBattleGlobal& rec = record();
    WHud* h = hud();
    WBNotScaleLayer* over = overlay();
    // Stays null when no branch sets it, and the log call at the end is then skipped.
    const char* name = nullptr;

    if (auto* m = dynamic_cast<BATTLE_AIControlCommon*>(message)) {
        name = "BATTLE_AIControlCommon";
        const size_t n = countedEntries(m->count, {m->playerIds.size()});
        for (size_t i = 0; i < n; ++i) {
            WHero* hero = heroWithId(m->playerIds[i]);
            if (!hero) {
                pq::logWarn("battle", "AI control of unknown fighter ", m->playerIds[i]);
                continue;
            }
            // From here on the fighter is played by this client: the big skill, shoot and fly
            // branches act only for a Remote actor and so no longer replay relayed actions for it.
            hero->ctrlType = WHero::ClientAi;
            hero->aiIndex = m->aiLevelAt(static_cast<int64_t>(i));
            hero->buildAiCombination();
        }
    } else if (auto* m = dynamic_cast<BATTLE_CanStartCurRound*>(message)) {
        name = "BATTLE_CanStartCurRound";
        // A wind of 9 becomes 6 and -8 becomes -6. It must be in the record before setWindLevel,
        // which reads it from there.
        rec.windLevel = std::clamp(m->wind, -6, 6);
        setWindLevel();
        rec.turnCritical = m->critical;
        // The old actor is saved before the new id overwrites it.
        rec.prevActorId = rec.curActorId;
        rec.curActorId = m->currentPlayerId;
        // An actor id of -1 also sets the flag to -1; any other id sets it to 0.
        rec.curActorFlag = m->currentPlayerId == -1 ? -1 : 0;
        // beginRoundIfOpened reads this when the turn start plays, counts the round and resets it
        // to 0.
        rec.roundFlag = m->round;
        rec.numberList1 = m->randomNumbers1;
        rec.numberList2 = m->randomNumbers2;
        // Queued last, when the record is complete: the turn start plays in a later step and reads
        // the actor, round flag and number lists from the record, not from the message.
        SendEventToQueue(std::make_unique<WBEvent>(NextRound, WBEvent::Main));
    } else if (auto* m = dynamic_cast<BATTLE_OtherPlayerMove*>(message)) {
        name = "BATTLE_OtherPlayerMove";
        const b2Vec2 at(m->xFloat(), m->yFloat());
        // A count of 5 with a single direction byte gives 5 steps. No direction byte gives no
        // value, and the branch below then ends before front() would read an empty list.
        const std::optional<int> steps = relayedSteps(m->stepCount, m->directions);
        if (!plausibleVector(at)) {
            pq::logWarn("battle", "move of ", m->playerId, " is out of reach");
        } else if (!steps || *steps == 0) {
            pq::logWarn("battle", "move of ", m->playerId, " without a step");
        } else if (WHero* hero = relayedHero(m->playerId, "move")) {
            SendMsgMoverPlayer(hero->playerId, at, m->directions.front(), *steps);
        }
    } else if (auto* m = dynamic_cast<BATTLE_OtherSkillEquip*>(message)) {
        name = "BATTLE_OtherSkillEquip";
        // One id above the limit rejects the whole list: {3, 120} uses neither. Every id sent is
        // checked, even those beyond the count.
        const bool valid = std::none_of(m->skillIds.begin(), m->skillIds.end(),
                                        [](int32_t id) { return id > kMaxItemId; });
        WHero* hero = valid ? relayedHero(m->playerId, "skill use") : nullptr;
        if (!valid) pq::logWarn("battle", "skill list of ", m->playerId, " dropped");
        const size_t n = countedEntries(m->count, {m->skillIds.size()});
        for (size_t k = 0; hero && k < n; ++k) {
            const int id = m->skillIds[k];
            // An id the record has no item for is passed over alone, and the rest of the list is
            // still used.
            if (!rec.getItemSkillWithId(id)) continue;
            if (id == kEffectHidingItem && hero->weaponSkillSprite)
                hero->weaponSkillSprite->setVisible(false);
            SendMsgUseSkill(hero->playerId, id);
        }
    } else if (auto* m = dynamic_cast<BATTLE_ChangeAngryValue*>(message)) {
        name = "BATTLE_ChangeAngryValue";
        SendMsgUpdateAngryValue(m->playerId, m->angryValue);
    } else if (dynamic_cast<BATTLE_OtherBigSkill*>(message)) {
        name = "BATTLE_OtherBigSkill";
        // The player is not taken from the message: the skill goes to the current actor, and only
        // if that one is remote.
        if (WHero* hero = GetCurrentHero(); hero && hero->ctrlType == WHero::Remote)
            SendMsgUseBigSkill();
    } else if (auto* m = dynamic_cast<BATTLE_OtherShoot*>(message)) {
        name = "BATTLE_OtherShoot";
        const b2Vec2 start(m->pointXFloat(), m->pointYFloat());
        const b2Vec2 velocity(m->velocityXFloat(), m->velocityYFloat());
        WHero* hero = GetCurrentHero();
        // The shot is played only for the current actor, and only when it is remote. In every
        // other case the message still serves to place the fighters below.
        if (hero && hero->playerId == m->playerId && hero->ctrlType == WHero::Remote) {
            if (plausibleVector(start) && plausibleVector(velocity)) {
                SendMsgShoot(start, velocity, m->facing);
                // Closes the replay so that the messages behind the shot stay queued while it
                // plays; checkNextRound opens it again.
                m_acceptServerMessage = false;
            } else {
                pq::logWarn("battle", "shot of ", m->playerId, " is out of reach");
            }
        }
        // Runs even when the shot was refused, so the remote fighters still take the positions the
        // peer reported.
        placeRemoteHeroes(m->playerIds, m->curPositionX, m->curPositionY, m->count);
    } else if (auto* m = dynamic_cast<BATTLE_OtherFly*>(message)) {
        name = "BATTLE_OtherFly";
        const b2Vec2 start(m->pointXFloat(), m->pointYFloat());
        const b2Vec2 velocity(m->velocityXFloat(), m->velocityYFloat());
        WHero* hero = GetCurrentHero();
        // The same test as for a shot, but this branch does not close the replay itself.
        if (hero && hero->playerId == m->playerId && hero->ctrlType == WHero::Remote) {
            if (plausibleVector(start) && plausibleVector(velocity))
                SendMsgFly(start, velocity, m->facing);
            else
                pq::logWarn("battle", "fly of ", m->playerId, " is out of reach");
        }
        placeRemoteHeroes(m->playerIds, m->curPositionX, m->curPositionY, m->count);
    } else if (auto* m = dynamic_cast<BATTLE_GameOver*>(message)) {
        name = "BATTLE_GameOver";
        // The record keeps the message for the result screens.
        m->autoDelete = false;
        // autoDelete must be cleared before this: the caller frees a message that still has it
        // set, and the record would be left holding freed memory.
        rec.setSettlement(std::unique_ptr<BATTLE_GameOver>(m));
        SendMsgGameOver();
        if (h) h->disableAllBtn();
        TaskTiroTaskOk* tasks = WKVT_GLOBAL.account.noviceTasks.get();
        if (tasks && tasks->getEnableTeach() == -1) {
            WKVT_GLOBAL.teachRunning = true;
            tasks->sendTeachStep(-1, kTutorialEndStep);
            // Called after teachRunning has changed, because the battle's rules take the guide as
            // it stands at the call.
            followGuide();
        }
    } else if (auto* m = dynamic_cast<BATTLE_OtherPass*>(message)) {
        name = "BATTLE_OtherPass";
        // A pass that arrives when the machine already waits for the next turn has nothing left to
        // skip and is ignored.
        if (relayedHero(m->playerId, "pass") && m_screenState != ScreenWaitNextTurn && h)
            h->PassRun();
    } else if (auto* m = dynamic_cast<BATTLE_UpdateHP*>(message)) {
        name = "BATTLE_UpdateHP";
        const size_t n = countedEntries(m->count, {m->playerIds.size(), m->hps.size()});
        for (size_t i = 0; i < n; ++i) {
            bool found = false;
            // Goes through all fighters without stopping at a match, and stores the value as sent.
            // An id that matches none is logged and the remaining entries still count.
            for (const eng::Ptr<WHero>& hero : m_heroes)
                if (hero && hero->playerId == m->playerIds[i]) {
                    hero->hp = m->hps[i];
                    found = true;
                }
            if (!found) pq::logWarn("battle", "hit points of unknown fighter ", m->playerIds[i]);
        }
        updateHud();
    } else if (auto* m = dynamic_cast<BATTLE_SomeOneDead*>(message)) {
        name = "BATTLE_SomeOneDead";
        const size_t n = countedEntries(m->count, {m->playerIds.size()});
        for (size_t i = 0; i < n; ++i) {
            WHero* hero = heroWithId(m->playerIds[i]);
            if (!hero) {
                pq::logWarn("battle", "death of unknown fighter ", m->playerIds[i]);
                continue;
            }
            SendMsgDeath(hero->playerId);
            // Set here at once, so updateHud below already shows the fighter without hit points.
            hero->hp = 0;
        }
        // With two fighters or fewer the first kill gets no camera event. The flag and the
        // killer's id are stored before the event is queued, so they are there when it plays.
        if (m_heroes.size() > 2 && m->firstKill) {
            m_firstKillPending = true;
            m_firstKillerId = m->killerId;
            SendEventToQueue(std::make_unique<WBEvent>(FirstKillCamera, WBEvent::Main));
        }
        updateHud();
    } else if (auto* m = dynamic_cast<BATTLE_PlayerLose*>(message)) {
        name = "BATTLE_PlayerLose";
        SendMsgPlayerLost({m->playerId});
    } else if (auto* m = dynamic_cast<BATTLE_PlayerReborn*>(message)) {
        name = "BATTLE_PlayerReborn";
        // The event owns the message from here on.
        m->autoDelete = false;
        SendMsgReborn(std::unique_ptr<BATTLE_PlayerReborn>(m));
    } else if (auto* m = dynamic_cast<BATTLE_OtherUsingFace*>(message)) {
        name = "BATTLE_OtherUsingFace";
        // The lookup comes first, so an unknown id is logged even when there is no overlay to show
        // the face on.
        if (WHero* hero = relayedHero(m->playerId, "face"); hero && over)
            over->heroShowFace(hero, m->faceId);
    } else if (auto* m = dynamic_cast<BATTLE_OtherUseFly*>(message)) {
        name = "BATTLE_OtherUseFly";
        if (WHero* hero = relayedHero(m->playerId, "fly item"); hero && over)
            over->pushItemIcon(hero, kFlyIcon);
    } else if (auto* m = dynamic_cast<BATTLE_FrozenOver*>(message)) {
        // Loops over the fighters and not over the ids, so an id without a fighter simply matches
        // nothing.
        for (const eng::Ptr<WHero>& hero : m_heroes) {
            if (!hero) continue;
            logLine("zzz: lpHero->getPlayerId() = " + std::to_string(hero->playerId));
            if (std::find(m->playerIds.begin(), m->playerIds.end(), hero->playerId) ==
                m->playerIds.end())
                continue;
            // The event in progress is ended before the order to return to normal, so the fighter
            // is not still held by it. The rounds, the flag and the effect are then cleared
            // together; one left behind would show or count a freeze that is over.
            if (hero->curEvent) hero->curEvent->End();
            hero->SendMsgNormal();
            hero->frozenRounds = 0;
            hero->isFrozen = false;
            if (hero->effectSprite) hero->effectSprite->setVisible(false);
        }
    }
    if (name) logLine(name);
}
