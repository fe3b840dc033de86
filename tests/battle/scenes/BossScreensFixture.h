#pragma once
// The screens around a boss-map battle against the built resource package: a boss pairing of
// players (this client playing the logged-in role) and monsters of the package's sets built into
// real characters, a boss game over of that battle, and the server's messages handed to a
// screen's handler as the receive pump would.
#include "battle/bosses/GuaiTable.h"
#include "battle/scenes/BattleScreensFixture.h"
#include "battle/sim/fighters/WBossHero.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "protocol/worldbosshall/WorldBossHallMessages.h"

#include <memory>
#include <string>
#include <vector>

namespace battletest {

/// One monster of a boss pairing.
struct Monster {
    int id;
    std::string set;
    std::string name;
    int camp = 1;
    int type = 2;
};

class BossScreensTest : public BattleScreensTest {
protected:
    static constexpr int kOwnId = 101;

    void SetUp() override {
        BattleScreensTest::SetUp();
        for (const char* set : {"monster1", "boss", "egg"})
            zrQoxAnimationPool::sharedAnimationPool().loadIWCO(WAnimationManager::kFolder, set);
        guai::registerFactory();
        auto role = std::make_unique<AccountRoleActorLoginOk>();
        role->playerId = kOwnId;
        role->playerName = "Ada";
        role->level = 49;
        role->rebirthRank = 0;
        WKVT_GLOBAL.account.actorInfo = std::move(role);
        WKVT_GLOBAL.account.bossmapEnterReply.reset();
        pq::navigation().bossmapRoom.fill([this](int tag) {
            opened.emplace_back("bossmapRoom", tag);
            return eng::Scene::create();
        });
    }
    void TearDown() override {
        WKVT_GLOBAL.account.bossmapEnterReply.reset();
        WKVT_GLOBAL.worldBossSettlement.reset();
        BattleScreensTest::TearDown();
    }

    /// A boss pairing of the seats and monsters on the "meadow" map.
    static BossmapRoomMakePairOk bossPairing(const std::vector<Seat>& seats,
                                             const std::vector<Monster>& monsters,
                                             const std::string& key = "BOSS1") {
        BossmapRoomMakePairOk p;
        p.roomId = 88;
        p.battleType = 1;
        p.bossName = key;
        p.battleMap = "meadow";
        p.map_icon = "-1";
        seatColumns(p, seats);
        for (size_t i = 0; i < seats.size(); ++i) {
            p.xs.push_back(200 + 100 * int(i));
            p.ys.push_back(300);
            for (int k = 0; k < 8; ++k) {
                p.slotIds.push_back(0);
                p.slotCounts.push_back(0);
            }
        }
        p.guaiCount = int(monsters.size());
        for (const Monster& m : monsters) {
            p.guaiBattleIds.push_back(m.id);
            p.guaiIds.push_back(1);
            p.guaiXs.push_back(1200);
            p.guaiYs.push_back(300);
            p.guaiNames.push_back(m.name);
            p.guaiCamps.push_back(m.camp);
            p.value48.push_back(m.type);
            p.guaiResources.push_back("weapon=weapon2a");
            p.guaiPresent.push_back(1);
            p.guaiLevels.push_back(30);
            p.value56.push_back(1);
            p.guaiHp.push_back(5000);
            p.guaiEnergy.push_back(100);
            p.guaiSetNames.push_back(m.set);
            p.guaiHasSkills.push_back(0);
            for (int k = 0; k < 5; ++k)
                p.guaiValues5.push_back(0);
        }
        p.guaiBattleIdPool = {501, 502, 503, 504, 505, 506};
        return p;
    }

    /// Keeps the pairing and builds its characters, as the loading scene does.
    static void buildBossFighters(const BossmapRoomMakePairOk& pair) {
        record().saveBossmapRoomMakePairOk(pair);
        record().initInBossMap(pair);
        for (int i = 0; i < pair.playerCount; ++i)
            record().buildHeroInBossMap(pair, i);
        for (int i = 0; i < pair.guaiCount; ++i)
            record().buildGuaiInBossMap(pair, i);
    }

    /// A boss game over of the built players: each gains `gain`, earns `stars`.
    static std::unique_ptr<BOSSMAPBATTLE_GameOver>
    bossGameOver(int lost, std::vector<int> stars, int gain = 0, int exp = 0, int expMax = 100) {
        auto m = std::make_unique<BOSSMAPBATTLE_GameOver>();
        m->lost = lost;
        for (const auto& hero : record().bossHeroes) {
            resultRow(*m, hero->battleId, gain, exp, expMax, expMax);
            m->value20.push_back(30);
        }
        m->count = int(m->playerIds.size());
        m->stars = std::move(stars);
        return m;
    }

    /// Hands a server message to a handler as the receive pump does.
    template <typename Handler>
    static void deliverTo(AbstractData& message, Handler handler, void* user) {
        ProtocolReader reader(message.peerDataToBytes());
        AbstractData head;
        reader.readProtocolHead(&head);
        reader.reset();
        handler(&reader, user);
    }
    /// The same for an error reply on a pair.
    template <typename Handler>
    static void deliverError(int main, int sub, const std::string& text, Handler handler,
                             void* user) {
        ErrorProtocol error;
        error.status = kErrorStatus;
        error.main = uint8_t(main);
        error.sub = uint8_t(sub);
        error.errorText = text;
        deliverTo(error, handler, user);
    }
};

} // namespace battletest
