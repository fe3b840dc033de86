#pragma once
/// What every client of a battle must agree on at the end of each turn, reduced to numbers:
/// the terrain's digest and each fighter's position (float bits) and hit points, in the
/// battlefield's fighter order; a fallen fighter counts by its hit points alone. Two clients that
/// disagree show it on the turn it starts, and the readable line says where.
#include <cstdint>
#include <string>
#include <vector>

class BattleField;

struct BattleDigest {
    struct Fighter {
        int playerId = 0;
        uint32_t xBits = 0, yBits = 0;
        int hp = 0;
        bool dead = false;
        bool operator==(const Fighter&) const = default;
    };
    uint64_t terrain = 0;
    std::vector<Fighter> fighters;

    /// The state of a battlefield now (terrain 0 without a byte map).
    static BattleDigest of(const BattleField& field);
    /// One number for the whole state.
    uint64_t value() const;
    /// "round R terrain=T fighters=id:x,y,hp;...;id:hp,dead;..." with the positions as floats.
    std::string line(int round) const;
    bool operator==(const BattleDigest&) const = default;
};
