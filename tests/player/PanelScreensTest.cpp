/*
 * Drives the own information panel, the title list and the rankings popup with replies built by
 * hand, then checks the nodes they build and the requests they send. A case puts its layer on the
 * fixture's scene, runs a frame so that the opening request can go out, feeds serialized replies
 * through serve and steps frames until the layer shows them. Waiting on a visible result rather
 * than on a fixed number of frames keeps the cases independent of how long a reply takes to be
 * handled. The role record, the connection and the scene are ready before a case begins.
 */
#include "ui/PackageFixture.h"

#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "player/DesignationSelectLayer.h"
#include "player/PlayerPropertyLayer.h"
#include "player/RankingsLayer.h"
#include "player/SelfInfoLayer.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/title/TitleMessages.h"
#include "ui/WuiScrollMenu.h"
#include "widgets/FriendGuide.h"
#include "widgets/OptionalTeach.h"
#include "widgets/RebirthSparkles.h"
#include "widgets/TitleFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

using eng::Ptr;

namespace {

class PanelScreensTest : public hubtest::PackageTest {
protected:
    Ptr<eng::Scene> scene;
    // The base comes first because role, connect and stage build on it. The scene is made last, so
    // a layer added to it finds both the record and the connection in place.
    void SetUp() override {
        PackageTest::SetUp();
        role();
        connect();
        scene = stage();
    }
    // The scene goes before the base is torn down, so that its nodes are released while what the
    // base set up still exists.
    void TearDown() override {
        scene.reset();
        PackageTest::TearDown();
    }
    /// The own panel on stage, its first request sent.
    Ptr<SelfInfoLayer> openPanel() {
        // The id is set before addChild, so the panel knows its player when it enters the stage.
        // 12345 is the id ownInfo answers with. The single frame lets the request go out, and the
        // returned Ptr keeps the panel alive after it leaves the scene.
        Ptr<SelfInfoLayer> panel = SelfInfoLayer::node();
        panel->setPlayerId(12345);
        scene->addChild(panel, 0, SelfInfoLayer::kTag);
        frames(1);
        return panel;
    }
    // Counts the sent messages with this main and sub number. The list is copied into a local
    // once, because begin and end must come from the same container. Earlier messages stay in the
    // list, so a repeated request raises the count: the rankings case expects 2 after its second
    // one.
    size_t count(std::pair<int, int> pair) {
        const auto pairs = sentPairs();
        return static_cast<size_t>(std::count(pairs.begin(), pairs.end(), pair));
    }
};

// A reply whose values each lead to a visible result: winRate 5000 is shown as "50.00%", the tag
// in front of "Hunter" is dropped, and the account "0" gives no Weibo button. Community and job
// are left unset so that the panel has to cope with empty rows.
PlayerLookPlayerInfoOk ownInfo() {
    PlayerLookPlayerInfoOk info;
    info.playerId = 12345;
    info.playerName = "Sampo the Brave Gunner";
    info.level = 12;
    info.fightingCapacity = 4321;
    info.winRate = 5000;
    info.gameCount = 3; // the wins
    info.winCount = 6;  // the games
    info.weiboInfo = {"0"};
    info.weiboIcon = {"0"};
    info.title = "[Club]Hunter";
    info.hp = 1200;
    info.critResist = 1234;
    info.slotTips0 = {"Cap", "", "HP +5", "", "", "", "", ""};
    return info;
}

/// Worn rows 0..n-1 with every column; row 2 empty.
PlayerGetBodyEquipmentOk worn(int n, int32_t pet) {
    // Each column gets exactly n entries and count agrees with them, so worn(5, 3) leaves slots 5
    // to 7 of the panel without a row. Rows differ on purpose: row 0 has a level and an odd
    // quality, row 2 no item, row 3 another kind and a weapon's anime name.
    PlayerGetBodyEquipmentOk reply;
    reply.count = n;
    for (int i = 0; i < n; ++i) {
        // The id -1 marks a slot with nothing worn, although the row's other columns are still
        // filled. For n = 5 the ids are 10, 11, -1, 13 and 14, and the panel must report slot 2 as
        // empty.
        reply.itemIds.push_back(i == 2 ? -1 : 10 + i);
        reply.itemIcons.push_back("shopitems/bhead1.png");
        reply.animeNames.push_back(i == 3 ? "weapon=weapon1a" : "");
        reply.itemKinds.push_back(i == 3 ? 0 : 4);
        reply.sexes.push_back(1);
        reply.levels.push_back(i == 0 ? 7 : 0);
        reply.starLevels.push_back(i == 0 ? 9 : 1); // a quality out of range
        reply.hole1.push_back(1);
        reply.hole2.push_back(0);
        reply.hole3.push_back(1);
        reply.mosaic1.push_back(5);
        reply.mosaic2.push_back(0);
        reply.mosaic3.push_back(77); // a stone out of range
    }
    reply.petId = pet;
    return reply;
}

TEST_F(PanelScreensTest, PanelBuildsFromTheTwoRepliesAndReplacesItsSlots) {
    Ptr<SelfInfoLayer> panel = openPanel();
    EXPECT_EQ(count({21, 49}), 1u);

    serve({ownInfo().peerDataToBytes()});
    // The property layer appears once the information reply has been handled, which makes it the
    // signal to wait for. The two frames after it give the panel time to send its next request,
    // 21/5.
    ASSERT_TRUE(framesUntil([&] { return panel->propertyLayer() != nullptr; }));
    frames(2);
    EXPECT_EQ(count({21, 5}), 1u) << "the worn equipment follows the first information";
    EXPECT_EQ(panel->weiboButton(), nullptr) << "account \"0\": no Weibo button";
    PlayerPropertyLayer* property = panel->propertyLayer();
    ASSERT_NE(property->titleLabel(), nullptr);
    EXPECT_EQ(property->titleLabel()->string(), "Hunter");
    EXPECT_EQ(property->winRateLabel()->string(), "50.00%");
    EXPECT_EQ(property->winsLabel()->string(), "3");
    EXPECT_EQ(property->gamesLabel()->string(), "6");
    // No community and no job: their rows still take a line each, clear of the title's.
    EXPECT_EQ(property->communityLabel()->string(), "");
    EXPECT_GT(property->communityLabel()->position().y, property->titleLabel()->position().y + 40);

    // Five rows of eight: the missing rows are empty, nothing reads past the columns.
    serve({worn(5, 3).peerDataToBytes()});
    // The panel makes eight slots whatever the reply's count, so the size turns to 8 even though
    // five rows arrived. This wait only works for the first equipment reply, since the size stays
    // the same afterwards.
    ASSERT_TRUE(framesUntil([&] { return panel->slots().size() == 8; }));
    EXPECT_FALSE(panel->slots()[0].empty());
    EXPECT_TRUE(panel->slots()[2].empty());
    for (int s = 5; s < 8; ++s)
        EXPECT_TRUE(panel->slots()[static_cast<size_t>(s)].empty());
    EXPECT_EQ(panel->petId(), 3);
    EXPECT_EQ(panel->sparkleCount(), 0) << "no rebirth, no sparkles";
    // The gem in slot 0's first hole is 0.3 of its size on screen, on the 0.56 background.
    eng::Node* back = panel->slotBackground(0);
    ASSERT_NE(back, nullptr);
    eng::Node* gem = nullptr;
    // The gem has no accessor, so it is looked up by the picture name in its description. The null
    // check below also catches a slot whose gem was not built.
    for (const auto& child : back->children())
        if (child->describe().find("property_stone3.png") != std::string::npos) gem = child.get();
    ASSERT_NE(gem, nullptr);
    // The gem is a child of the background, so its size on screen is the product of both scales.
    // With the background at 0.56 its own scale has to be about 0.536 to come out at 0.3; a change
    // to either scale alone breaks this.
    EXPECT_NEAR(gem->scaleX() * back->scaleX(), 0.3f, 1e-4f);
    eng::Node* column = panel->column();
    // Taken after the first equipment reply as the baseline: slots or pet buttons left over from
    // it would raise the number after the second one.
    const size_t children = column->children().size();

    // A second reply replaces the slots and the pet button without copies.
    serve({worn(8, 4).peerDataToBytes()});
    // The slot count is already 8 here, so the pet id changing from 3 to 4 is what shows that the
    // second reply has been applied.
    ASSERT_TRUE(framesUntil([&] { return panel->petId() == 4; }));
    EXPECT_EQ(column->children().size(), children);
    // Counted by hand because childByTag returns a single node and would hide a second button with
    // the same tag.
    size_t pets = 0;
    for (const auto& child : column->children())
        pets += child->tag() == SelfInfoLayer::kPetMenuTag;
    EXPECT_EQ(pets, 1u);

    // A slot tip opens from the kept information and a touch on the panel closes it.
    panel->toViewEquipInfo(0);
    EXPECT_NE(panel->childByTag(SelfInfoLayer::kTipTag), nullptr);
    panel->toViewEquipInfo(0);
    size_t tips = 0;
    for (const auto& child : panel->children())
        tips += child->tag() == SelfInfoLayer::kTipTag;
    EXPECT_EQ(tips, 1u) << "a new tip replaces the open one";
    panel->removePopMenu();
    EXPECT_EQ(panel->childByTag(SelfInfoLayer::kTipTag), nullptr);

    // The pet's tip stands at its button, not beside it as a slot's does.
    panel->_openPetTip();
    eng::Node* pet = column->childByTag(SelfInfoLayer::kPetMenuTag);
    eng::Node* petTip = panel->childByTag(SelfInfoLayer::kTipTag);
    ASSERT_NE(pet, nullptr);
    ASSERT_NE(petTip, nullptr);
    // The button's position is in the column's space and the tip's in the panel's. Going through
    // world space makes the two comparable wherever the column stands.
    const eng::Vec2 button =
        panel->convertToNodeSpace(column->convertToWorldSpace(pet->position()));
    EXPECT_FLOAT_EQ(petTip->position().x, button.x);
    panel->removePopMenu();
    shot("self_info_panel");
}

// Covers the order of the two replies for a reborn player, then the timing of the stars apart from
// the panel.
TEST_F(PanelScreensTest, AReBornPlayerGetsTheFlashAndBurstsOfTwentyOneStars) {
    Ptr<SelfInfoLayer> panel = openPanel();
    PlayerLookPlayerInfoOk info = ownInfo();
    info.rebirthRank = 2;
    serve({info.peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] { return panel->propertyLayer() != nullptr; }));
    // The rebirth rank is already known at this point, but the count stays 0 until the equipment
    // reply, after which rank 2 gives a count of 2.
    EXPECT_EQ(panel->sparkleCount(), 0) << "the sparkles wait for the worn equipment";
    serve({worn(8, 0).peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] { return panel->sparkleCount() == 2; }));
    ASSERT_NE(panel->rebirthFlash(), nullptr);
    EXPECT_TRUE(panel->rebirthFlash()->isVisible());

    // The rhythm on a plain node: a star a frame for 21 frames, then 0.4 s without any.
    RebirthSparkles sparkles;
    // A bare parent holds nothing but stars, so its child count is the star count. Calling step by
    // hand with a fixed 1/60 s keeps the numbers free of the frame loop.
    Ptr<eng::Node> parent = eng::Node::create();
    auto stars = [&] { return parent->children().size(); };
    constexpr float kFrame = 1.0f / 60;
    sparkles.step(kFrame, parent.get(), {});
    EXPECT_EQ(stars(), 0u) << "no count, no stars";
    sparkles.setCount(1);
    for (int i = 0; i < 21; ++i)
        sparkles.step(kFrame, parent.get(), {});
    EXPECT_EQ(stars(), 21u);
    // 23 frames are about 0.383 s, just short of the 0.4 s pause, so no star may be added yet.
    for (int i = 0; i < 23; ++i)
        sparkles.step(kFrame, parent.get(), {});
    EXPECT_EQ(stars(), 21u) << "the pause between two bursts";
    // The 24th frame brings the sum to 0.4 s, but rounding of the float sum can push the burst a
    // frame later. Up to three frames are allowed, and the loop stops at the first new star so
    // that the count is 22 and not more.
    for (int i = 0; i < 3 && stars() == 21u; ++i)
        sparkles.step(kFrame, parent.get(), {});
    EXPECT_EQ(stars(), 22u) << "the next burst begins once 0.4 s have passed";
}

