#pragma once
/// What the bodies and shells of a battle tell their field happened, where the server and the
/// other clients must hear of it: a hurt, a freeze, a fighter off the field, a revival point, a
/// chest touched, a monster's shot, blow, walk and summons, monsters gone, heroes moved. The
/// simulation knows no message: the field's layer, which owns the connection, turns each
/// report into its message at once, so what goes out and when is decided where it happens.
/// Plain values; UI thread only.
#include <box2d/b2_math.h>

#include <cstdint>
#include <vector>

namespace fieldreport {

// Player-versus-player battles ----------------------------------------------------------------

/// Hurts dealt in the name of `reporterId` (a shot, a pet, a lasting effect): one damage a
/// target. `skillRate` is the shooter's life-steal share in ten-thousandths, or 0.
struct Hurt {
    int roomId = 0;
    int reporterId = 0;
    std::vector<int32_t> targetIds;
    std::vector<int32_t> damages;
    int skillRate = 0;
};

/// A hero frozen by a blast, at its first frozen turn.
struct Frozen {
    int roomId = 0;
    int heroId = 0;
};

/// A hero fell off the field during the turn of `currentHeroId` (0 without one).
struct LeftField {
    int roomId = 0;
    int heroId = 0;
    int currentHeroId = 0;
};

/// Where a reviving hero comes back, told by the client of `reporterId`.
struct RevivalPoint {
    int roomId = 0;
    int reporterId = 0;
    int heroId = 0;
    b2Vec2 point{0, 0};
};

// Boss maps -----------------------------------------------------------------------------------

/// Hurts dealt by the character `actorId` (`actorType` 0 a hero, 1 a monster) to heroes and
/// monsters, in the columns of each side.
struct BossHurt {
    int roomId = 0;
    int actorType = 0;
    int actorId = 0;
    std::vector<int32_t> heroIds, heroDamages;
    std::vector<int32_t> monsterIds, monsterDamages;
    int skillRate = 0;
};

/// Monsters that left the battle without a death the server saw (a summon that never landed,
/// boss 4's tornado).
struct MonstersGone {
    int roomId = 0;
    std::vector<int32_t> monsterIds;
};

/// The own hero touched a chest that is reported.
struct ChestTouched {
    int roomId = 0;
    int heroId = 0;
    int chestId = 0;
};

/// Where a reviving boss-map hero comes back.
struct BossRevivalPoint {
    int roomId = 0;
    int heroId = 0;
    b2Vec2 point{0, 0};
};

/// A character fell off the field during the turn of the character (`currentType`,
/// `currentId`).
struct BossLeftField {
    int roomId = 0;
    int currentType = 0;
    int currentId = 0;
    int actorType = 0;
    int actorId = 0;
};

/// Heroes were moved by a skill: the field tells where every hero of the battle stands now.
struct HeroesMoved {
    int roomId = 0;
};

/// A monster shot from `start` with `velocity`; with `withPlaces` the field adds where every
/// hero and every monster of the battle stands.
struct MonsterShot {
    int roomId = 0;
    int monsterId = 0;
    b2Vec2 start{0, 0};
    b2Vec2 velocity{0, 0};
    int facing = 0;
    bool withPlaces = true;
};

/// A monster's melee blow of kind `attackKind`.
struct MonsterBlow {
    int roomId = 0;
    int monsterId = 0;
    int attackKind = 0;
};

/// A monster walks `steps` steps in `direction` from `point`.
struct MonsterWalk {
    int roomId = 0;
    int monsterId = 0;
    int steps = 0;
    int direction = 0;
    b2Vec2 point{0, 0};
};

/// A monster summons monsters (new battle ids, kinds, places); they play here at once as they
/// will on the other clients, and the server is asked for as many new ids. `wholePixels`
/// sends the places as whole pixels instead of float bits; `kinds` may be empty.
struct Summons {
    int roomId = 0;
    int summonerId = 0;
    std::vector<int32_t> monsterIds;
    std::vector<int32_t> kinds;
    std::vector<b2Vec2> places;
    bool wholePixels = false;
};

} // namespace fieldreport

/// Where a battlefield's reports go (its layer); see `BattleField::reports`.
class FieldReports {
public:
    virtual ~FieldReports() = default;
    virtual void report(const fieldreport::Hurt& r) = 0;
    virtual void report(const fieldreport::Frozen& r) = 0;
    virtual void report(const fieldreport::LeftField& r) = 0;
    virtual void report(const fieldreport::RevivalPoint& r) = 0;
    virtual void report(const fieldreport::BossHurt& r) = 0;
    virtual void report(const fieldreport::MonstersGone& r) = 0;
    virtual void report(const fieldreport::ChestTouched& r) = 0;
    virtual void report(const fieldreport::BossRevivalPoint& r) = 0;
    virtual void report(const fieldreport::BossLeftField& r) = 0;
    virtual void report(const fieldreport::HeroesMoved& r) = 0;
    virtual void report(const fieldreport::MonsterShot& r) = 0;
    virtual void report(const fieldreport::MonsterBlow& r) = 0;
    virtual void report(const fieldreport::MonsterWalk& r) = 0;
    virtual void report(const fieldreport::Summons& r) = 0;
};
