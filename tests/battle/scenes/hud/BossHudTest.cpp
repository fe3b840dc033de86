// The boss-map display: its rules (turn lengths, the forced pass, the rage trigger's area, the
// mission line's layout by language) and, on a built boss battle, its icons, the monster icon
// following the monsters that act, the count-down and the road after the battle.
#include "battle/scenes/BossScreensFixture.h"

#include "battle/bosses/WBossGuai.h"
#include "battle/scenes/hud/ProgressTimerRGBA.h"
#include "battle/scenes/hud/WBossHud.h"
#include "battle/scenes/hud/WBossHudBottomBar.h"
#include "battle/scenes/hud/WHudTime.h"
#include "battle/scenes/hud/WPlayerIcon.h"
#include "battle/scenes/hud/WRound.h"
#include "battle/scenes/result/BossSettlementScene.h"
#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

using battletest::BossScreensTest;
using battletest::Monster;
using battletest::Seat;

namespace {

/// A bare player for the rules.
class PlainHero : public WBossHero {
public:
    static eng::Ptr<PlainHero> make() {
        auto h = eng::Ptr<PlainHero>::adopt(new PlainHero());
        h->charaType = WChara::Player;
        return h;
    }
};

/// A monster whose shield state the test sets.
class ShieldMonster : public WBossGuai {
public:
    // bossKind and the shield are the two things that decide a monster's turn length, so the test
    // fixes both here, along with charaType.
    static eng::Ptr<ShieldMonster> make(int bossKind, bool shielded) {
        auto m = eng::Ptr<ShieldMonster>::adopt(new ShieldMonster());
        m->charaType = WChara::Monster;
        m->bossKind = bossKind;
        m->shielded = shielded;
        return m;
    }
    bool isInShieldState() const override { return shielded; }
    bool shielded = false;
};

// A hero gets 20 seconds and a plain monster 3, and no actor at all counts as a monster. The
// longer monster turn of 8 seconds needs bossKind 9 and a raised shield together: kind 9 without a
// shield and kind 4 with one both stay at 3.
TEST(BossHudRules, TheTurnLastsByWhoActs) {
    auto hero = PlainHero::make();
    struct Case {
        const WChara* current;
        float seconds;
    };
    // These pointers keep the monsters alive for the whole test, since Case holds only bare ones.
    const eng::Ptr<ShieldMonster> plain = ShieldMonster::make(-1, false);
    const eng::Ptr<ShieldMonster> sixth = ShieldMonster::make(9, false);
    const eng::Ptr<ShieldMonster> shielded = ShieldMonster::make(9, true);
    const eng::Ptr<ShieldMonster> otherShielded = ShieldMonster::make(4, true);
    for (const Case& c :
         {Case{nullptr, 3}, Case{plain.get(), 3}, Case{sixth.get(), 3}, Case{shielded.get(), 8},
          Case{otherShielded.get(), 3}, Case{hero.get(), 20}})
        EXPECT_FLOAT_EQ(WBossHud::turnSecondsFor(c.current), c.seconds);
}

// A pass needs an owner for the turn (flag not -1), less than 18 seconds left and an actor who
// cannot play. A frozen actor counts in both battle types tried, while a dead or absent one counts
// in type 1 but not in type 2.
TEST(BossHudRules, ATurnItsCharacterCannotPlayPassesBelowEighteenSeconds) {
    auto frozen = PlainHero::make();
    frozen->isFrozen = true;
    auto dead = PlainHero::make();
    dead->isDead = true;
    auto fit = PlainHero::make();
    struct Case {
        int flag;
        float left;
        const WChara* current;
        int battleType;
        bool passes;
    };
    // The first two rows pin the strict limit: 17.9 passes, 18.0 does not. The NaN row expects no
    // pass, because a comparison such as left < 18 is false for NaN; the same rule written as
    // !(left >= 18) would pass there and fail the test.
    for (const Case& c : {
             Case{0, 17.9f, frozen.get(), 1, true},
             Case{0, 18.0f, frozen.get(), 1, false}, // not below 18 yet
             Case{-1, 5, frozen.get(), 1, false},    // nobody owns the turn
             Case{0, 5, frozen.get(), 2, true},      // frozen passes in badge battles too
             Case{0, 5, dead.get(), 1, true},
             Case{0, 5, dead.get(), 2, false}, // the dead keep their turn there
             Case{0, 5, nullptr, 1, true},
             Case{0, 5, nullptr, 2, false},
             Case{0, 5, fit.get(), 1, false},
             Case{0, std::nanf(""), frozen.get(), 1, false},
         })
        EXPECT_EQ(WBossHud::forcesPass(c.flag, c.left, c.current, c.battleType), c.passes)
            << c.flag << " " << c.left << " " << c.battleType;
}

TEST(BossHudRules, TheRageTriggerTakesTheWholeFrameArea) {
    // w x h = 100 x 64: the boss trigger reaches sqrt(6400) = 80, four times the area of the
    // player-versus-player trigger.
    EXPECT_TRUE(WBossHud::hitsGauge(0, 80, 100, 64));
    // 48 * 48 + 64 * 64 = 6400, so this point lies exactly on the edge at 80, and the edge still
    // counts as a hit.
    EXPECT_TRUE(WBossHud::hitsGauge(48, 64, 100, 64));
    EXPECT_FALSE(WBossHud::hitsGauge(0, 80.5f, 100, 64));
    // Both offsets are below 80, but sqrt(3600 + 3600) is about 84.9: the area is a circle, not a
    // square.
    EXPECT_FALSE(WBossHud::hitsGauge(60, 60, 100, 64));
}

TEST(BossHudRules, TheMissionLineIsLaidOutByLanguage) {
    using Pieces = std::vector<WBossHud::MissionPiece>;
    const Pieces en = WBossHud::missionLayout("en", "kill.png", 12, false);
    ASSERT_EQ(en.size(), 4u);
    EXPECT_EQ(en[0].picture, "gameResources/battle/bossmaptarget/target.png");
    EXPECT_EQ(en[0].at, eng::Vec2(100, 10));
    EXPECT_TRUE(en[1].picture.empty()) << "the round number";
    EXPECT_EQ(en[1].at, eng::Vec2(570, -60));
    EXPECT_EQ(en[3].picture, "gameResources/battle/bossmaptarget/kill.png");
    EXPECT_EQ(en[3].at, eng::Vec2(250, 0));

    // At 100 the number and the round picture drop out, leaving two of the four pieces. The name
    // moves from index 3 to 1 and from x 250 to 180, so no fixed index finds it in both layouts.
    const Pieces noLimit = WBossHud::missionLayout("en", "kill.png", 100, false);
    ASSERT_EQ(noLimit.size(), 2u) << "no number or round picture beyond 99";
    EXPECT_EQ(noLimit[1].at, eng::Vec2(180, 0));

    for (const char* language : {"ja", "pt"}) {
        const Pieces p = WBossHud::missionLayout(language, "kill.png", 5, false);
        EXPECT_FLOAT_EQ(p.back().scale, 0.5f) << language << ": the name is always at half size";
    }
    const Pieces pt = WBossHud::missionLayout("pt", "kill.png", 5, false);
    EXPECT_FLOAT_EQ(pt[0].scale, 0.6f);
    EXPECT_EQ(pt[1].anchor, eng::Vec2(0, 1));
    EXPECT_EQ(pt.back().at, eng::Vec2(150, -42));
    // Only the last argument differs from the call above; it moves the name 35 points left and 3
    // down, from (150, -42) to (115, -45).
    EXPECT_EQ(WBossHud::missionLayout("pt", "kill.png", 5, true).back().at, eng::Vec2(115, -45));
    const Pieces ko = WBossHud::missionLayout("ko", "kill.png", 5, false);
    EXPECT_EQ(ko[1].at, eng::Vec2(150, -20));
    EXPECT_EQ(ko[3].at, eng::Vec2(320, 0));
    // The number is anchored at its left edge as in "pt", but by its middle (y 0.5) and not its
    // top (y 1), so the y offsets of the two languages do not compare directly.
    const Pieces zh = WBossHud::missionLayout("zh", "kill.png", 5, false);
    EXPECT_EQ(zh[1].anchor, eng::Vec2(0, 0.5f));
    EXPECT_EQ(zh[1].at, eng::Vec2(125, -22));
}

class BossHudTest : public BossScreensTest {
protected:
    eng::Ptr<WBossHud> hud;