TEST_F(PanelScreensTest, ClosingMovesBothGuidesOn) {
    // The new-player guide points at the close button and ends its step when the panel closes;
    // the friends guide goes on over the screen beneath the panel.
    WKVT_GLOBAL.teachRunning = true;
    WKVT_GLOBAL.teachStep = 17;
    WKVT_GLOBAL.friendOrigin = pq::friends::kGuideViewPlayer;
    WKVT_GLOBAL.optionalTeach = std::make_unique<OptionalTeach>();
    Ptr<SelfInfoLayer> panel = openPanel();
    panel->initNewTeachToClose();
    // Counts the touch locks in the whole tree, the given node included. A std::function is used
    // because the lambda calls itself, and the comparison adds 1 for a match and 0 otherwise.
    std::function<int(const eng::Node&)> locksIn = [&](const eng::Node& node) {
        int n = node.describe() == "WuiTeachLayerLockTouch";
        for (const auto& child : node.children())
            n += locksIn(*child);
        return n;
    };
    auto locks = [&] { return locksIn(*panel); };
    EXPECT_EQ(locks(), 1);
    frames(60);
    shot("self_info_close_guide");

    // Closing takes the panel off the scene, yet the local Ptr still holds it, so its tree and its
    // parent can be examined afterwards.
    panel->onExitClick();
    EXPECT_EQ(locks(), 0);
    EXPECT_EQ(WKVT_GLOBAL.teachStep, 20);
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_EQ(WKVT_GLOBAL.friendOrigin, pq::friends::kGuideViewPlayer);
    eng::Node* hint = WKVT_GLOBAL.optionalTeach->dialogNode(1);
    ASSERT_NE(hint, nullptr) << "the friends hint moves on to the screen beneath";
    EXPECT_EQ(hint->parent(), scene.get());
    // These globals outlive the case. The guide is destroyed here, while the scene that holds its
    // hint still exists, and teachRunning is turned off so that later cases start without a guide.
    WKVT_GLOBAL.optionalTeach.reset();
    WKVT_GLOBAL.teachRunning = false;
}

