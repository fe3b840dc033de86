#pragma once
/// The player's title and five attributes (HP, attack, physical strength, attack area,
/// critical rate), one row each, with a preview of how a change of equipment moves them. It
/// asks for the player's information once, when made; whoever listens takes the reply.
#include "engine/Label.h"
#include "engine/Layer.h"

#include <array>

class PlayerStatus : public eng::Layer {
public:
    enum Row : int { Title = 0, Hp = 1, Attack = 2, Physical = 3, AttackArea = 4, Crit = 5 };
    static constexpr float kRowHeight = 26;
    static constexpr float kHeight = 156;

    static eng::Ptr<PlayerStatus> node();

    /// Row `type` with the role's value and the change from `oldValue` to `newValue`; the
    /// critical rate shows `getDefense(oldValue, newValue, extra)`. Nothing without a role
    /// record or for a type outside 1 to 5.
    void setStatus(int type, int oldValue, int newValue, int extra);
    /// The HP row previewing a new total.
    void setStatus(int type, int newValue);
    static float getDefense(int a, int b, int c);
    /// The title row and the five rows from the role's record.
    void ResetData();

    eng::Label* row(int type) const { return rows_[size_t(type)].get(); }
    std::string describe() const override { return "PlayerStatus"; }

protected:
    PlayerStatus() = default;
    bool init();

private:
    std::array<eng::Ptr<eng::Label>, 6> rows_;
};
