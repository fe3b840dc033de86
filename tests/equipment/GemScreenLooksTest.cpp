// The gem, merge, star, recast and transfer screens drawn in both languages with items in their
// slots, for looking at (PQ_SHOT_DIR names the folder); each must draw its whole window.
#include "GemScreensTestSupport.h"

#include "core/kvt_global.h"
#include "equipment/merge/Scene_Merge.h"
#include "equipment/mosaic/Scene_Mosaic.h"
#include "equipment/recast/Scene_Recast.h"
#include "equipment/star/Scene_UpStar.h"
#include "equipment/transfer/Scene_Transfer.h"
#include "protocol/star/StarMessages.h"

namespace {

using gemtest::row;
namespace hall = pq::hall;

// A row with a picture and name of its own, in place of the gold icon and "item <id>" that row()
// fills in.
pq::StrengthenItemRow item(int32_t id, int32_t kind, int32_t subKind, int32_t count,
                           const char* icon, const char* name) {
    pq::StrengthenItemRow r = row(id, kind, subKind, count);
    r.icon = icon;
    r.name = name;
    return r;
}

// One list serves all five screens, so it holds every item that a test below taps by id. A new
// look that needs another item must add it here, or tapItem() reports a failure.
std::vector<pq::StrengthenItemRow> gear() {
    // The most filled-in row: the only one with a star level, a set stone and skill lines, so that
    // the screens have these to draw.
    pq::StrengthenItemRow bazooka = item(1001, 0, 0, 1, "shopitems/weapon1a.png", "Bazooka");
    bazooka.strengthenLevel = 6;
    bazooka.attack = 40;
    bazooka.extraAttack = 64;
    bazooka.starLevel = 1;
    bazooka.attackHoleState = 0;
    bazooka.defendHoleState = 1;
    bazooka.defendStoneName = "shopitems/gem_defend1.png";
    bazooka.defendStoneLevel = 1;
    bazooka.defendStoneKind = 12;
    bazooka.defendStoneSubKind = 1;
    bazooka.defendStoneValue = 25;
    bazooka.skillText1 = "Attack +2%";
    bazooka.skillGrade1 = 1;
    bazooka.skillId1 = 101;
    bazooka.skillText2 = "Critical chance +4%";
    bazooka.skillGrade2 = 3;
    bazooka.skillId2 = 103;
    // Keeps the defaults for level, star, stones and skills, as the plain counterpart to the
    // bazooka on the transfer screen.
    pq::StrengthenItemRow hammer = item(1002, 0, 0, 1, "shopitems/weapon2a.png", "Hammer");
    // A stack of four, since the merge look taps it twice.
    pq::StrengthenItemRow stone =
        item(9, 6, 1, 4, "shopitems/strengthen_the_stone_1.png", "Strengthen stone I");
    stone.column14 = 3000;
    stone.column16 = 10;
    pq::StrengthenItemRow gem = item(1102, 11, 1, 2, "shopitems/gem_attack2.png", "Might gem");
    gem.strengthenLevel = 2;
    gem.stoneValue = 70;
    pq::StrengthenItemRow lucky = item(15, 6, 2, 1, "shopitems/birthstone_2.png", "Lucky stone");
    lucky.rateBonus = 1000;
    return {bazooka,
            hammer,
            stone,
            gem,
            lucky,
            item(24, 7, 2, 1, "shopitems/adhesives.png", "Adhesive"),
            item(438, 6, 6, 2, "shopitems/rising_star_stone.png", "Rising-star stone"),
            item(17, 6, 4, 3, "shopitems/purification_of2.png", "Purification stone"),
            item(531, 8, 14, 1, "shopitems/lock_1.png", "Single-use lock"),
            item(25, 6, 5, 1, "shopitems/punch_1.png", "Punch drill")};
}

} // namespace