    // WBossHud::node() takes no arguments, so the fighters and the mission text must be in the
    // battle record before it runs. A test calls this first, as hud is null until then.
    void build(const std::vector<Monster>& monsters, const std::string& mission = "-1") {
        buildBossFighters(bossPairing({{kOwnId, 0, "Ada"}, {102, 0, "Bo"}}, monsters));
        record().bossMapText = mission;
        eng::Ptr<eng::Scene> scene = stage();
        hud = WBossHud::node();
        scene->addChild(hud);
        frames(1);
    }
    // Finds a monster by its battleId, not its place in the list, and gives null when none has
    // that id. The record keeps ownership, so the pointer is good only while the monster lives
    // there.
    WChara* monster(int id) {
        for (const auto& m : record().guais)
            if (m->battleId == id) return m.get();
        return nullptr;
    }
};

TEST_F(BossHudTest, PlayersOnTheLeftAndTheBossAsTheMonsterIcon) {
    build({{7, "monster1", "Imp"}, {8, "boss", "Ogre"}}, "target_boss.png");
    ASSERT_EQ(hud->leftIcons().size(), 2u);
    ASSERT_EQ(hud->rightIcons().size(), 1u);
    ASSERT_NE(hud->monsterIcon(), nullptr);
    EXPECT_EQ(hud->monsterIcon()->fighter(), monster(8))
        << "the boss comes before the first monster";
    EXPECT_EQ(hud->leftIcons()[1]->item()->position(), eng::Vec2(280, 600));
    EXPECT_EQ(hud->monsterIcon()->item()->position(), eng::Vec2(600, 600));
    EXPECT_NE(hud->settingItem(), nullptr) << "always there";
    EXPECT_FALSE(hud->bottomBar()->redBlood());
    EXPECT_TRUE(hud->bottomBar()->isClosed());
    EXPECT_FALSE(hud->passItem()->isEnabled());
    hud->setHudEnable();
    EXPECT_TRUE(hud->passItem()->isEnabled());
    // The own turn opens the bottom bar, which was closed until here; the half second gives it
    // time before isBarOpen is read.
    hud->setIsYourTurn(true);
    seconds(0.5f);
    shot("boss_hud");
    EXPECT_TRUE(hud->isBarOpen());
    hud->disableAllBtn();
    EXPECT_FALSE(hud->settingItem()->isEnabled());
    EXPECT_FALSE(hud->isBarOpen());
}

// setGuaiIcon ties the one icon to a monster, updateIconBlood brings that monster's hit points to
// the bar, and setplayerDie lets the monster go.
TEST_F(BossHudTest, AKilledMonsterFreezesItsIconUntilAnotherActs) {
    build({{7, "monster1", "Imp"}, {9, "monster1", "Imp"}});
    WBossPlayerIcon* icon = hud->monsterIcon();
    ASSERT_NE(icon, nullptr);
    WChara* first = monster(7);
    WChara* second = monster(9);
    ASSERT_TRUE(first && second);
    hud->setGuaiIcon(first);
    first->hp = first->maxHp / 2;
    hud->updateIconBlood();
    EXPECT_FLOAT_EQ(icon->bloodBar()->percentage(), 50);

    hud->setplayerDie(1, 7);
    EXPECT_TRUE(icon->deadMark()->isVisible());
    EXPECT_EQ(icon->fighter(), nullptr) << "a dead monster is forgotten";
    // Were the icon still tied to this monster, the next update would take the bar from 50 to 0.
    first->hp = 0;
    hud->updateIconBlood();
    EXPECT_FLOAT_EQ(icon->bloodBar()->percentage(), 50) << "its bar stays where it was";

    second->hp = second->maxHp / 4;
    hud->setGuaiIcon(second);
    EXPECT_EQ(icon->fighter(), second);
    EXPECT_FALSE(icon->deadMark()->isVisible());
    EXPECT_FLOAT_EQ(icon->bloodBar()->percentage(), 25);

    // Handing over a monster that is already dead differs from a death while it is shown: the bar
    // drops to 0, although hp is still a quarter of the maximum.
    second->isDead = true;
    hud->setGuaiIcon(second);
    EXPECT_EQ(icon->fighter(), nullptr);
    EXPECT_FLOAT_EQ(icon->bloodBar()->percentage(), 0);
    hud->setGuaiIcon(nullptr); // nothing happens

    // A monster that left the field shows the lost mark, not the dead one, and is forgotten.
    second->isDead = false;
    second->isLeft = true;
    hud->setGuaiIcon(second);
    EXPECT_TRUE(icon->lostMark()->isVisible());
    EXPECT_FALSE(icon->deadMark()->isVisible());
    EXPECT_EQ(icon->fighter(), nullptr);
    EXPECT_FLOAT_EQ(icon->bloodBar()->percentage(), 0);
}

TEST_F(BossHudTest, AHeroFadesWhatItsOverlapSquareMeets) {
    build({{7, "monster1", "Imp"}});
    // All heroes go far off the screen first, so that only the one moved below can cover the
    // button.
    for (const auto& hero : record().bossHeroes)
        hero->setPosition(-2000, -2000);
    WBossHero* hero = record().bossHeroes.front().get();
    eng::MenuItem* pass = hud->passItem();
    const eng::Size size = pass->contentSize();
    const float left = pass->position().x - size.width * pass->anchorPoint().x;
    // The anchor term leads from the position to the button's middle: with anchor y 0 it adds half
    // the height, with 0.5 nothing.
    const float middle = pass->position().y + size.height * (0.5f - pass->anchorPoint().y);
    // The square is 0.4 of the fighter's width, over the content scale times the fighters' 0.7,
    // centred 30 points above its position.
    const float side =
        hero->contentSize().width * 0.4f / (eng::Director::instance().contentScaleFactor() * 0.7f);
    struct Case {
        float gap; // from the square's right edge to the button's left edge
        uint8_t opacity;
    } cases[] = {{2, 255}, {-2, WBossHud::kCovered}};
    for (const Case& c : cases) {
        // Half a side plus the gap puts the square's right edge that far before the button: 2
        // leaves it clear, -2 laps it 2 points over. Taking 30 off y undoes the square's upward
        // offset and keeps it level with the button's middle.
        hero->setPosition(left - side / 2 - c.gap, middle - 30);
        hud->setAllIntersectHudOpacity();
        EXPECT_EQ(pass->opacity(), c.opacity) << c.gap;
    }
    // The hero still overlaps the button here, so the full opacity comes from the reset alone.
    hud->resetAllHudOpacity();
    EXPECT_EQ(pass->opacity(), 255);
}

TEST_F(BossHudTest, WithNoOneActingTheShortTurnPassesAtOnce) {
    build({{7, "monster1", "Imp"}});
    record().curActorFlag = 0;
    // This call writes the turn length into the record. Its 3 seconds are already below the 18 of
    // forcesPass and the flag is 0, so the next frame passes the turn.
    hud->setTimerIsVisible(true);
    EXPECT_FLOAT_EQ(record().turnTime, 3) << "none counts as a monster";
    frames(1);
    EXPECT_FALSE(hud->timer()->isVisible()) << "nobody to play it: passed";
    // With -1 the timer has to run out by itself: at 60 frames a second, the 30 + 160 frames below
    // make about 3.17 seconds, just over the turn's 3.
    record().curActorFlag = -1;
    hud->setTimerIsVisible(true);
    frames(30);
    EXPECT_TRUE(hud->timer()->isVisible());
    EXPECT_EQ(hud->timer()->getTime(), 3) << "no owner, no forced pass: it counts";
    frames(160);
    EXPECT_FALSE(hud->timer()->isVisible()) << "and passes when the time is out";
}

TEST_F(BossHudTest, TheBattleEndsInTheResultTheWorldBossResultOrItsHall) {
    build({{7, "monster1", "Imp"}});
    hud->onEndBattle();
    frames(2);
    EXPECT_TRUE(opened.empty()) << "a boss map ends in its own result scene";

    // The first call opened nothing, so the single entry expected below must come from this mode.
    record().battleMode = WBattleGlobal::kModeWorldBoss;
    hud->onEndBattle();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], (std::pair<std::string, int>("worldBossHall", 171)))
        << "no win recorded by the layer";
}

