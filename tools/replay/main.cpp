// Player-versus-player battles replayed in-process on the virtual clock, for comparing two
// builds turn by turn: each seed picks a map and a script of server messages (turn starts with
// their wind and number lists, remote fighters' walks, flies, props, skills, big skills, passes
// and shots, the own fighter's actions through the layer's own send path, hit point updates and
// deaths, the game over), and
// the tool prints one line a turn with the battle's digest at that turn's start.
//
//     pelloquin-replay [--seeds FIRST-LAST] [--turns N] [--package DIR]
//
// Prints "seed S map M turn T: DIGEST-LINE" a turn and "seed S end: ..." after the game over.
// The same build prints the same lines on every run; two builds are compared with
// tools/replay/compare.py. A loopback peer stands in for the server's end of the connection and
// sends nothing; no wall clock decides what the battle does.
#include "battle/scenes/BattleScene.h"
#include "battle/scenes/GameFrontLayer.h"
#include "battle/scenes/SixFighters.h"
#include "battle/sim/BattleDigest.h"
#include "battle/sim/WBItemSkill.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WMap.h"
#include "battle/sim/fighters/WHero.h"
#include "core/FileData.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/FileSource.h"
#include "net/GamePeer.h"
#include "net/NetSocketConnection.h"
#include "protocol/battle/BattleMessages.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxAnimationPool.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRoom = 7;
constexpr int kFighters = pqtest::kSixFighters;
constexpr int kFirstId = 11;
/// Frames a turn may take before the battle is declared stuck.
constexpr int kTurnFrameLimit = 4000;
const char* const kMaps[] = {"meadow", "canyon", "isles"};

/// The props and skills a fighter may use: the three props, the freezing and homing shells,
/// the skill fly, and the homing shell's attack factor.
enum ItemId {
    MoreVolleys = 1,
    ShellsPerVolley = 2,
    StrongerShot = 3,
    Freezing = 4,
    Homing = 5,
    SkillFly = 6
};

/// What a fighter does with its turn.
enum class Act { Shot, WalkThenShot, Fly, PropThenShot, SkillThenShot, BigSkillThenShot, Pass };

template <typename T>
std::unique_ptr<AbstractData> message(T value) {
    return std::make_unique<T>(std::move(value));
}

std::unique_ptr<WBItemSkill> record(int id, int kind, int subtype, int value, int factor,
                                    int cost) {
    auto r = std::make_unique<WBItemSkill>();
    r->id = id;
    r->name = "item " + std::to_string(id);
    r->kind = kind;
    r->subtype = subtype;
    r->value = value;
    r->factor = factor;
    r->energyCost = cost;
    return r;
}

/// Every fighter's position and hit points, as the server's shot relay places them.
template <typename Shot>
void placeAll(Shot& shot, const WBattleGlobal& rec) {
    std::vector<float> xs, ys;
    for (const auto& hero : rec.heroes) {
        if (!hero || hero->isDead) continue;
        shot.playerIds.push_back(hero->playerId);
        xs.push_back(hero->pos.x);
        ys.push_back(hero->pos.y);
    }
    shot.setCurPositionsFloat(xs, ys);
    shot.count = int32_t(shot.playerIds.size());
}

/// What the digest leaves out but a turn changes: energy, angry value and shell state.
std::string fighterState(const WBattleGlobal& rec) {
    std::string out;
    for (const auto& hero : rec.heroes) {
        if (!hero) continue;
        float energy = hero->energy;
        uint32_t bits;
        std::memcpy(&bits, &energy, 4);
        char part[96];
        std::snprintf(part, sizeof part, "%s%d:e%08x,a%d,k%d,f%d", out.empty() ? "" : ";",
                      hero->playerId, bits, hero->angryValue, hero->bulletKind,
                      int(hero->isFrozen));
        out += part;
    }
    return out;
}

class Replay {
public:
    Replay(unsigned seed, int turns) : seed_(seed), turns_(turns), dice_(seed) {}

