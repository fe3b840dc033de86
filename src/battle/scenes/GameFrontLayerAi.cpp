// This client's AI for the heroes the server handed it: the layer's side of the shared AI.
#include "base/Random.h"
#include "battle/scenes/GameFrontLayer.h"
#include "battle/scenes/GameFrontLayerActions.h"
#include "battle/sim/BallisticAim.h"
#include "battle/sim/ClientAi.h"
#include "battle/sim/HeroAiHost.h"
#include "battle/sim/WBItem.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WHero.h"
#include "protocol/battle/BattleMessages.h"

#include <algorithm>

namespace {

// Either flag alone is enough: a hero whose isPlayerLose is set counts as out even while isDead is
// still false.
bool isOut(const WHero& hero) {
    return hero.isDead || hero.isPlayerLose;
}
const WHero* lastTargetOf(const WHero& hero) {
    return hero.lastTarget;
}
using HeroHost = HeroAiHost<WHero, decltype(&isOut), decltype(&lastTargetOf)>;

// The choosers below pick an index from this list and look it up in m_heroes through heroAt, so
// entry i here has to stand for hero i there.
std::vector<AiFighter> fightersOf(const std::vector<eng::Ptr<WHero>>& heroes) {
    return HeroHost::fightersOf(heroes, &isOut, &lastTargetOf);
}
int indexOf(const std::vector<eng::Ptr<WHero>>& heroes, const WHero* hero) {
    return HeroHost::indexOf(heroes, hero);
}
WHero* heroAt(const std::vector<eng::Ptr<WHero>>& heroes, int i) {
    return HeroHost::heroAt(heroes, i);
}

/// The acting hero and this layer, as the shared AI drives them.
class LayerAiHost final : public HeroHost {
public:
    // Keeps references to the layer and the hero, so a host must not outlive either; AICtrl builds
    // a new one on the stack for each tick.
    LayerAiHost(GameFrontLayer& layer, WHero& hero)
        : HeroHost(layer.m_heroes, hero, &isOut, &lastTargetOf), layer_(layer), hero_(hero) {}

    // A step passes through the layer's event queue before the hero gets it. Asking the hero alone
    // would miss a step still queued there and report the walk as finished too early.
    bool walkPending() const override {
        return layer_.walkQueued(hero_.playerId) || heroWalkPending();
    }

    float frameTime() const override { return layer_.m_frameTime; }
    float layerScale() const override { return layer_.scale(); }
    // Wind acts as a constant addition to gravity: gravity (0, -0.5) with wind (0.1, 0) gives
    // (0.1, -0.5). The two aiming methods at the end build the same sum.
    b2Vec2 shellAcceleration() const override {
        return b2Vec2(layer_.m_shellGravity.x + layer_.m_wind.x,
                      layer_.m_shellGravity.y + layer_.m_wind.y);
    }

    void walk(int directionFlag) override { sendBattleMove(layer_, hero_, directionFlag); }
    // The use takes two paths: the queued event plays it on this client, the request tells the
    // server. Dropping either would leave the two sides with different battles.
    void useItem(int itemId) override {
        layer_.SendMsgUseSkill(hero_.playerId, itemId);
        auto use = std::make_unique<BATTLE_SkillEquip>();
        use->roomId = WBattleGlobal::shared().roomId;
        use->playerId = hero_.playerId;
        use->count = 1;
        // The list holds one id, matching the count of 1 set above.
        use->skillIds = {itemId};
        layer_.sendRequest(std::move(use));
    }
    void useBigSkill() override {
        layer_.SendMsgUseBigSkill();
        auto big = std::make_unique<BATTLE_BigSkill>();
        big->roomId = WBattleGlobal::shared().roomId;
        big->playerId = hero_.playerId;
        layer_.sendRequest(std::move(big));
    }
    void shoot(b2Vec2 start, b2Vec2 velocity, int facing) override {
        // Unlike the player's own shot, the AI leaves the battle numbers and the message gate.
        layer_.SendMsgShoot(start, velocity, facing);
        // Start, velocity and facing are the same values the local event was queued with, so the
        // reported shot is the one played here.
        sendBattleShot(layer_, hero_, start, velocity, facing);
    }

private:
    GameFrontLayer& layer_;
    WHero& hero_;
};

} // namespace

