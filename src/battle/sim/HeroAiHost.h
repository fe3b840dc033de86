#pragma once
/// The part of the client AI's view of an acting hero that both kinds of battle share: the
/// fighters of the layer's hero list in order (with their last targets as indexes), the hero's
/// level, bars, body and node, and its two item rows and combination lists. A layer derives
/// from it for its hero type and adds the actions and the physics it knows.
#include "battle/sim/ClientAi.h"
#include "battle/sim/WAICombination.h"
#include "battle/sim/WBEvent.h"
#include "battle/sim/WBItem.h"
#include "battle/sim/WBattleGlobal.h"
#include "engine/Ref.h"

#include <algorithm>
#include <memory>

#include <vector>

/// `Hero` brings `camp`, `hp`, `maxHp`, `angryValue`, `maxAngryValue`, `sealFlag`, `aiFlag`,
/// `gradeValue`, `pos`, `prevPos`, `itemSlots` (row 1 at 0..3, row 2 at 4..7), `aiCombination`
/// and the node; `isOut(hero)` and `lastTargetOf(hero)` say who is out and whom it hit last.
template <typename Hero, typename IsOut, typename LastTarget>
class HeroAiHost : public ClientAiHost {
public:
    HeroAiHost(const std::vector<eng::Ptr<Hero>>& heroes, Hero& hero, IsOut isOut,
               LastTarget lastTargetOf)
        : heroes_(heroes), hero_(hero), all_(fightersOf(heroes, isOut, lastTargetOf)),
          self_(indexOf(heroes, &hero)) {
        lists_[1] = combinationsOf(hero.aiCombination.combos1);
        lists_[2] = combinationsOf(hero.aiCombination.combos2);
    }

    /// The fighters as the target pickers see them.
    static std::vector<AiFighter> fightersOf(const std::vector<eng::Ptr<Hero>>& heroes, IsOut isOut,
                                             LastTarget lastTargetOf) {
        std::vector<AiFighter> all;
        all.reserve(heroes.size());
        for (const eng::Ptr<Hero>& hero : heroes) {
            AiFighter f;
            if (hero) {
                f.camp = hero->camp;
                f.hp = hero->hp;
                f.out = isOut(*hero);
                f.pos = hero->pos;
                f.lastTarget = indexOf(heroes, lastTargetOf(*hero));
            } else {
                f.out = true;
            }
            all.push_back(f);
        }
        return all;
    }
    static int indexOf(const std::vector<eng::Ptr<Hero>>& heroes, const Hero* hero) {
        if (!hero) return -1;
        for (size_t i = 0; i < heroes.size(); ++i)
            if (heroes[i].get() == hero) return static_cast<int>(i);
        return -1;
    }
    static Hero* heroAt(const std::vector<eng::Ptr<Hero>>& heroes, int i) {
        return i >= 0 && static_cast<size_t>(i) < heroes.size() ? heroes[i].get() : nullptr;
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
    eng::Vec2 anchorInPoints() const override { return hero_.anchorPointInPixels(); }
    eng::Vec2 nodePosition() const override { return hero_.positionInPixels(); }
    eng::Transform nodeToParent() const override { return hero_.nodeToParentTransform(); }
    eng::Vec2 fighterNodePosition(int i) const override {
        Hero* other = heroAt(heroes_, i);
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

protected:
    Hero& hero() const { return hero_; }
    /// Whether the hero still has walking events of its own to play.
    bool heroWalkPending() const {
        auto walk = [](const std::unique_ptr<WBEvent>& event) {
            return event && !event->isEnd() &&
                   (event->type == Hero::MoveLeft || event->type == Hero::MoveRight);
        };
        return walk(hero_.curEvent) ||
               std::any_of(hero_.eventQueue.begin(), hero_.eventQueue.end(), walk);
    }

private:
    static std::vector<AiCombination>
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
    // Row 1 holds slots 0..3 of the loadout, row 2 slots 4..7.
    WBItem& slot(int row, int k) const { return hero_.itemSlots[(row == 2 ? 4 : 0) + k]; }

    const std::vector<eng::Ptr<Hero>>& heroes_;
    Hero& hero_;
    std::vector<AiFighter> all_;
    int self_;
    std::vector<AiCombination> lists_[3];
};
