// This client's AI for the heroes the server handed it: the layer's side of the shared AI.
#include "base/Random.h"
#include "battle/scenes/GameFrontLayer.h"
#include "battle/scenes/GameFrontLayerActions.h"
#include "battle/sim/BallisticAim.h"
#include "battle/sim/ClientAi.h"
#include "battle/sim/WBItem.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WHero.h"
#include "protocol/battle/BattleMessages.h"

#include <algorithm>

namespace {

std::vector<AiFighter> fightersOf(const std::vector<eng::Ptr<WHero>>& heroes) {
    std::vector<AiFighter> all;
    all.reserve(heroes.size());
    for (const eng::Ptr<WHero>& hero : heroes) {
        AiFighter f;
        f.camp = hero->camp;
        f.hp = hero->hp;
        f.out = hero->isDead || hero->isPlayerLose;
        f.pos = hero->pos;
        for (size_t i = 0; i < heroes.size(); ++i)
            if (heroes[i].get() == hero->lastTarget) f.lastTarget = static_cast<int>(i);
        all.push_back(f);
    }
    return all;
}

int indexOf(const std::vector<eng::Ptr<WHero>>& heroes, const WHero* hero) {
    for (size_t i = 0; i < heroes.size(); ++i)
        if (heroes[i].get() == hero) return static_cast<int>(i);
    return -1;
}

WHero* heroAt(const std::vector<eng::Ptr<WHero>>& heroes, int i) {
    return i >= 0 && static_cast<size_t>(i) < heroes.size() ? heroes[i].get() : nullptr;
}

std::vector<AiCombination>
combinationsOf(const std::vector<std::unique_ptr<CAICombination::Combo>>& list) {
    std::vector<AiCombination> out;
    for (const auto& combo : list) {
        if (!combo) continue;
        AiCombination c;
        for (size_t i = 0; i < c.size(); ++i)
            c[i] = static_cast<int8_t>((*combo)[i]);
        out.push_back(c);
    }
    return out;
}

/// The acting hero and this layer, as the shared AI drives them.
class LayerAiHost final : public ClientAiHost {
public:
    LayerAiHost(GameFrontLayer& layer, WHero& hero)
        : layer_(layer), hero_(hero), all_(fightersOf(layer.m_heroes)),
          self_(indexOf(layer.m_heroes, &hero)) {
        lists_[1] = combinationsOf(hero.aiCombination.combos1);
        lists_[2] = combinationsOf(hero.aiCombination.combos2);
    }

    std::vector<AiFighter> fighters() const override { return all_; }
    int self() const override { return self_; }
    int level() const override { return hero_.gradeValue; }
    int hp() const override { return hero_.hp; }
    int maxHp() const override { return hero_.maxHp; }
    int angryValue() const override { return hero_.angryValue; }
    int maxAngryValue() const override { return hero_.maxAngryValue; }
    bool sealed() const override { return hero_.sealFlag != 0; }
    bool aiFlag() const override { return hero_.aiFlag; }
    b2Vec2 bodyPos() const override { return hero_.pos; }
    b2Vec2 bodyPrevPos() const override { return hero_.prevPos; }
    bool walkPending() const override {
        auto walksThisHero = [&](const std::unique_ptr<WBEvent>& event) {
            if (!event || event->isEnd() || event->type != GameFrontLayer::MovePlayer) return false;
            const auto* move = event->dataAs<GameFrontLayer::MovePayload>();
            return move && move->playerId == hero_.playerId;
        };
        auto heroWalk = [](const std::unique_ptr<WBEvent>& event) {
            return event && !event->isEnd() &&
                   (event->type == WHero::MoveLeft || event->type == WHero::MoveRight);
        };
        return walksThisHero(layer_.m_currentEvent) ||
               std::any_of(layer_.m_eventQueue.begin(), layer_.m_eventQueue.end(), walksThisHero) ||
               heroWalk(hero_.curEvent) ||
               std::any_of(hero_.eventQueue.begin(), hero_.eventQueue.end(), heroWalk);
    }
    eng::Vec2 anchorInPoints() const override { return hero_.anchorPointInPixels(); }
    eng::Vec2 nodePosition() const override { return hero_.positionInPixels(); }
    eng::Transform nodeToParent() const override { return hero_.nodeToParentTransform(); }
    eng::Vec2 fighterNodePosition(int i) const override {
        WHero* other = heroAt(layer_.m_heroes, i);
        return other ? other->positionInPixels() : eng::Vec2();
    }

