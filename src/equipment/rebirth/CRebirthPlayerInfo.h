#pragma once
/// The player's card on the rebirth screen: the avatar in the worn items, the level over the
/// rebirth-rank badge, the name, the id and the experience bar on a glowing background with
/// rising stars.
#include "ui/Layer_Frame.h"
#include "widgets/RebirthSparkles.h"

#include <string>

class PlayerAnime;
class PlayerExp;
class PlayerLevel;
struct PlayerGetBodyEquipmentOk;
namespace eng {
class Label;
}

class CRebirthPlayerInfo : public Layer_Frame {
public:
    static eng::Ptr<CRebirthPlayerInfo> node();
    ~CRebirthPlayerInfo() override;

    void setPlayerInfo(int level, int rebirthRank, const std::string& name, int playerId, int exp,
                       int expNeeded);
    void setPlayerLevel(int level, int rebirthRank);
    void setPlayerName(const std::string& name);
    void setPlayerId(int id);
    void setPlayerExp(int exp, int expNeeded);
    /// Dresses the avatar as the reply says; a reply without rows leaves it as it was.
    void setPlayerEquiment(int sex, const PlayerGetBodyEquipmentOk* worn);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    eng::Label* nameLabel() const { return name_.get(); }
    eng::Label* idLabel() const { return id_.get(); }
    PlayerAnime* avatar() const { return avatar_.get(); }
    std::string describe() const override { return "CRebirthPlayerInfo"; }

protected:
    CRebirthPlayerInfo();

private:
    void build();

    eng::Ptr<PlayerLevel> level_;
    eng::Ptr<eng::Label> name_, id_;
    eng::Ptr<PlayerExp> exp_;
    eng::Ptr<PlayerAnime> avatar_;
    RebirthSparkles stars_;
};