TEST_F(PanelScreensTest, WeiboPictureIsCheckedAndCapped) {
    Ptr<SelfInfoLayer> panel = openPanel();
    PlayerLookPlayerInfoOk info = ownInfo();
    info.weiboInfo = {"u42"};
    // The address points back at the local machine, so the case needs no outside server. What
    // counts here is that a download is registered.
    info.weiboIcon = {"http://127.0.0.1:1/missing.png"};
    serve({info.peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] { return panel->weiboButton() != nullptr; }));
    EXPECT_EQ(panel->weiboUserId(), "u42");
    EXPECT_TRUE(panel->downloading());

    // A file far over the cap, with a PNG signature: the plain picture stays.
    const std::string path = WUtil::GetAllFilePathInDocument(SelfInfoLayer::kPictureFile);
    {
        // The inner block closes the stream and so writes the file out before pictureArrived looks
        // at it.
        std::ofstream out(path, std::ios::binary);
        std::string big(SelfInfoLayer::kMaxPictureBytes + 10, 'x');
        big[1] = 'P', big[2] = 'N', big[3] = 'G';
        out << big;
    }
    // Called directly in place of a finished download, so the check of the file on disk does not
    // depend on the network.
    panel->pictureArrived();
    frames(2);
    ASSERT_NE(panel->weiboButton(), nullptr);
    // Removing the panel with the download still registered cancels and waits for it.
    panel->removeFromParent();
    // The panel has left the scene, so dropping this reference lets it be destroyed here, before
    // the picture file is deleted and the fixture goes away.
    panel.reset();
    frames(1);
    // The picture lies in the document folder under a fixed name; left there, it could be found by
    // a later case.
    std::remove(path.c_str());
}

