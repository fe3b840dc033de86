// This client's AI for the boss-map players the server handed it: the boss-map layer's side of
// the shared AI. Every action is the own player's: the same internal events and requests.
#include "base/Random.h"
#include "battle/scenes/BossGameFrontLayer.h"
#include "battle/sim/ClientAi.h"
#include "battle/sim/HeroAiHost.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WBossHero.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"

#include <algorithm>

namespace {

bool isOut(const WBossHero& hero) {
    return hero.isDead || hero.isLeft;
}
/// Only heroes count as last targets: the AI shoots at players of another camp.
const WBossHero* lastTargetOf(const WBossHero& hero) {
    return dynamic_cast<const WBossHero*>(hero.getPreTargetChara());
}
using BossHeroHost = HeroAiHost<WBossHero, decltype(&isOut), decltype(&lastTargetOf)>;

const std::vector<eng::Ptr<WBossHero>>& heroesOf() {
    return WBattleGlobal::shared().bossHeroes;
}

} // namespace

void BossGameFrontLayer::AICtrlForPlayer() {
    // The acting boss-map hero and this layer, as the shared AI drives them. Defined here, the
    // host reaches the layer's own walk and shot as this member does.
    class BossLayerAiHost final : public BossHeroHost {
    public:
        BossLayerAiHost(BossGameFrontLayer& layer, WBossHero& hero)
            : BossHeroHost(heroesOf(), hero, &isOut, &lastTargetOf), layer_(layer) {}

        // The shot waits until the steps the AI queued are walked, so that the positions it
        // reports are where the hero ends up.
        bool walkPending() const override {
            const WBossHero& h = hero();
            auto walksThisHero = [&](const std::unique_ptr<WBEvent>& event) {
                if (!event || event->isEnd() || event->type != BossField::EvMove) return false;
                const auto* move = event->dataAs<BossGameFrontLayer::MovePayload>();
                return move && move->charaKind == h.charaType && move->battleId == h.battleId;
            };
            return walksThisHero(layer_.m_currentEvent) ||
                   std::any_of(layer_.m_eventQueue.begin(), layer_.m_eventQueue.end(),
                               walksThisHero) ||
                   heroWalkPending();
        }

        float frameTime() const override { return layer_.m_frameTime; }
        float layerScale() const override { return layer_.scale(); }
        b2Vec2 shellAcceleration() const override {
            return b2Vec2(layer_.m_shellGravity.x + layer_.m_wind.x,
                          layer_.m_shellGravity.y + layer_.m_wind.y);
        }

        void walk(int directionFlag) override { layer_.walkOwnHero(hero(), directionFlag); }
        void useItem(int itemId) override {
            WBossHero& h = hero();
            layer_.SendMsgUseSkill(h.charaType, h.battleId, itemId);
            auto use = std::make_unique<BOSSMAPBATTLE_SkillEquip>();
            use->roomId = WBattleGlobal::shared().roomId;
            use->charaType = h.charaType;
            use->charaId = h.battleId;
            use->count = 1;
            use->skillIds = {itemId};
            layer_.sendRequest(std::move(use));
        }
        void useBigSkill() override {
            WBossHero& h = hero();
            layer_.SendMsgUseBigSkill();
            auto big = std::make_unique<BOSSMAPBATTLE_BigSkill>();
            big->roomId = WBattleGlobal::shared().roomId;
            big->charaType = h.charaType;
            big->charaId = h.battleId;
            layer_.sendRequest(std::move(big));
        }
        void shoot(b2Vec2 start, b2Vec2 velocity, int facing) override {
            // The own player's shot, but the AI leaves the message gate as it is.
            WBossHero& h = hero();
            h.shootPos = start;
            h.shootVelocity = velocity;
            h.SetLeftRight(facing);
            const bool gate = layer_.m_acceptServerMessage;
            layer_.fireOwnShot(h);
            layer_.m_acceptServerMessage = gate;
        }

    private:
        BossGameFrontLayer& layer_;
    };

    auto* hero = dynamic_cast<WBossHero*>(GetCurrentChara());
    if (!hero) return;
    BossLayerAiHost host(*this, *hero);
    if (host.self() < 0) return;
    ClientAi::tick(m_aiStep, m_aiState, host, ClientAiRules::kBossMap, pq::random());
}

WBossHero* BossGameFrontLayer::getDistanceLessVsHero(WBossHero* hero) const {
    const auto& heroes = heroesOf();
    return BossHeroHost::heroAt(
        heroes, ClientAi::nearestOpponent(BossHeroHost::fightersOf(heroes, &isOut, &lastTargetOf),
                                          BossHeroHost::indexOf(heroes, hero)));
}

WBossHero* BossGameFrontLayer::getHpLessVsHero(WBossHero* hero) const {
    const auto& heroes = heroesOf();
    return BossHeroHost::heroAt(
        heroes, ClientAi::weakestOpponent(BossHeroHost::fightersOf(heroes, &isOut, &lastTargetOf),
                                          BossHeroHost::indexOf(heroes, hero)));
}

WBossHero* BossGameFrontLayer::getPreTargetVsHero(WBossHero* hero) const {
    const auto& heroes = heroesOf();
    return BossHeroHost::heroAt(
        heroes, ClientAi::lastTarget(BossHeroHost::fightersOf(heroes, &isOut, &lastTargetOf),
                                     BossHeroHost::indexOf(heroes, hero), pq::random()));
}

WBossHero* BossGameFrontLayer::getRandVsHero(WBossHero* hero) const {
    const auto& heroes = heroesOf();
    return BossHeroHost::heroAt(
        heroes, ClientAi::randomOpponent(BossHeroHost::fightersOf(heroes, &isOut, &lastTargetOf),
                                         BossHeroHost::indexOf(heroes, hero), pq::random()));
}