// Each look: the screen built in the parameter's language, items placed, the whole window drawn.
class GemScreenLooks : public hubtest::PackageTest,
                       public ::testing::WithParamInterface<const char*> {
protected:
    eng::Ptr<eng::Scene> scene;
    void SetUp() override {
        PackageTest::SetUp();
        // Set before any screen is built, so that the screens are made in that language from the
        // start.
        language(GetParam());
        role();
        connect();
        scene = stage();
    }
    void TearDown() override {
        scene.reset();
        // The notice queue is shared by the whole process; what is left in it would carry over
        // into the next test.
        WNotifyManager::shareNotifyManager()->clearAllNotify();
        PackageTest::TearDown();
    }
    // Brings a screen to the point where items can be tapped. The price table goes first because
    // the screen builds itself on it, and the item list follows; the frames between let each reply
    // be handled before the next.
    template <typename Screen>
    eng::Ptr<Screen> open() {
        eng::Ptr<Screen> screen = Screen::node();
        scene->addChild(screen);
        frames(2);
        SystemGetItemPriceAndVipOk table;
        table.priceJson = "{\"26\": 100}";
        serve({table.peerDataToBytes()});
        frames(3);
        StrengthenGetItemListOk list;
        for (const pq::StrengthenItemRow& r : gear())
            list.appendRow(r);
        serve({list.peerDataToBytes()});
        frames(3);
        return screen;
    }
    /// Taps the cell of an item, by its id, on the current tab.
    void tapItem(StrengthenFrame& screen, int32_t id) {
        // List rows and grid cells share their index, but a row has a cell only on the tab that
        // shows it, so callers switch tabs first. The click handler is called directly, and a
        // missing cell fails the test without stopping it, so the picture is still taken.
        const StrengthenGetItemListOk& list = screen.itemList();
        for (size_t r = 0; r < list.rowCount(); ++r)
            if (list.itemIds[r] == id)
                if (TouchableSprite* cell = screen.gridCell(static_cast<int>(r))) {
                    screen.onItemClick(cell);
                    frames(2);
                    return;
                }
        ADD_FAILURE() << "no cell for item " << id;
    }
    void look(const std::string& name) {
        // The frames let the screen settle; notices are cleared last so that none covers the
        // window. The language ends the name, as in "gems-merge-zh-Hans".
        frames(30);
        WNotifyManager::shareNotifyManager()->clearAllNotify();
        shot(name + "-" + GetParam());
    }
};

TEST_P(GemScreenLooks, Merge) {
    auto screen = open<Scene_Merge>();
    StrengthenGetConsumeInfoOk price;
    price.cost = 500;
    serve({price.peerDataToBytes()});
    frames(3);
    // The stone and the adhesive are materials and have no cell on the tab the screen opens with.
    screen->onChangeItemSheet(hall::kMaterialsTab);
    frames(2);
    tapItem(*screen, 9);
    tapItem(*screen, 9);
    tapItem(*screen, 24);
    look("gems-merge");
}

TEST_P(GemScreenLooks, Mosaic) {
    auto screen = open<Scene_Mosaic>();
    // Two replies of one class that differ here only in cost, so their order tells them apart: 300
    // for the inlay first, then 800 for the punch. They are served in separate rounds to keep that
    // order.
    StrengthenGetConsumeInfoOk inlay, punch;
    inlay.cost = 300;
    punch.cost = 800;
    serve({inlay.peerDataToBytes()});
    frames(3);
    serve({punch.peerDataToBytes()});
    frames(3);
    // The weapon is tapped before the tab changes, as its cell is on the opening tab; the gem's is
    // on the materials tab.
    tapItem(*screen, 1001);
    frames(2);
    screen->onChangeItemSheet(hall::kMaterialsTab);
    frames(2);
    tapItem(*screen, 1102);
    look("gems-mosaic");
}

TEST_P(GemScreenLooks, Star) {
    auto screen = open<Scene_UpStar>();
    StarGetStarsInfoOk table;
    // The columns run in parallel and need equal lengths: entry 0 of each together makes one row,
    // with rate 8000, cost 2000, bonuses of 5 and required level 5.
    table.column1 = {0, 0, 0};
    table.successRates = {8000, 6000, 4000};
    table.costs = {2000, 4000, 8000};
    table.hpRates = {5, 12, 20};
    table.defenceRates = {5, 12, 20};
    table.attackRates = {5, 12, 20};
    table.requiredLevels = {5, 15, 25};
    serve({table.peerDataToBytes()});
    frames(3);
    tapItem(*screen, 1001);
    frames(2);
    screen->onChangeItemSheet(hall::kMaterialsTab);
    frames(2);
    tapItem(*screen, 438);
    tapItem(*screen, 15);
    look("gems-star");
}

TEST_P(GemScreenLooks, Recast) {
    auto screen = open<Scene_Recast>();
    // This look serves no further reply after open(); the price table and the list are enough
    // here.
    tapItem(*screen, 1001);
    frames(2);
    screen->onChangeItemSheet(hall::kMaterialsTab);
    frames(2);
    tapItem(*screen, 17);
    tapItem(*screen, 531);
    look("gems-recast");
}

TEST_P(GemScreenLooks, Transfer) {
    auto screen = open<Scene_Transfer>();
    // Both weapons have cells on the opening tab, so no switch is needed. The strengthened one is
    // tapped first, then the plain one.
    tapItem(*screen, 1001);
    tapItem(*screen, 1002);
    look("gems-transfer");
}

INSTANTIATE_TEST_SUITE_P(Languages, GemScreenLooks, ::testing::Values("en", "zh-Hans"),
                         [](const auto& info) {
                             // Test names may not contain a hyphen, so "zh-Hans" cannot be used as
                             // it is. The first letter decides, and a third language would need a
                             // case of its own, or it would clash with "zh".
                             return std::string(info.param[0] == 'e' ? "en" : "zh");
                         });
