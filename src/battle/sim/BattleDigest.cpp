#include "battle/sim/BattleDigest.h"

#include "battle/sim/BattleField.h"
#include "battle/sim/BossField.h"
#include "battle/sim/WBPixelByte.h"
#include "battle/sim/WChara.h"
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/fighters/WHero.h"

#include <bit>
#include <cstdio>

namespace {

// FNV-1a, 64 bits: the same on every machine, whatever its byte order.
struct Hash {
    uint64_t h = 1469598103934665603ULL;
    void add(uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xFF;
            h *= 1099511628211ULL;
        }
    }
};

} // namespace

namespace {

template <typename Body>
BattleDigest::Fighter fighterOf(const Body& body, int id) {
    BattleDigest::Fighter f;
    f.playerId = id;
    f.xBits = std::bit_cast<uint32_t>(body.pos.x);
    f.yBits = std::bit_cast<uint32_t>(body.pos.y);
    f.hp = body.hp;
    f.dead = body.isDead;
    // A fallen fighter's body may still be flying off on a client whose next turn the server
    // started a moment early; where it comes to rest decides nothing, so it is not compared.
    if (f.dead) f.xBits = f.yBits = 0;
    return f;
}

} // namespace

BattleDigest BattleDigest::of(const BattleField& field) {
    BattleDigest d;
    d.terrain = field.m_byteMap ? field.m_byteMap->digest() : 0;
    for (const auto& hero : field.m_heroes)
        if (hero) d.fighters.push_back(fighterOf(*hero, hero->playerId));
    // A boss map's heroes, then its monsters and bosses, by battle id in the order they joined
    // (the lookup is a non-const accessor of the field's own lists; nothing changes).
    if (BossField* boss = const_cast<BattleField&>(field).bossField()) {
        for (const auto& hero : boss->bossHeroes())
            if (hero) d.fighters.push_back(fighterOf(*hero, hero->battleId));
        for (const auto& monster : boss->bossMonsters())
            if (monster) d.fighters.push_back(fighterOf(*monster, monster->battleId));
    }
    return d;
}

uint64_t BattleDigest::value() const {
    Hash hash;
    hash.add(terrain);
    hash.add(fighters.size());
    for (const Fighter& f : fighters) {
        hash.add(static_cast<uint32_t>(f.playerId));
        hash.add(f.xBits);
        hash.add(f.yBits);
        hash.add(static_cast<uint32_t>(f.hp));
        hash.add(f.dead ? 1 : 0);
    }
    return hash.h;
}

std::string BattleDigest::line(int round) const {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "round %d digest=%016llx terrain=%016llx fighters=", round,
                  static_cast<unsigned long long>(value()),
                  static_cast<unsigned long long>(terrain));
    std::string out = buffer;
    for (size_t i = 0; i < fighters.size(); ++i) {
        const Fighter& f = fighters[i];
        // %.9g prints every float distinctly, so the line shows a one-bit difference.
        if (f.dead)
            std::snprintf(buffer, sizeof buffer, "%s%d:%d,dead", i ? ";" : "", f.playerId, f.hp);
        else
            std::snprintf(buffer, sizeof buffer, "%s%d:%.9g,%.9g,%d", i ? ";" : "", f.playerId,
                          static_cast<double>(std::bit_cast<float>(f.xBits)),
                          static_cast<double>(std::bit_cast<float>(f.yBits)), f.hp);
        out += buffer;
    }
    return out;
}