// missionLayout puts names under gameResources/battle/bossmaptarget/, from where this one would
// climb to gameResources/secret.png. The whole mission line is dropped, not just the name.
TEST_F(BossHudTest, AMissionNameThatLeavesItsFolderIsNotDrawn) {
    build({}, "../../secret.png");
    EXPECT_EQ(hud->missionLine(), nullptr);
    EXPECT_EQ(hud->monsterIcon(), nullptr) << "no monsters, no monster icon";
}

} // namespace

TEST_F(BossHudTest, ARoundThatBeginsWithTheOwnTurnIsAnnouncedAfterIt) {
    build({{8, "boss", "Ogre"}});
    hud->setIsYourTurn(true);
    // Asked for while the own turn's banner is due, the round banner has to wait until that one
    // has gone.
    hud->setIsRoundSliding(true);
    seconds(0.5f);
    EXPECT_TRUE(hud->yourTurnBanner()->isVisible());
    EXPECT_FALSE(hud->roundBanner()->isVisible()) << "never both banners at once";
    ASSERT_TRUE(framesUntil([&] { return hud->roundBanner()->isVisible(); }, 300));
    EXPECT_FALSE(hud->yourTurnBanner()->isVisible());
    // A round banner already in goes on when the own turn comes.
    ASSERT_TRUE(framesUntil([&] { return !hud->roundBanner()->isVisible(); }, 300));
    hud->setIsRoundSliding(true);
    // Two frames start the round banner before the own turn arrives, the reverse of the order
    // above; it must then still run to its end.
    frames(2);
    hud->setIsYourTurn(true);
    ASSERT_TRUE(framesUntil([&] { return !hud->roundBanner()->isVisible(); }, 300));
}
