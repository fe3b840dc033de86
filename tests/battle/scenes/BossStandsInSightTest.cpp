// The camera never shows beyond the map, so a boss is seen whole in its turn only when its
// figure lies inside the map where the local server stands it: every boss of the server's boss
// maps, standing, facing either way, on its map as the package holds it.
#include "battle/scenes/BattleScreensFixture.h"

#include "battle/bosses/GuaiTable.h"
#include "battle/sim/WMap.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

using battletest::BattleScreensTest;

namespace {

using BossStandsInSightTest = BattleScreensTest;

TEST_F(BossStandsInSightTest, EveryBossFigureLiesInsideItsMapWhereItStands) {
    std::ifstream file(std::filesystem::path(PQ_SOURCE_DIR) / "resources/server/bosses.json");
    ASSERT_TRUE(file) << "the local server's boss maps";
    const nlohmann::json data = nlohmann::json::parse(file);
    int bosses = 0;
    for (const auto& bossMap : data.at("bosses")) {
        const std::string mapName = bossMap.at("map");
        const std::optional<WMap> map = WMap::GetMapFromResource(mapName);
        ASSERT_TRUE(map) << mapName;
        const float width = map->pixelSize.x;
        ASSERT_GT(width, 0) << mapName;
        for (const auto& monster : bossMap.at("monsters")) {
            // Reserve forms and copies stand where their summoner puts them.
            if (!monster.value("boss", false) || !monster.contains("at")) continue;
            const std::string set = monster.at("set");
            SCOPED_TRACE(set + " on " + mapName);
            ASSERT_TRUE(zrQoxAnimationPool::sharedAnimationPool().loadIWCO(
                WAnimationManager::kFolder, set));
            eng::Ptr<WBossGuai> boss = guai::make(set, "weapon=weapon2a");
            ASSERT_TRUE(boss);
            const float x = monster.at("at").at(0);
            boss->setPosition(x, monster.at("at").at(1).get<float>());
            ASSERT_TRUE(boss->setDisplayFrameWithAnimationName(WBossGuai::AnimStand, 0));
            for (int facing : {WBossGuai::FaceLeft, WBossGuai::FaceRight}) {
                boss->SetLeftRight(facing);
                const eng::Rect box = boss->boundingBox();
                EXPECT_GT(box.size.width, 0);
                EXPECT_GE(box.minX(), 0) << "facing " << facing;
                EXPECT_LE(box.maxX(), width) << "facing " << facing << ", standing at " << x;
            }
            ++bosses;
        }
    }
    EXPECT_GE(bosses, 8) << "six boss maps, the twins counted twice, and the world boss";
}

} // namespace
