// The navigation table: an entry's one declaration gives its name and puts it in the table's
// list, which clearing and the unfilled report walk; an unfilled entry says so by name.
#include "core/Navigation.h"
#include "GameStateFixture.h"
#include "LogCapture.h"
#include "core/ClientTexts.h"
#include "engine/Director.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Each entry gets the table's address and adds itself to its list. The base part is built before
// the members, so the list exists by then, and it follows the order of declaration.
struct SmallTable : pq::NavigationTable {
    // The 7 is the tag handed to the factory when the screen is opened without one.
    pq::ScreenEntry screen{this, "screen", 7};
    pq::PanelEntry panel{this, "panel"};
    pq::NavEntry<int(int)> twice{this, "twice"};
};

// Marks the scene with the tag it was asked for, so a test can tell later which request produced
// it.
eng::Ptr<eng::Scene> tagged(int tag) {
    auto scene = eng::Scene::create();
    scene->setTag(tag);
    return scene;
}

class NavigationTest : public coretest::GameStateTest {};

TEST_F(NavigationTest, AnEntrysDeclarationGivesItsNameAndItsPlaceInTheTable) {
    SmallTable table;
    std::vector<std::string> names;
    for (const pq::NavEntryBase* entry : table.entries())
        names.emplace_back(entry->name());
    EXPECT_EQ(names, (std::vector<std::string>{"screen", "panel", "twice"}));
    // Nothing is filled yet, so the unfilled report equals the whole list.
    EXPECT_EQ(table.unfilled(), names);

    table.screen.fill(tagged);
    table.panel.fill([] { return eng::Ptr<eng::Node>(eng::Node::create()); });
    table.twice.fill([](int n) { return 2 * n; });
    EXPECT_TRUE(table.unfilled().empty());
    EXPECT_EQ(table.twice(21), 42);
    table.clearAll();
    EXPECT_EQ(table.unfilled(), names) << "clearing reaches every declared entry";
}

TEST_F(NavigationTest, TheGamesEntriesHaveNamesOfTheirOwn) {
    std::set<std::string> seen;
    for (const pq::NavEntryBase* entry : pq::navigation().entries()) {
        const std::string name = entry->name();
        EXPECT_FALSE(name.empty());
        EXPECT_TRUE(seen.insert(name).second) << "two entries are called " << name;
    }
    // Without a lower bound an empty table would pass the loop above unnoticed.
    EXPECT_GT(seen.size(), 80u);
}

// An unfilled entry can be called: it gives back false, null or 0 according to its type, changes
// no scene, and leaves one notice and one log line per call.
TEST_F(NavigationTest, AnUnfilledEntryTellsThePlayerAndLogsItsName) {
    pq::ClientTextMap texts{{"E_G_NOTIFY_SYS_USELESS", "This is not available yet."}};
    // The texts are installed by pointer to a local map, so the pointer is cleared again before
    // the map goes.
    pq::setClientTexts(&texts);
    SmallTable table;
    LogCapture log("ui");
    EXPECT_FALSE(table.screen.open());
    EXPECT_EQ(table.panel(), nullptr);
    EXPECT_EQ(table.twice(3), 0);
    pq::setClientTexts(nullptr);
    for (const char* name : {"'screen'", "'panel'", "'twice'"})
        EXPECT_TRUE(log.contains(name)) << name;
    const auto notices = coretest::takeNotices();
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_EQ(notices[0].text, "This is not available yet.");
    EXPECT_EQ(eng::Director::instance().runningScene(), nullptr);
}

TEST_F(NavigationTest, ScreensChangeThroughTheInstalledChangerOrTheEngine) {
    SmallTable table;
    std::vector<int> made;
    // Records each request, and makes no scene for a negative tag to stand for a factory that
    // fails.
    table.screen.fill([&](int tag) {
        made.push_back(tag);
        return tag < 0 ? nullptr : tagged(tag);
    });
    // Without a changer the engine's director takes the scene.
    EXPECT_TRUE(table.screen.run());
    // The running scene is looked at after the director has had a frame.
    frames(1);
    EXPECT_EQ(eng::Director::instance().runningScene()->tag(), 7);

    std::vector<std::pair<pq::SceneChange, int>> changes;
    // Once a changer is installed the scenes go to it. Only the tag is stored, so no scene pointer
    // is kept beyond the call.
    table.setSceneChanger(
        [&](pq::SceneChange how, eng::Scene* scene) { changes.emplace_back(how, scene->tag()); });
    EXPECT_TRUE(table.screen.open());
    EXPECT_TRUE(table.screen.push(8));
    EXPECT_TRUE(table.screen.reset());
    EXPECT_FALSE(table.screen.open(-1)) << "a factory that makes nothing changes nothing";
    EXPECT_EQ(changes, (std::vector<std::pair<pq::SceneChange, int>>{{pq::SceneChange::Replace, 7},
                                                                     {pq::SceneChange::Push, 8},
                                                                     {pq::SceneChange::Reset, 7}}));
    // The first 7 comes from run(), before the changer was there. The factory is asked anew each
    // time, and -1 appears here but not among the changes because it made no scene.
    EXPECT_EQ(made, (std::vector<int>{7, 7, 8, 7, -1}));
}

} // namespace