    const std::vector<AiCombination>& combinations(int list) const override {
        return lists_[list == 2 ? 2 : 1];
    }
    int findSlot(int row, int itemId) const override {
        // The built-in loadouts may name props and skills this battle has no record of: the
        // fighter cannot use those, so the AI passes them over rather than asking for them.
        if (!WBattleGlobal::shared().getItemSkillWithId(itemId)) return -1;
        for (int k = 0; k < 4; ++k)
            if (slot(row, k).itemId == itemId) return k;
        return -1;
    }
    int firstUsableProp() const override {
        for (int k = 0; k < 4; ++k)
            if (slot(2, k).state == 1) return k;
        return -1;
    }
    int slotCount(int row, int k) const override { return slot(row, k).state; }
    void setSlotCount(int row, int k, int count) override { slot(row, k).state = count; }

    float frameTime() const override { return layer_.m_frameTime; }
    float layerScale() const override { return layer_.scale(); }
    b2Vec2 shellAcceleration() const override {
        return b2Vec2(layer_.m_shellGravity.x + layer_.m_wind.x,
                      layer_.m_shellGravity.y + layer_.m_wind.y);
    }

    void walk(int directionFlag) override { sendBattleMove(layer_, hero_, directionFlag); }
    void useItem(int itemId) override {
        layer_.SendMsgUseSkill(hero_.playerId, itemId);
        auto use = std::make_unique<BATTLE_SkillEquip>();
        use->roomId = WBattleGlobal::shared().roomId;
        use->playerId = hero_.playerId;
        use->count = 1;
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
        sendBattleShot(layer_, hero_, start, velocity, facing);
    }

private:
    // Row 1 holds slots 0..3 of the loadout, row 2 slots 4..7.
    WBItem& slot(int row, int k) const { return hero_.itemSlots[(row == 2 ? 4 : 0) + k]; }

    GameFrontLayer& layer_;
    WHero& hero_;
    std::vector<AiFighter> all_;
    int self_;
    std::vector<AiCombination> lists_[3];
};

} // namespace

void GameFrontLayer::AICtrl() {
    WHero* hero = GetCurrentHero();
    if (!hero) return;
    LayerAiHost host(*this, *hero);
    if (host.self() < 0) return;
    ClientAi::State state{m_aiWaitDrawn,   m_aiWait,  m_aiWalkFrames, m_aiSubStep,
                          m_aiCombination, m_aiTimer, m_aiEntry};
    ClientAi::tick(m_aiStep, state, host, ClientAiRules::kPlayerVsPlayer, pq::random());
    m_aiWaitDrawn = state.waitDrawn;
    m_aiWait = state.wait;
    m_aiWalkFrames = state.walkFrames;
    m_aiSubStep = state.subStep;
    m_aiCombination = state.combination;
    m_aiTimer = state.timer;
    m_aiEntry = state.entry;
}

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
    direction =
        ballistic::aimDirection(start, target, accel, pq::random().lrand48() % 2 == 0 ? 2 : 3);
    return true;
}

bool GameFrontLayer::getStartSpeedPowerWithSpeedNormal(b2Vec2 direction, b2Vec2 start,
                                                       b2Vec2 target, float& power) const {
    b2Vec2 accel(m_shellGravity.x + m_wind.x, m_shellGravity.y + m_wind.y);
    return ballistic::solvePower(direction, start, target, accel, power);
}