    bool start() {
        eng::Director& director = eng::Director::instance();
        // The battle's own randomness is seeded too, as the benchmark's battles are.
        srand48(long(seed_));
        map_ = kMaps[roll(3)];
        std::optional<WMap> map = WMap::GetMapFromResource(map_);
        if (!map) {
            std::fprintf(stderr, "the %s map does not load\n", map_);
            return false;
        }
        WBattleGlobal& rec = WBattleGlobal::shared();
        rec.itemSkills.push_back(record(MoreVolleys, 0, WBItemSkill::PropMoreVolleys, 0, 500, 20));
        rec.itemSkills.push_back(
            record(ShellsPerVolley, 0, WBItemSkill::PropShellsPerVolley, 0, 600, 20));
        rec.itemSkills.push_back(record(StrongerShot, 0, WBItemSkill::PropStrongerShot, 20, 0, 20));
        rec.itemSkills.push_back(record(Freezing, 1, WBItemSkill::SkillFreezingShell, 0, 0, 30));
        rec.itemSkills.push_back(record(Homing, 1, WBItemSkill::SkillHomingShell, 0, 0, 30));
        rec.itemSkills.push_back(record(SkillFly, 1, WBItemSkill::SkillFly, 0, 0, 30));
        rec.itemSkills.push_back(record(WBItemSkill::kHomingFactorRecordId, 1, 99, 1200, 0, 0));
        pqtest::addSixFighters(rec, *map, kRoom, kFirstId);
        scene_ = BattleScene::scene();
        scene_->LoadingResource(*map);
        layer_ = scene_->m_battleLayer;
        if (!layer_) {
            std::fprintf(stderr, "the battle scene has no battle layer\n");
            return false;
        }
        director.runWithScene(scene_);
        director.mainLoop();
        return true;
    }

    /// The turns, fighter after fighter; false when a turn got stuck.
    bool play() {
        WBattleGlobal& rec = WBattleGlobal::shared();
        for (int turn = 0; turn < turns_; ++turn) {
            WHero* hero = nextLiving(rec, turn);
            if (!hero) break;
            BATTLE_CanStartCurRound start;
            start.roomId = kRoom;
            start.wind = roll(13) - 6;
            start.currentPlayerId = hero->playerId;
            start.round = turn == 0;
            start.randomNumbers1 = {int32_t(roll(1000)), int32_t(roll(1000)), int32_t(roll(1000))};
            start.randomNumbers2 = {int32_t(roll(100000)), int32_t(roll(100000))};
            layer_->receiveMessage(message(start));
            if (!runUntil([&] {
                    return layer_->m_screenState == GameFrontLayer::ScreenInput &&
                           rec.curActorId == hero->playerId && layer_->m_eventQueue.empty();
                }))
                return false;
            std::printf("seed %u map %s turn %d: %s %s\n", seed_, map_, turn + 1,
                        BattleDigest::of(*layer_).line(layer_->m_roundNumber).c_str(),
                        fighterState(rec).c_str());
            act(*hero);
            if (!runUntil(
                    [&] { return layer_->m_screenState == GameFrontLayer::ScreenWaitNextTurn; }))
                return false;
            frames(10);
            hurt(rec, *hero);
        }
        BATTLE_GameOver over;
        over.winnerCamp = 0;
        layer_->receiveMessage(message(over));
        frames(60);
        std::printf("seed %u map %s end: %s %s\n", seed_, map_,
                    BattleDigest::of(*layer_).line(layer_->m_roundNumber).c_str(),
                    fighterState(rec).c_str());
        return true;
    }

    void stop() {
        layer_ = nullptr;
        scene_.reset();
        eng::Director::instance().reset();
        eng::ReleasePool::instance().drain();
        WKVT_GLOBAL.battleGlobal.reset();
    }

private:
    int roll(int n) { return int(dice_() % uint32_t(n)); }

    WHero* nextLiving(const WBattleGlobal& rec, int turn) {
        for (int i = 0; i < kFighters; ++i) {
            WHero* hero = rec.heroes[size_t((turn + i) % kFighters)].get();
            if (hero && !hero->isDead) return hero;
        }
        return nullptr;
    }

