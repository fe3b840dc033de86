#pragma once
/// The own player's card beside the list of online players in the room hall: level sign, name,
/// id, experience, the avatar in its worn equipment and the weapon's name, from the account.
#include "engine/Label.h"
#include "engine/Layer.h"

#include <optional>
#include <string>

struct AccountRoleActorLoginOk;
struct PlayerGetBodyEquipmentOk;
class PlayerAnime;
class PlayerExp;
class PlayerID;

class OnlineOwnerInfo : public eng::Layer {
public:
    static constexpr const char* kBackground = "gameResources/ui/hall/title_player_inf.png";
    static constexpr const char* kExpCaption = "gameResources/ui/player/information_EXP.png";
    /// Where the online list puts the card.
    static constexpr eng::Vec2 kListPosition{660, 100};

    static eng::Ptr<OnlineOwnerInfo> node();

    /// "Weapon:" and the name, cut to a width of 15.
    void setWeaponName(const std::string& name);

    /// The skill the avatar shows from a worn-equipment reply: of the two skill values, the
    /// second when the first of the two rank values is below the second, else the first;
    /// nothing when either column lacks its two values.
    static std::optional<int> skillTypeOf(const PlayerGetBodyEquipmentOk& body);

    eng::Label* nameLabel() const { return name_.get(); }
    eng::Label* weaponLabel() const { return weapon_.get(); }
    PlayerID* playerId() const { return id_.get(); }
    PlayerExp* playerExp() const { return exp_.get(); }
    PlayerAnime* avatar() const { return avatar_.get(); }
    std::string describe() const override { return "OnlineOwnerInfo"; }

protected:
    OnlineOwnerInfo() = default;
    bool init();

private:
    void addAvatar(const AccountRoleActorLoginOk& role);

    eng::Ptr<eng::Label> name_, weapon_;
    eng::Ptr<PlayerAnime> avatar_;
    eng::Ptr<PlayerID> id_;
    eng::Ptr<PlayerExp> exp_;
};