// Runs one AI tick for the current hero. The memory fields are copied into a State, the tick works
// on that copy, and the results are written back for the next call.
void GameFrontLayer::AICtrl() {
    WHero* hero = GetCurrentHero();
    if (!hero) return;
    LayerAiHost host(*this, *hero);
    if (host.self() < 0) return;
    // Filled by position, so the order must follow State's members; two swapped int fields would
    // still compile.
    ClientAi::State state{m_aiWaitDrawn,   m_aiWait,  m_aiWalkFrames, m_aiSubStep,
                          m_aiCombination, m_aiTimer, m_aiEntry};
    ClientAi::tick(m_aiStep, state, host, ClientAiRules::kPlayerVsPlayer, pq::random());
    // A field left out of this copy back would enter the next tick with its old value.
    m_aiWaitDrawn = state.waitDrawn;
    m_aiWait = state.wait;
    m_aiWalkFrames = state.walkFrames;
    m_aiSubStep = state.subStep;
    m_aiCombination = state.combination;
    m_aiTimer = state.timer;
    m_aiEntry = state.entry;
}

// Start values come from a default State, so they are defined in one place. A new memory field
// needs a line here and in both copies in AICtrl.
void GameFrontLayer::resetAi() {
    m_aiStep = 0;
    const ClientAi::State fresh;
    m_aiWaitDrawn = fresh.waitDrawn;
    m_aiWait = fresh.wait;
    m_aiWalkFrames = fresh.walkFrames;
    m_aiSubStep = fresh.subStep;
    m_aiCombination = fresh.combination;
    m_aiTimer = fresh.timer;
    m_aiEntry = fresh.entry;
}

WHero* GameFrontLayer::getDistanceLessVsHero(WHero* hero) const {
    return heroAt(m_heroes,
                  ClientAi::nearestOpponent(fightersOf(m_heroes), indexOf(m_heroes, hero)));
}

WHero* GameFrontLayer::getHpLessVsHero(WHero* hero) const {
    return heroAt(m_heroes,
                  ClientAi::weakestOpponent(fightersOf(m_heroes), indexOf(m_heroes, hero)));
}

WHero* GameFrontLayer::getPreTargetVsHero(WHero* hero) const {
    return heroAt(m_heroes, ClientAi::lastTarget(fightersOf(m_heroes), indexOf(m_heroes, hero),
                                                 pq::random()));
}

WHero* GameFrontLayer::getRandVsHero(WHero* hero) const {
    return heroAt(m_heroes, ClientAi::randomOpponent(fightersOf(m_heroes), indexOf(m_heroes, hero),
                                                     pq::random()));
}

bool GameFrontLayer::getStartSpeedNormal(b2Vec2 start, b2Vec2 target, b2Vec2& direction) const {
    b2Vec2 accel(m_shellGravity.x + m_wind.x, m_shellGravity.y + m_wind.y);
    // An even draw passes 2 and an odd one 3, so repeated calls with the same points can aim
    // differently.
    direction =
        ballistic::aimDirection(start, target, accel, pq::random().lrand48() % 2 == 0 ? 2 : 3);
    return true;
}

// Expects the direction already chosen, under the same gravity and wind. The result is
// solvePower's own, so check it before using power.
bool GameFrontLayer::getStartSpeedPowerWithSpeedNormal(b2Vec2 direction, b2Vec2 start,
                                                       b2Vec2 target, float& power) const {
    b2Vec2 accel(m_shellGravity.x + m_wind.x, m_shellGravity.y + m_wind.y);
    return ballistic::solvePower(direction, start, target, accel, power);
}