// Two titles share a name and differ in id, 7 and 8, so a choice matched by name would pick the
// wrong one. The three titles make four rows in the popup, with index 2 the second "Same".
TitleGetTitleListOk titles() {
    return paneltest::titleList({{7, "Same", 3, 0}, {8, "Same", 2, 0}, {9, "Far", 1, 0}});
}

TEST_F(PanelScreensTest, TitlesListOnceAndSendTheRowPressed) {
    Ptr<DesignationSelectLayer> popup = DesignationSelectLayer::node();
    scene->addChild(popup, 3, DesignationSelectLayer::kIslandTag);
    frames(1);
    EXPECT_EQ(count({22, 1}), 1u);
    // Both lists are queued before a frame runs. Appending instead of replacing would leave eight
    // children in the list where four are expected.
    serve({titles().peerDataToBytes(), titles().peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] { return popup->rows().size() == 4; }));
    frames(2);
    EXPECT_EQ(popup->list()->children().size(), 4u) << "a second list replaces the first";

    popup->onItemClick(2); // the second "Same"
    const auto sent = sentMessages();
    ASSERT_FALSE(sent.empty());
    size_t sets = 0;
    for (const auto& s : sent)
        if (s.main == 22 && s.sub == 4) ++sets;
    EXPECT_EQ(sets, 1u);
    EXPECT_EQ(popup->choice().current(), 2);
    // The same row works as a switch: the first press makes it the current choice, the second
    // leaves nothing chosen.
    popup->onItemClick(2);
    EXPECT_FALSE(popup->choice().chosen()) << "pressing the worn title takes it off";
    shot("titles");
}

