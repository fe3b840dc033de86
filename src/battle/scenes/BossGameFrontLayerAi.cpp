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
/// The last target among the heroes; a monster as last target is added by `bossAiView`.
const WBossHero* lastTargetOf(const WBossHero& hero) {
    return dynamic_cast<const WBossHero*>(hero.getPreTargetChara());
}
using BossHeroHost = HeroAiHost<WBossHero, decltype(&isOut), decltype(&lastTargetOf)>;

const std::vector<eng::Ptr<WBossHero>>& heroesOf() {
    return WBattleGlobal::shared().bossHeroes;
}

/// What the AI sees of a boss map: the heroes in array order, then every monster that one of
/// them hit last. The other pickers look only at heroes; the last-target pick may name such a
/// monster, and so the AI of a side without opponents among the heroes fires at the boss its
/// side last hit.
struct BossAiView {
    std::vector<AiFighter> fighters;
    std::vector<WChara*> bodies;
};

BossAiView bossAiView() {
    const auto& heroes = heroesOf();
    BossAiView view;
    view.fighters = BossHeroHost::fightersOf(heroes, &isOut, &lastTargetOf);
    for (const auto& hero : heroes)
        view.bodies.push_back(hero.get());
    for (size_t i = 0; i < heroes.size(); ++i) {
        WChara* target = heroes[i] ? heroes[i]->getPreTargetChara() : nullptr;
        // A monster without a battle id is not in the fight (a reserve or a placeholder).
        if (!target || target->isPlayer() || target->battleId == -1) continue;
        auto at = std::find(view.bodies.begin(), view.bodies.end(), target);
        if (at == view.bodies.end()) {
            AiFighter monster;
            monster.inHeroList = false;
            monster.camp = target->camp;
            monster.hp = target->hp;
            monster.out = target->isDead || target->isLeft;
            monster.pos = target->pos;
            view.fighters.push_back(monster);
            view.bodies.push_back(target);
            at = view.bodies.end() - 1;
        }
        view.fighters[i].lastTarget = static_cast<int>(at - view.bodies.begin());
    }
    return view;
}

WChara* bodyAt(const BossAiView& view, int i) {
    return i >= 0 && static_cast<size_t>(i) < view.bodies.size() ? view.bodies[size_t(i)] : nullptr;
}

} // namespace

void BossGameFrontLayer::AICtrlForPlayer() {
    // The acting boss-map hero and this layer, as the shared AI drives them. Defined here, the
    // host reaches the layer's own walk and shot as this member does.
    class BossLayerAiHost final : public BossHeroHost {
    public:
        BossLayerAiHost(BossGameFrontLayer& layer, WBossHero& hero)
            : BossHeroHost(heroesOf(), hero, &isOut, &lastTargetOf), layer_(layer),
              view_(bossAiView()) {}

        std::vector<AiFighter> fighters() const override { return view_.fighters; }
        eng::Vec2 fighterNodePosition(int i) const override {
            const WChara* body = bodyAt(view_, i);
            return body ? body->positionInPixels() : eng::Vec2();
        }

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
        BossAiView view_;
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
        heroes,
        ClientAi::nearestOpponent(bossAiView().fighters, BossHeroHost::indexOf(heroes, hero)));
}

WBossHero* BossGameFrontLayer::getHpLessVsHero(WBossHero* hero) const {
    const auto& heroes = heroesOf();
    return BossHeroHost::heroAt(
        heroes,
        ClientAi::weakestOpponent(bossAiView().fighters, BossHeroHost::indexOf(heroes, hero)));
}

WChara* BossGameFrontLayer::getPreTargetVsHero(WBossHero* hero) const {
    const BossAiView view = bossAiView();
    return bodyAt(view, ClientAi::lastTarget(view.fighters, BossHeroHost::indexOf(heroesOf(), hero),
                                             pq::random()));
}

WBossHero* BossGameFrontLayer::getRandVsHero(WBossHero* hero) const {
    const auto& heroes = heroesOf();
    return BossHeroHost::heroAt(
        heroes, ClientAi::randomOpponent(bossAiView().fighters, BossHeroHost::indexOf(heroes, hero),
                                         pq::random()));
}
