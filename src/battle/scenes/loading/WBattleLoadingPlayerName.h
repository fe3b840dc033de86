#pragma once
/// The name plate of one fighter on a loading screen: the rebirth badge with the level, the
/// name and a loading bar that only ever grows. The player-versus-player, boss-map and tutorial
/// loading screens show one for every seat.
#include "engine/Node.h"

#include <string>

namespace eng {
class ProgressTimer;
}

class WBattleLoadingPlayerName : public eng::Node {
public:
    /// A player's plate (kind 0) or a monster's (kind 1, set by the boss-map loading).
    static constexpr int kPlayer = 0, kMonster = 1;
    /// The whole plate is drawn at this scale.
    static constexpr float kScale = 0.7f;

    static eng::Ptr<WBattleLoadingPlayerName> create(const std::string& name, int level,
                                                     int rebirthRank);

    /// Moves the bar to `percent` when that is further than it stands; a bar never goes back.
    void setLoadingPercent(int percent);
    float loadingPercent() const;

    int m_kind = kPlayer;
    /// The battle id the plate stands for.
    int m_playerId = 0;

    std::string describe() const override;

protected:
    WBattleLoadingPlayerName() = default;

private:
    void build(const std::string& name, int level, int rebirthRank);

    std::string name_;
    eng::Ptr<eng::ProgressTimer> m_loadingBar;
};
