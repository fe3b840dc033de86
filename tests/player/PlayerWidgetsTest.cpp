/*
 * Checks the small player widgets, meaning the money row, the status rows, the level badge, the
 * information block and the counting attribute row, together with the plain functions behind their
 * numbers and texts. The rule cases go through tables of inputs and need neither package nor
 * scene. The widget cases fill the role record, build a widget and read its labels back, after
 * ResetData or, for the money row, after the next frame. A case that alters the record holds it by
 * reference, so the write reaches the widget without a server reply.
 */
#include "ui/PackageFixture.h"

#include "core/Navigation.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "player/PropertyPart.h"
#include "ui/WBNum.h"
#include "widgets/PlayerInfo.h"
#include "widgets/PlayerMoney.h"
#include "widgets/PlayerStatus.h"
#include "widgets/PlayerWidgetRules.h"

#include <gtest/gtest.h>

using eng::Vec2;
namespace rules = pq::playerwidgets;

namespace {

class PlayerWidgetsTest : public hubtest::PackageTest {};

TEST(PlayerWidgetRules, CriticalPreview) {
    // When a is not 0 it is shown as hundredths of a percent, 1234 giving 12.34, and b and c play
    // no part. When a is 0 the preview is worked out from b and c, and input that cannot be used
    // gives 0.
    struct Case {
        int a, b, c;
        float shown;
    } cases[] = {
        {0, 4, 10000, 50.0f},
        {0, 4, 20000, 50.0f}, // the rate is capped at 10000
        {1234, 9, 9, 12.34f}, // a set rate is shown as it is
        {0, 4, 0, 0.0f},
        {0, 0, 5000, 0.0f},  // no divisor: no preview rather than a division by zero
        {0, -4, 5000, 0.0f}, // nor the square root of a negative rate
        {0, 4, -5000, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(rules::getDefense(c.a, c.b, c.c), c.shown)
            << c.a << " " << c.b << " " << c.c;
    // Two decimals with rounding: 12.345f lies slightly above 12.345, so it comes out as 12.35.
    EXPECT_EQ(rules::critRow("Critical", 12.345f), "Critical:12.35%");
}

TEST(PlayerWidgetRules, AttributeRowsShowTheChange) {
    // The last two arguments matter only through their difference: 120 - 100 gives "+20" after the
    // unchanged 500. A negative difference brings its own minus sign and a zero one adds nothing.
    EXPECT_EQ(rules::statusRow("Attack", 500, 100, 120), "Attack:500+20");
    EXPECT_EQ(rules::statusRow("Attack", 500, 120, 100), "Attack:500-20");
    EXPECT_EQ(rules::statusRow("Attack", 500, 120, 120), "Attack:500");
    // A caption from a downloaded text file never reads arguments of its own.
    EXPECT_EQ(rules::statusRow("Atk %s%n", 5, 0, 0), "Atk %s%n:5");
}

TEST(PlayerWidgetRules, TitleRowDropsALeadingTagAndCuts) {
    // The last row traced: the tag goes, leaving seven wide characters of width 14. That is over
    // 12, so six are kept and the dots follow. "Heroic]one" is 10 wide and stays whole.
    struct Case {
        const char* title;
        const char* shown;
    } cases[] = {
        {"[VIP]Hero", "[Hero]"},
        {"Hero", "[Hero]"},
        {"", "[No title]"},
        {"Hero]ic", "[ic]"},            // the "]" of the fifth character still ends a tag
        {"Heroic]one", "[Heroic]one]"}, // later ones do not
        {"[抢]霸王之王者归来",
         "[霸王之王者归...]"}, // cut to a width of 12, wide characters count 2
    };
    for (const Case& c : cases)
        EXPECT_EQ(rules::titleRow(c.title, "No title"), c.shown) << c.title;
}

TEST(PlayerWidgetRules, CountingHalvesTheDistanceThenStepsByOne) {
    std::vector<int> shown;
    int value = 0;
    // The loop ends when the step is 0, which happens at the target. This relies on a step never
    // passing it. From 87 the distance is 13 and half of it, 6, leads to 93; the last 7 go one at
    // a time.
    while (int step = rules::countStep(value, 100)) {
        value += step;
        shown.push_back(value);
    }
    EXPECT_EQ(shown, (std::vector<int>{50, 75, 87, 93, 94, 95, 96, 97, 98, 99, 100}));
    // Counting down mirrors counting up with negative steps: half of 100 from far away, and 1 when
    // 5 is left.
    EXPECT_EQ(rules::countStep(100, 0), -50);
    EXPECT_EQ(rules::countStep(5, 0), -1);
    EXPECT_EQ(rules::valueText(1234, true), "12.34%");
    EXPECT_FLOAT_EQ(rules::expPercent(300, 600), 50);
    EXPECT_FLOAT_EQ(rules::expPercent(300, 0), 0) << "nothing needed at the top level";
}

TEST_F(PlayerWidgetsTest, MoneyFollowsTheRecordOnTheNextFrameWithoutACall) {
    auto& record = role();
    auto scene = stage();
    auto money = PlayerMoney::node();
    scene->addChild(money);
    frames(1);
    EXPECT_EQ(money->goldLabel()->string(), "5000");
    EXPECT_EQ(money->ticksLabel()->string(), "99");
    // The record is written directly and nothing on the widget is called, so a label that changes
    // has to come from the widget's own look at the record during the frame.
    record.gold = 4200;
    record.badge = 8;
    frames(1);
    EXPECT_EQ(money->goldLabel()->string(), "4200");
    EXPECT_EQ(money->medalLabel()->string(), "8");
    // Off the stage it stops looking.
    money->removeFromParent(false);
    // The local Ptr keeps the widget alive off the stage. The record now says 1, and golds() still
    // has to give the 4200 seen last.
    record.gold = 1;
    frames(1);
    EXPECT_EQ(money->golds(), 4200);

    money->resetPosition(50);
    EXPECT_EQ(money->goldLabel()->position().x, 20 + 100 + 16) << "beside the 32 px icon";
    money->disableMedal();
    EXPECT_FALSE(money->medalLabel()->isVisible());
}

TEST_F(PlayerWidgetsTest, TheAnimatedDiamondOpensTheRecharge) {
    role();
    // The hook has to be filled before the tap, since it supplies the node that the scene is
    // expected to hold under tag 172.
    pq::navigation().payLayer.fill([] { return eng::Node::create(); });
    auto scene = stage();
    auto money = PlayerMoney::node();
    money->setPosition(Vec2(300, 300));
    scene->addChild(money);
    money->openTicksAnime();
    frames(1);
    ASSERT_NE(money->ticksButton(), nullptr);
    EXPECT_EQ(money->ticksLabel()->position(), Vec2(20 + 151.0f / 2, 42.0f / 2 - 5));
    // The sheet's frame hangs left of x 20 (anchor at its right edge).
    tap(Vec2(300 + 20 - 60, 300));
    EXPECT_NE(scene->childByTag(172), nullptr);
}

TEST_F(PlayerWidgetsTest, StatusRowsFromTheRecordAndItsRequest) {
    role();
    connect();
    auto status = PlayerStatus::node();
    EXPECT_EQ(status->row(PlayerStatus::Title)->string(), "Loading");
    // Making the widget is enough to send 21/32, which is why connect comes before node. Until
    // ResetData reads the record, the rows show "Loading".
    EXPECT_EQ(sentPairs(), (std::vector<std::pair<int, int>>{{21, 32}}));
    status->ResetData();
    EXPECT_EQ(status->row(PlayerStatus::Title)->string(), "[No title]");
    EXPECT_EQ(status->row(PlayerStatus::Attack)->string(), "Attack:500");
    EXPECT_EQ(status->row(PlayerStatus::Crit)->string(), "Critical:12.34%");
    status->setStatus(PlayerStatus::Attack, 100, 120, 0);
    EXPECT_EQ(status->row(PlayerStatus::Attack)->string(), "Attack:500+20");
    // With one number the row compares it with the record's own value: 1000 against 1200 gives
    // "-200", and the equal value below clears the change again.
    status->setStatus(PlayerStatus::Hp, 1000);
    EXPECT_EQ(status->row(PlayerStatus::Hp)->string(), "HP:1200-200");
    status->setStatus(PlayerStatus::Hp, 1200);
    EXPECT_EQ(status->row(PlayerStatus::Hp)->string(), "HP:1200");
    status->setStatus(9, 1, 2, 3);
    status->setStatus(PlayerStatus::Crit, 0, 4, 10000);
    EXPECT_EQ(status->row(PlayerStatus::Crit)->string(), "Critical:50.00%");
}

TEST_F(PlayerWidgetsTest, LevelBadgeClampsTheRankAndShowsTheLevel) {
    struct Case {
        // Ranks are clamped to the badges 0 to 3, so 7 shows badge 3 and -2 shows badge 0.
        int rank, badge;
    } cases[] = {{7, 3}, {-2, 0}, {1, 1}};
    for (const Case& c : cases) {
        auto level = PlayerLevel::node();
        level->setLevel(35, c.rank);
        EXPECT_EQ(level->rank(), c.badge) << c.rank;
        EXPECT_EQ(level->background()->contentSize(), eng::Size(56, 56));
        EXPECT_TRUE(level->digits()->tens()->isVisible());
    }
}

TEST_F(PlayerWidgetsTest, InformationRowsAndTheExperienceBar) {
    auto& record = role();
    record.playerName = "Aleksanteri the Brave";
    record.communityName = "";
    auto info = PlayerInfo::node();
    info->ResetData();
    // The name is cut after 12 characters, the space included, before the dots are added.
    EXPECT_EQ(info->nameLabel()->string(), "Aleksanteri ...");
    EXPECT_EQ(info->idLabel()->string(), "12345");
    EXPECT_EQ(info->communityLabel()->string(), "None");
    EXPECT_EQ(info->exp()->label()->string(), "300/600");
    EXPECT_FLOAT_EQ(info->exp()->bar()->percentage(), 50);
    info->setPlayerExp(10, 0);
    EXPECT_FLOAT_EQ(info->exp()->bar()->percentage(), 0);
    EXPECT_EQ(info->level()->rank(), 0);

    auto id = PlayerID::node();
    // Measured before an id is set. The size must not follow the digits, so that whatever stands
    // beside it keeps its place for short and long ids alike.
    const eng::Size measured = id->contentSize();
    id->setID(7);
    EXPECT_EQ(id->label()->string(), "7");
    EXPECT_EQ(id->contentSize(), measured) << "measured with eight digits once";
}

TEST_F(PlayerWidgetsTest, AttributeRowCountsToItsTarget) {
    auto scene = stage();
    auto* part = new PropertyPart("Attack", 0, true, false);
    scene->addChild(part);
    part->setPropertyPartPosition(Vec2(10, 10), 0);
    EXPECT_EQ(part->valueLabel()->position().x, 10 + part->captionLabel()->contentSize().width + 5);
    EXPECT_EQ(part->getPropertyPartSize(), eng::Size(320, 40));
    part->updateDataLabel(100);
    std::vector<std::string> shown;
    // The cap of 40 frames ends the loop if the count never arrives. The steps from 0 to 100
    // number eleven, so there is room to spare. Frames that still show 0 are skipped, which makes
    // "50" the first text recorded.
    for (int i = 0; i < 40 && part->shownValue() != 100; ++i) {
        frames(1);
        if (part->shownValue() != 0) shown.push_back(part->valueLabel()->string());
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "50");
    EXPECT_EQ(part->valueLabel()->string(), "100");

    auto* percent = new PropertyPart("Critical", 1234, false, true);
    EXPECT_EQ(percent->valueLabel()->string(), "12.34%");
    EXPECT_EQ(percent->captionLabel()->string(), "Critical:");
}

TEST_F(PlayerWidgetsTest, Screenshots) {
    for (const char* lang : {"en", "zh-Hans"}) {
        // Set before role and the widgets, because captions are looked up when a widget is made
        // and would otherwise stay in the previous language.
        language(lang);
        auto& record = role();
        record.value28 = "[VIP]Island Hero";
        record.communityName = "Sea Turtles";
        record.rebirthRank = 2;
        auto scene = stage();
        auto money = PlayerMoney::node();
        money->setPosition(Vec2(40, 580));
        scene->addChild(money);
        auto info = PlayerInfo::node();
        info->ResetData();
        info->setPosition(Vec2(40, 300));
        scene->addChild(info);
        auto status = PlayerStatus::node();
        status->ResetData();
        status->setStatus(PlayerStatus::Attack, 100, 130, 0);
        status->setPosition(Vec2(400, 300));
        scene->addChild(status);
        auto* part = new PropertyPart(lookupClientText("E_FRIENDINFO_HP"), 1200, true, false);
        part->setPropertyPartPosition(Vec2(400, 100), 0);
        scene->addChild(part);
        frames(10);
        std::printf("player widgets (%s): %s\n", lang,
                    shot(std::string("widgets-") + lang).c_str());
        // Drops the running scene before the next language builds its own.
        director.reset();
    }
}

} // namespace