TEST_F(PanelScreensTest, TitleRowsWrapAndMoveTheirStatusInJapaneseAndPortuguese) {
    struct Case {
        const char* language;
        float customStatusX, unfinishedStatusX;
        bool boxed;
    };
    for (const Case c :
         {Case{"en", 480, 480, false}, Case{"ja", 625, 635, true}, Case{"pt", 600, 635, true}}) {
        SCOPED_TRACE(c.language);
        // Set before the popup is made, because the popup is laid out for the language in force at
        // that moment.
        language(c.language);
        Ptr<DesignationSelectLayer> popup = DesignationSelectLayer::node();
        scene->addChild(popup, 3, DesignationSelectLayer::kIslandTag);
        frames(1);
        // A worn custom title (days left) and a plain one not yet earned.
        serve({paneltest::titleList({{7, "A rather long title name", 3, 1}, {9, "Far", 1, 0}})
                   .peerDataToBytes()});
        ASSERT_TRUE(framesUntil([&] { return popup->list()->children().size() == 2; }));
        // Rows are tagged with their index and the labels inside with their role. A missing row, a
        // missing label or a node of another type gives null, which the asserts catch before a
        // position is read.
        auto piece = [&](int row, int tag) {
            eng::Node* entry = popup->list()->childByTag(row);
            return entry ? dynamic_cast<eng::Label*>(entry->childByTag(tag)) : nullptr;
        };
        ASSERT_NE(piece(0, DesignationSelectLayer::kStatusTag), nullptr);
        ASSERT_NE(piece(1, DesignationSelectLayer::kStatusTag), nullptr);
        EXPECT_EQ(piece(0, DesignationSelectLayer::kStatusTag)->position().x, c.customStatusX);
        EXPECT_EQ(piece(1, DesignationSelectLayer::kStatusTag)->position().x, c.unfinishedStatusX);
        ASSERT_NE(piece(0, DesignationSelectLayer::kNameTag), nullptr);
        EXPECT_EQ(piece(0, DesignationSelectLayer::kNameTag)->dimensions().width,
                  c.boxed ? 170 : 0);
        if (std::string(c.language) == "ja") shot("titles-ja");
        // The popup goes before the next language's turn, so two of them never share the island
        // tag on the scene.
        popup->removeFromParent();
        frames(1);
    }
    language("en");
}

