#pragma once
/// The player's name, id, community, level and experience: `PlayerInfo` puts them in four rows;
/// its parts stand alone too: `PlayerExp` (experience bar with "current/needed"),
/// `PlayerLevel` (level digits over the rebirth rank's badge) and `PlayerID` (id caption and
/// number). They show what their owner sets, or the account's record on `ResetData`.
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ProgressTimer.h"

#include <string>

class WBNum;

class PlayerExp : public eng::Layer {
public:
    static constexpr const char* kFrame = "gameResources/ui/player/experience_bg.png";
    static constexpr const char* kBar = "gameResources/ui/player/experience.png";
    static constexpr const char* kPropertyFrame =
        "gameResources/ui/property/property_experience_bg.png";
    static constexpr const char* kPropertyBar =
        "gameResources/ui/property/property_experience_row.png";

    /// The player panel's skin.
    static eng::Ptr<PlayerExp> node();
    /// The attribute panel's skin (the argument only chooses it).
    static eng::Ptr<PlayerExp> node(int propertySkin);

    void setExp(int current, int needed);
    /// Fits the bar into a place narrower than its picture: the frame and the bar stretch across
    /// `width`, and "current/needed" keeps to that width, shrinking when it must.
    void fitWidth(float width);
    eng::ProgressTimer* bar() const { return bar_.get(); }
    eng::Label* label() const { return label_.get(); }
    std::string describe() const override { return "PlayerExp"; }

protected:
    PlayerExp() = default;
    bool init(const char* frame, const char* bar);

private:
    eng::Ptr<eng::Node> back_;
    eng::Ptr<eng::ProgressTimer> bar_;
    eng::Ptr<eng::Label> label_;
};

class PlayerLevel : public eng::Layer {
public:
    static constexpr const char* kBack = "gameResources/ui/player/player_rank_back.png";
    static constexpr const char* kDigits = "gameResources/ui/friend/rank_num.png";
    static constexpr int kTopRank = 3;

    static eng::Ptr<PlayerLevel> node();
    /// The level over the badge of the rebirth rank (clamped to 0..3).
    void setLevel(int level, int rank);

    int rank() const { return rank_; }
    eng::Node* background() const { return back_.get(); }
    WBNum* digits() const { return digits_.get(); }
    std::string describe() const override { return "PlayerLevel"; }

protected:
    PlayerLevel() = default;
    bool init();

private:
    void build(const std::string& back, const std::string& digits);

    int rank_ = -1;
    eng::Ptr<eng::Node> back_;
    eng::Ptr<WBNum> digits_;
};

class PlayerID : public eng::Layer {
public:
    static constexpr const char* kCaption = "gameResources/ui/player/information_id.png";

    static eng::Ptr<PlayerID> node();
    void setID(int id);
    eng::Label* label() const { return label_.get(); }
    std::string describe() const override { return "PlayerID"; }

protected:
    PlayerID() = default;
    bool init();

private:
    eng::Ptr<eng::Label> label_;
};

/// Everything keeps to the widget's square: the texts and the experience bar end at its right
/// edge, so that it fits a column as narrow as itself.
class PlayerInfo : public eng::Layer {
public:
    static constexpr const char* kNameCaption = "gameResources/ui/player/information_name.png";
    static constexpr const char* kIdCaption = "gameResources/ui/player/information_id.png";
    static constexpr const char* kCommunityCaption =
        "gameResources/ui/player/information_community.png";
    static constexpr const char* kExpCaption = "gameResources/ui/player/information_EXP.png";
    static constexpr float kSize = 200;

    static eng::Ptr<PlayerInfo> node();

    void setPlayerName(const std::string& name);
    void setPlayerID(int id);
    void setPlayerCommunity(const std::string& community);
    void setPlayerExp(int current, int needed);
    /// Everything from the account's record.
    void ResetData();

    eng::Label* nameLabel() const { return name_.get(); }
    eng::Label* idLabel() const { return id_.get(); }
    eng::Label* communityLabel() const { return community_.get(); }
    PlayerLevel* level() const { return level_.get(); }
    PlayerExp* exp() const { return exp_.get(); }
    std::string describe() const override { return "PlayerInfo"; }

protected:
    PlayerInfo() = default;
    bool init();

private:
    eng::Ptr<eng::Label> name_, id_, community_;
    eng::Ptr<PlayerLevel> level_;
    eng::Ptr<PlayerExp> exp_;
};
