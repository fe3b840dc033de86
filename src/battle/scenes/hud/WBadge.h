#pragma once
/// Badges of badge battles: every fallen fighter earns the other side a badge. `WBadge` spins
/// over the fallen fighter and then fixes the earned slot; `WBadgeHud` is the two rows of badge
/// slots at the top of the HUD that count them. The boss-map battles use the same pieces for
/// their characters (`WBossBadge`, `WBossBadgeHud`).
#include "engine/Node.h"
#include "engine/Sprite.h"

#include <optional>
#include <vector>

class WHero;
class WChara;

class WBadgeHud : public eng::Node {
public:
    static constexpr const char* kEmpty = "gameResources/battle/hud/battle_hud_badge_1.png";
    static constexpr const char* kBlinking = "gameResources/battle/hud/battle_hud_badge_2.png";
    static constexpr const char* kEarned = "gameResources/battle/hud/battle_hud_badge_3.png";

    /// Two slots a row for two fighters, otherwise three.
    static eng::Ptr<WBadgeHud> badgeHudWithCamp(int fighters);
    /// The next free slot of the row blinks; nothing when the row is full.
    void sendReadyGetBadge(int rightRow);
    /// The next free slot of the row is earned; nothing when the row is full.
    void sendGetBadge(int rightRow);

    int count(int rightRow) const { return rightRow ? rightCount_ : leftCount_; }
    const std::vector<eng::Ptr<eng::Sprite>>& row(int rightRow) const {
        return rightRow ? right_ : left_;
    }
    std::string describe() const override { return "WBadgeHud"; }
    /// The badge display of the HUD that stands beside a node's layer in its scene, or null.
    static WBadgeHud* nearLayerOf(eng::Node* node);
    std::vector<eng::Ptr<eng::Sprite>>& rowFor(int rightRow) { return rightRow ? right_ : left_; }

protected:
    WBadgeHud() = default;

private:
    std::vector<eng::Ptr<eng::Sprite>> left_, right_;
    int leftCount_ = 0, rightCount_ = 0;
};

class WBossBadgeHud : public WBadgeHud {
public:
    static eng::Ptr<WBossBadgeHud> badgeHudWithCamp(int fighters);
    std::string describe() const override { return "WBossBadgeHud"; }

private:
    WBossBadgeHud() = default;
};

class WBadge : public eng::Sprite {
public:
    static eng::Ptr<WBadge> badgeWithHero(WHero* hero);
    void onEnter() override;
    /// The spin is over: the HUD fixes the earned slot and the badge leaves.
    virtual void _onEnd();
    WHero* hero() const { return hero_; }
    std::string describe() const override { return "WBadge"; }

protected:
    WBadge() = default;
    /// The camp of the fighter that fell, or none.
    virtual std::optional<int> fallenCamp() const;

private:
    WHero* hero_ = nullptr;
};

class WBossBadge : public WBadge {
public:
    static eng::Ptr<WBossBadge> badgeWithHero(WChara* fighter);
    WChara* fighter() const { return fighter_; }
    std::string describe() const override { return "WBossBadge"; }

private:
    WBossBadge() = default;
    std::optional<int> fallenCamp() const override;
    WChara* fighter_ = nullptr;
};