TEST_F(PanelScreensTest, RankingsFrameHoldsItsTabsTitlesButtonsAndList) {
    Ptr<RankingsLayer> popup = RankingsLayer::node();
    scene->addChild(popup, 3, RankingsLayer::kIslandTag);
    frames(1);
    const eng::Size size = popup->contentSize();
    const eng::Rect frame(0, 0, size.width, size.height);
    // The boxes of a menu's items in the popup's space; the tab row is the menu over the
    // titles, the category column the one at the left.
    auto itemsOf = [&](auto pick) {
        std::vector<eng::Rect> boxes;
        for (const auto& child : popup->children())
            if (auto* menu = dynamic_cast<eng::Menu*>(child.get()); menu && pick(*menu))
                for (const auto& item : menu->children()) {
                    // An item's box is in its menu's space; adding the menu's position brings it
                    // into the popup's, where it can be compared with the frame, the titles and
                    // the list.
                    const eng::Rect box = item->boundingBox();
                    boxes.emplace_back(box.origin + menu->position(), box.size);
                }
        return boxes;
    };
    const auto tabs = itemsOf([](const eng::Menu& m) { return m.zOrder() == 3; });
    const auto buttons = itemsOf([](const eng::Menu& m) { return m.position().x == 100; });
    ASSERT_EQ(tabs.size(), 3u);
    ASSERT_EQ(buttons.size(), 3u);
    std::vector<eng::Rect> titles;
    for (const auto& child : popup->children())
        if (child->position().y == 422) titles.push_back(child->boundingBox());
    ASSERT_EQ(titles.size(), 4u) << "the title strip, rank, name and value headers";
    const eng::Rect list = popup->list()->getClipRect();
    auto inside = [&](const eng::Rect& r) {
        return r.minX() >= frame.minX() && r.maxX() <= frame.maxX() && r.minY() >= frame.minY() &&
               r.maxY() <= frame.maxY();
    };
    EXPECT_TRUE(inside(list)) << "the rows stay on the board";
    for (const eng::Rect& tab : tabs) {
        EXPECT_TRUE(inside(tab));
        for (const eng::Rect& title : titles)
            EXPECT_FALSE(tab.intersects(title));
    }
    for (const eng::Rect& button : buttons) {
        EXPECT_TRUE(inside(button));
        EXPECT_FALSE(button.intersects(list)) << "a category button over the rows";
    }
    popup->removeFromParent();
    frames(1);
}

TEST_F(PanelScreensTest, RankingsOpenOnTotalPowerAndSwitchPeriods) {
    Ptr<RankingsLayer> popup = RankingsLayer::node();
    scene->addChild(popup, 3, RankingsLayer::kIslandTag);
    frames(1);
    EXPECT_EQ(popup->choice().period, pq::player::kPeriodTotal);
    EXPECT_EQ(popup->choice().category, pq::player::kCategoryPower);
    EXPECT_TRUE(popup->powerButtonVisible());
    PlayerGetTopRecordOk reply;
    // The own row comes first with rank 150, which is past what the list shows as a number and
    // appears as "100+".
    reply.ranks = {150, 1, 2};
    reply.playerNames = {"Sampo", "Top", "Second"};
    reply.values = {10, 99, 98};
    reply.playerIds = {12345, 1, 2};
    serve({reply.peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] { return popup->rows().size() == 3; }));
    EXPECT_EQ(popup->rows()[0].rank, "100+");
    frames(2);
    shot("rankings");

    ASSERT_NE(popup->childByTag(100), nullptr);
    EXPECT_EQ(popup->childByTag(100)->position().x, 650) << "the first value header";
    // Leaving the total period while on power moves the category to level and hides the power
    // button. Going back to total below brings the button back but keeps level, so the category is
    // not restored.
    popup->onMonthRankClick();
    EXPECT_EQ(popup->choice().category, pq::player::kCategoryLevel);
    ASSERT_NE(popup->childByTag(100), nullptr);
    EXPECT_EQ(popup->childByTag(100)->position().x, 640) << "a header put by a category change";
    EXPECT_FALSE(popup->powerButtonVisible());
    EXPECT_EQ(count({21, 30}), 2u);
    reply.values = {5, 60, 50};
    serve({reply.peerDataToBytes()});
    // Three rows are already there from the first reply, so the wait looks at the own value
    // changing from 10 to 5 instead of the row count.
    ASSERT_TRUE(framesUntil([&] { return popup->rows()[0].value == 5; }));
    popup->onTotalRankClick();
    EXPECT_TRUE(popup->powerButtonVisible());
    EXPECT_EQ(popup->choice().category, pq::player::kCategoryLevel);
}

} // namespace