    /// The fighter's turn as the script asks it: remote fighters by relayed messages, the own
    /// fighter through the layer's own send path.
    void act(WHero& hero) {
        const Act what = Act(roll(7));
        const bool own = hero.ctrlType == WHero::OwnPlayer;
        const float side = hero.pos.x < layer_->contentSize().width / 2 ? 1.0f : -1.0f;
        const int facing = side > 0 ? 1 : 0;
        switch (what) {
        case Act::WalkThenShot: {
            const int steps = 5 + roll(40);
            const uint8_t direction = uint8_t(roll(2));
            if (own) {
                layer_->SendMsgMoverPlayer(hero.playerId, hero.pos, direction, steps, true);
            } else {
                BATTLE_OtherPlayerMove walk;
                walk.roomId = kRoom;
                walk.playerId = hero.playerId;
                walk.stepCount = steps;
                walk.directions.assign(size_t(steps), direction);
                walk.setPositionFloat(hero.pos.x, hero.pos.y);
                layer_->receiveMessage(message(walk));
            }
            return shoot(hero, side, facing, false);
        }
        case Act::Fly: {
            const b2Vec2 velocity(side * (1.5f + float(roll(250)) / 100.0f),
                                  3.0f + float(roll(300)) / 100.0f);
            const b2Vec2 muzzle = hero.pos + b2Vec2(side * 40, 60);
            if (own) return layer_->SendMsgFly(muzzle, velocity, facing);
            BATTLE_OtherFly fly;
            fly.roomId = kRoom;
            fly.playerId = hero.playerId;
            fly.facing = uint8_t(facing);
            fly.setPointFloat(muzzle.x, muzzle.y);
            fly.setVelocityFloat(velocity.x, velocity.y);
            placeAll(fly, WBattleGlobal::shared());
            return layer_->receiveMessage(message(fly));
        }
        case Act::PropThenShot: {
            constexpr int kProps[] = {MoreVolleys, ShellsPerVolley, StrongerShot};
            use(hero, kProps[roll(3)]);
        }
            return shoot(hero, side, facing, true);
        case Act::SkillThenShot:
            use(hero, roll(2) ? Freezing : Homing);
            return shoot(hero, side, facing, true);
        case Act::BigSkillThenShot: {
            BATTLE_ChangeAngryValue angry;
            angry.roomId = kRoom;
            angry.playerId = hero.playerId;
            angry.angryValue = hero.maxAngryValue;
            layer_->receiveMessage(message(angry));
            if (own) {
                layer_->SendMsgUseBigSkill();
            } else {
                BATTLE_OtherBigSkill big;
                big.roomId = kRoom;
                big.playerId = hero.playerId;
                layer_->receiveMessage(message(big));
            }
            return shoot(hero, side, facing, true);
        }
        case Act::Pass:
            if (own) return layer_->SendMsgPassRound();
            {
                BATTLE_OtherPass pass;
                pass.roomId = kRoom;
                pass.playerId = hero.playerId;
                layer_->receiveMessage(message(pass));
            }
            return;
        case Act::Shot: return shoot(hero, side, facing, true);
        }
    }

    /// The server's answer to the turn's blasts, as the script has it: now and then a remote
    /// fighter's hit points go down, and a fighter left without any dies (the first death of the
    /// battle its first kill). The turn's deaths play before the next turn starts.
    void hurt(const WBattleGlobal& rec, const WHero& actor) {
        if (roll(2) == 0) return;
        WHero* target = rec.heroes[size_t(1 + roll(kFighters - 1))].get();
        if (!target || target->isDead) return;
        BATTLE_UpdateHP update;
        update.roomId = kRoom;
        update.count = 1;
        update.playerIds = {target->playerId};
        update.hps = {std::max(0, target->hp - 150 - roll(500))};
        layer_->receiveMessage(message(update));
        if (update.hps.front() > 0) return;
        BATTLE_SomeOneDead dead;
        dead.roomId = kRoom;
        dead.killerId = actor.playerId;
        dead.count = 1;
        dead.playerIds = {target->playerId};
        dead.firstKill = !killed_;
        killed_ = true;
        layer_->receiveMessage(message(dead));
        runUntil([&] { return layer_->m_eventQueue.empty() && layer_->m_serverQueue.empty(); });
        frames(10);
    }

    void use(WHero& hero, int item) {
        if (hero.ctrlType == WHero::OwnPlayer) return layer_->SendMsgUseSkill(hero.playerId, item);
        BATTLE_OtherSkillEquip equip;
        equip.roomId = kRoom;
        equip.playerId = hero.playerId;
        equip.skillIds = {item};
        equip.count = 1;
        layer_->receiveMessage(message(equip));
    }

