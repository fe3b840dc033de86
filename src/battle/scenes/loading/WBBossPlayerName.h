#pragma once
/// A boss-map character's name plate over the battlefield, player or monster: rebirth badge
/// with the level, the name in the colour of its side and a health bar. The boss overlay keeps
/// it at a constant size on screen while the battlefield zooms.
#include "engine/Node.h"
#include "engine/WeakPtr.h"
#include "ui/TextLayoutCheck.h"

#include <string>

class WChara;
namespace eng {
class Label;
class ProgressTimer;
} // namespace eng

// Its plate follows its character; crowded characters crowd their plates (see FollowsCharacter).
class WBBossPlayerName : public eng::Node, public pq::FollowsCharacter {
public:
    static constexpr eng::Color3B kBlue{0, 0, 255}, kRed{230, 16, 16};

    /// The plate of a character; its level and rebirth rank as the pairing gave them.
    static eng::Ptr<WBBossPlayerName> create(WChara* chara, int level = 0, int rebirthRank = 0);
    ~WBBossPlayerName() override;
    void setLoadingPercent(float percent);

    /// Null once the character is gone.
    WChara* chara() const { return m_chara.get(); }
    eng::ProgressTimer* bloodBar() const { return m_bloodBar.get(); }
    eng::Label* nameLabel() const { return name_.get(); }
    int level() const { return level_; }
    int rebirthRank() const { return rebirthRank_; }
    /// What the plate covers in its own space: the badge, the name and the bar.
    eng::Rect extent() const;
    std::string describe() const override { return "WBBossPlayerName"; }

    /// Names are red for a non-zero camp unless every seat fights for itself.
    static bool redName(int camp, int battleType);

private:
    explicit WBBossPlayerName(WChara* chara);
    void build(int level, int rebirthRank);

    eng::WeakPtr<WChara> m_chara;
    eng::Ptr<eng::ProgressTimer> m_bloodBar;
    eng::Ptr<eng::Label> name_;
    int level_ = 0;
    int rebirthRank_ = 0;
};