    /// `placed`: the relay carries every fighter's position (none after a walk, whose end the
    /// sender's client knows better).
    void shoot(WHero& hero, float side, int facing, bool placed) {
        const b2Vec2 velocity(side * (2.5f + float(roll(300)) / 100.0f),
                              3.0f + float(roll(300)) / 100.0f);
        if (hero.ctrlType == WHero::OwnPlayer) {
            // The walk plays out before the own shot leaves, as a player's touch waits for it.
            runUntil([&] { return layer_->m_eventQueue.empty() && !hero.hasStepsLeft(); });
            return layer_->SendMsgShoot(hero.pos + b2Vec2(side * 40, 60), velocity, facing);
        }
        BATTLE_OtherShoot shot;
        shot.roomId = kRoom;
        shot.playerId = hero.playerId;
        shot.facing = uint8_t(facing);
        // The muzzle is where the fighter stands once its relayed walk has played.
        shot.setPointFloat(hero.pos.x + side * 40, hero.pos.y + 60);
        shot.setVelocityFloat(velocity.x, velocity.y);
        if (placed) placeAll(shot, WBattleGlobal::shared());
        layer_->receiveMessage(message(shot));
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            eng::Director::instance().mainLoop();
    }
    template <typename Done>
    bool runUntil(Done done) {
        for (int i = 0; i < kTurnFrameLimit; ++i) {
            if (done()) return true;
            eng::Director::instance().mainLoop();
        }
        const WBattleGlobal& rec = WBattleGlobal::shared();
        std::printf("seed %u map %s stuck: screen state %d, actor %d, events %zu, server "
                    "queue %zu\n",
                    seed_, map_, int(layer_->m_screenState), rec.curActorId,
                    layer_->m_eventQueue.size(), layer_->m_serverQueue.size());
        return false;
    }

    unsigned seed_;
    int turns_;
    std::mt19937 dice_;
    bool killed_ = false;
    const char* map_ = "";
    eng::Ptr<BattleScene> scene_;
    GameFrontLayer* layer_ = nullptr;
};

/// Services that make no heartbeat: the loopback peer needs none, and a heartbeat's time is the
/// wall clock's.
struct QuietServices : pq::ConnectionServices {
    void networkUnavailable(NetSocketConnection&) override {}
    void connectionLost(NetSocketConnection&) override {}
    std::unique_ptr<AbstractData> makeHeartbeat(int) override { return nullptr; }
};

bool parseSeeds(const char* text, unsigned* first, unsigned* last) {
    return std::sscanf(text, "%u-%u", first, last) == 2 && *first <= *last;
}

} // namespace

int main(int argc, char** argv) {
    unsigned first = 1, last = 100;
    int turns = 12;
    std::filesystem::path package =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "package";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool value = i + 1 < argc;
        if (arg == "--seeds" && value && parseSeeds(argv[i + 1], &first, &last)) {
            ++i;
        } else if (arg == "--turns" && value && std::atoi(argv[i + 1]) > 0) {
            turns = std::atoi(argv[++i]);
        } else if (arg == "--package" && value) {
            package = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: pelloquin-replay [--seeds FIRST-LAST] [--turns N] [--package "
                         "DIR]\n");
            return 2;
        }
    }
    eng::Director::instance().reset();
    eng::Director::instance().renderer().attach(nullptr);
    eng::setFiles(std::make_shared<eng::DirectoryFileSource>((package / "assets").string()));
    jovcommon::FileData::setResourcePath((package / "pelloquin.apk").string());
    WKVT_GLOBAL.language = "en";
    WKVT_GLOBAL.teachRunning = false;
    // The layer runs only while connected: a loopback peer stands in for the server.
    static QuietServices services;
    pqtest::GamePeer peer;
    WKVT_GLOBAL.setConnection(
        std::make_unique<NetSocketConnection>("127.0.0.1", peer.port(), 0, 0, &services));
    if (!peer.accept()) {
        std::fprintf(stderr, "the loopback peer takes no connection\n");
        return 1;
    }
    auto& pool = zrQoxAnimationPool::sharedAnimationPool();
    for (const char* set : {"battleBoy", "battleGirl", "battleEffect", "battleEfficients", "face",
                            "first", "Wing", "shopBoy", "shopEfficients"})
        if (!pool.loadIWCO(WAnimationManager::kFolder, set)) {
            std::fprintf(stderr, "animation set missing: %s\n", set);
            return 1;
        }
    int failed = 0;
    for (unsigned seed = first; seed <= last; ++seed) {
        Replay replay(seed, turns);
        const bool played = replay.start() && replay.play();
        failed += !played;
        replay.stop();
        std::fflush(stdout);
    }
    eng::Director::instance().reset();
    eng::ReleasePool::instance().drain();
    pool.reset();
    WKVT_GLOBAL.setConnection(nullptr);
    return failed ? 1 : 0;
}
