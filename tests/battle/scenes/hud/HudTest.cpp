// The battle HUD over a battle layer: the turn countdown and its forced pass, the bar's slots
// and their enabling rules, the rage gauge and its trigger, the fighter icons, the fly button,
// the banners and the translucency over fighters.
#include "HudFixture.h"

#include "battle/scenes/hud/HudPieces.h"
#include "battle/scenes/hud/ProgressTimerRGBA.h"
#include "battle/scenes/hud/WBadge.h"
#include "battle/scenes/hud/WHudBottomBar.h"
#include "battle/scenes/hud/WHudTime.h"
#include "battle/scenes/hud/WPlayerIcon.h"
#include "battle/scenes/loading/WBItemIcon.h"
#include "battle/sim/WChara.h"
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/fighters/WPet.h"
#include "battle/sim/fighters/WShopCharacter.h"
#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/ProgressTimer.h"
#include "engine/Texture.h"
#include "ui/WDialog.h"

#include <gtest/gtest.h>

namespace {

using hudtest::HudTest;

// Turn timer ------------------------------------------------------------------------------------

TEST_F(HudTest, TimerShowsWholeSecondsAndKeepsOutOfRangeValues) {
    eng::Ptr<WHudTime> timer = WHudTime::node();
    timer->setTime(7);
    EXPECT_EQ(timer->tensDigit()->currentId(), 0);
    // A digit is identified by the left edge of its frame in the sheet: digit d starts at d *
    // kDigitWidth, so the 7 lies seven widths in and the leading zero at 0.
    auto frameOf = [](WCharacter* digit) { return digit->displayFrame()->rect().origin.x; };
    const float units7 = frameOf(timer->unitsDigit()), tens0 = frameOf(timer->tensDigit());
    EXPECT_EQ(units7, 7 * WHudTime::kDigitWidth);
    EXPECT_EQ(tens0, 0);
    // Neither 100 nor -1 fits two digits. The value itself is stored and returned, but both
    // sprites keep the frames of the last drawable time, here 07.
    for (int outside : {100, -1}) {
        timer->setTime(outside);
        EXPECT_EQ(timer->getTime(), outside);
        EXPECT_EQ(frameOf(timer->unitsDigit()), units7) << outside;
        EXPECT_EQ(frameOf(timer->tensDigit()), tens0) << outside;
    }
    // A fade lasts through one change of digits only: the 4 is still drawn at 50, and the setTime
    // after it puts both digits back to 255.
    timer->setOpacity(50);
    timer->setTime(4);
    EXPECT_EQ(timer->unitsDigit()->opacity(), 50);
    timer->setTime(3);
    EXPECT_EQ(timer->unitsDigit()->opacity(), 255);
    EXPECT_EQ(timer->tensDigit()->opacity(), 255);
}

// Both timers are fed the same times and must pick the same frames. 7 has a leading zero, 42 two
// different digits, 90 a trailing zero. Only the rectangles are compared, not the textures, so the
// two timers may draw from different sheets.
TEST_F(HudTest, BossTimerShowsTheSameDigitsAndKeepsItsFading) {
    eng::Ptr<WBossHudTime> timer = WBossHudTime::node();
    eng::Ptr<WHudTime> plain = WHudTime::node();
    for (int t : {7, 42, 90}) {
        timer->setTime(t);
        plain->setTime(t);
        EXPECT_EQ(timer->unitsDigit()->displayFrame()->rect(),
                  plain->unitsDigit()->displayFrame()->rect())
            << t;
        EXPECT_EQ(timer->tensDigit()->displayFrame()->rect(),
                  plain->tensDigit()->displayFrame()->rect())
            << t;
    }
    timer->setOpacity(50);
    timer->setTime(3);
    EXPECT_EQ(timer->unitsDigit()->opacity(), 50);
}

// A positive remainder shows its whole seconds plus one: 4.5 gives 5, and exactly 20.0 gives 21
// where a plain ceiling would give 20. Because 0.01 still shows 1, a displayed 0 means that the
// time is really used up; negative remainders stay at 0.
TEST_F(HudTest, ShownSecondsRoundUpAndStopAtZero) {
    const std::pair<float, int> cases[] = {{20.0f, 21}, {19.99f, 20}, {4.5f, 5},
                                           {0.01f, 1},  {0.0f, 0},    {-1.0f, 0}};
    for (auto [left, shown] : cases)
        EXPECT_EQ(WHud::shownFor(left), shown) << left;
}

TEST_F(HudTest, CountdownPassesTheTurnWhenTimeRunsOut) {
    fighters({{11, 0}, {22, 1}});
    battle();
    rec.curActorId = 11;
    // Making the timer visible is also what refills the clock. The remaining time lives in the
    // battle record, not in the timer widget, which shows only the rounded number.
    hud->setTimerIsVisible(true);
    EXPECT_FLOAT_EQ(rec.turnTime, WHud::kTurnSeconds);
    // One frame takes the clock just below 20 s, so the display reads 20 and not 21. After 15 more
    // seconds about 4.98 s are left, which shows as 5.
    frames(1);
    EXPECT_EQ(hud->timer()->getTime(), 20);
    frames(60 * 15); // 15 s later
    EXPECT_EQ(hud->timer()->getTime(), 5);
    EXPECT_TRUE(queued().empty());
    // The remaining five seconds plus two frames, so that the summed float steps surely cross
    // zero. Running out hides the timer, queues a single RoundPass and disables the bar.
    frames(60 * 5 + 2);
    EXPECT_FALSE(hud->timer()->isVisible());
    EXPECT_EQ(queued(), std::vector<int>{GameFrontLayer::RoundPass});
    EXPECT_LE(rec.turnTime, 0);
    EXPECT_EQ(hud->barState(), WHud::kBarDisabled);
    frames(60); // the hidden timer counts no further
    EXPECT_EQ(queued().size(), 1u);
}

TEST_F(HudTest, ATurnTheHeroCannotPlayPassesAtItsFirstFrame) {
    struct Case {
        const char* what;
        int battleType;
        void (*set)(WHero&);
        bool passes;
    };
    // Being unable to move is not enough to lose the turn: the rooted hero keeps it because firing
    // is still possible. Death depends on the battle type, passing the turn in type 1 but not in
    // type 2.
    const Case cases[] = {
        {"frozen", 1, [](WHero& h) { h.isFrozen = true; }, true},
        {"rooted by a tree: it may still fire", 1, [](WHero& h) { h.treeFlag = 1; }, false},
        {"dizzy", 1, [](WHero& h) { h.dizzyFlag = 1; }, true},
        {"dead", 1, [](WHero& h) { h.isDead = true; }, true},
        {"dead in a badge battle", 2, [](WHero& h) { h.isDead = true; }, false},
        {"fit", 1, [](WHero&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an empty queue and a new battle. The fixture set up by the framework is
        // torn down first, so the calls stay paired and the last pass leaves one set-up fixture
        // for the framework's own TearDown.
        TearDown();
        SetUp();
        rec.battleType = c.battleType;
        fighters({{11, 0}, {22, 1}});
        battle();
        // The turn belongs to hero 22, and the condition is put on that same hero: the check looks
        // at whoever is acting, not at the player's own fighter.
        rec.curActorId = 22;
        c.set(*rec.heroes[1]);
        hud->setTimerIsVisible(true);
        // A single frame is far less than the turn's time, so a pass found in the queue can come
        // only from the hero's condition and not from the countdown.
        frames(1);
        EXPECT_EQ(!queued().empty(), c.passes);
    }
}

// Bottom bar ------------------------------------------------------------------------------------

TEST_F(HudTest, SlotEnablingFollowsEnergySealAndGravity) {
    // The enabling rules are static functions of the item, the energy and two flags, so they can
    // be checked without building a battle or a bar.
    WBItemSkill skill;
    skill.kind = 1;
    skill.energyCost = 40;
    EXPECT_TRUE(WHudBottomBar::skillUsable(skill, 40, false)); // the cost exactly
    EXPECT_FALSE(WHudBottomBar::skillUsable(skill, 39, false));
    EXPECT_FALSE(WHudBottomBar::skillUsable(skill, 100, true)); // sealed
    // Gravity, the last argument, blocks a prop only when its kind is 1 and its subtype is
    // kFlightSubtype. The copies below change one of the two at a time and become usable again.
    // Energy is 100 against a cost of 40 throughout, so it cannot be the cause.
    WBItemSkill flight = skill;
    flight.subtype = WHudBottomBar::kFlightSubtype;
    EXPECT_FALSE(WHudBottomBar::propUsable(flight, 100, false, true));
    EXPECT_TRUE(WHudBottomBar::propUsable(flight, 100, false, false));
    WBItemSkill plainProp = flight;
    plainProp.kind = 0; // a kind 0 prop of that subtype does not need flight
    EXPECT_TRUE(WHudBottomBar::propUsable(plainProp, 100, false, true));
    WBItemSkill other = skill;
    other.subtype = 3;
    EXPECT_TRUE(WHudBottomBar::propUsable(other, 100, false, true));
}

TEST_F(HudTest, BarCopiesTheLoadoutAndRefreshesFromTheHero) {
    fighters({{11, 0}, {22, 1}});
    // The arguments are id, kind, subtype and energy cost: 101 is a skill costing 40, while 201
    // costs nothing but needs flight.
    item(101, 1, 0, 40);
    item(201, 1, WHudBottomBar::kFlightSubtype, 0);
    own()->itemSlots[0] = {}; // skill 0
    own()->itemSlots[0].state = WBItem::kUsable;
    own()->itemSlots[0].itemId = 101;
    // Skills and props share one array: skill n is slot n and prop n is slot 4 + n, so slots 5 and
    // 6 below are props 1 and 2.
    own()->itemSlots[4].state = WBItem::kUsable; // prop 0
    own()->itemSlots[4].itemId = 201;
    own()->itemSlots[5].state = WBItem::kLocked;
    own()->itemSlots[6].state = 0;
    battle();
    WHudBottomBar* bar = hud->bottomBar();
    // Each slot state has its own look: a usable slot gets the item's picture, a locked one the
    // lock, and a slot of state 0 neither. Code that touches a slot's images has to expect null
    // pointers.
    ASSERT_NE(bar->skill(0).getNormalImg(), nullptr);
    EXPECT_TRUE(bar->skill(0).shown);
    EXPECT_NE(bar->prop(1).getLockImg(), nullptr);
    EXPECT_EQ(bar->prop(2).getNormalImg(), nullptr);
    EXPECT_EQ(bar->prop(2).getLockImg(), nullptr);

    hud->resetHud();
    // 39 is one short of the skill's 40. The prop costs nothing, so gravity alone is what turns it
    // off. 250 of 1000 health makes the bar's 25 percent.
    own()->energy = 39;
    own()->isGravity = 1;
    own()->hp = 250;
    hud->updateHud();
    EXPECT_FALSE(bar->skill(0).enabled);
    EXPECT_FALSE(bar->prop(0).enabled);
    // A slot holds both pictures at once, and disabling it swaps which one is visible; the normal
    // image is hidden, not removed.
    EXPECT_TRUE(bar->skill(0).getDisableImg()->isVisible());
    EXPECT_FALSE(bar->skill(0).getNormalImg()->isVisible());
    EXPECT_FLOAT_EQ(bar->hpBar()->percentage(), 25);
    EXPECT_EQ(bar->hpLabel()->string(), "250/1000");
    EXPECT_EQ(bar->energyLabel()->string(), "39/100");
    // Without maximums (a short pairing) the bars are empty, not left as they were.
    own()->maxHp = 0;
    own()->maxEnergy = 0;
    own()->maxAngryValue = 0;
    // Rage of 30 over a maximum of 0 would divide by zero; the gauge has to answer 0 percent
    // instead.
    own()->angryValue = 30;
    hud->updateHud();
    EXPECT_FLOAT_EQ(bar->hpBar()->percentage(), 0);
    EXPECT_FLOAT_EQ(bar->energyBar()->percentage(), 0);
    EXPECT_FLOAT_EQ(hud->angerFill()->percentage(), 0);
    own()->maxHp = 1000;
    own()->maxEnergy = 100;
    own()->maxAngryValue = 100;
    own()->angryValue = 0;
    EXPECT_FALSE(hud->flyItem()->isEnabled());

    // Energy equal to the cost is enough. One refresh turns both slots on again, so a disabled
    // slot keeps no memory of the earlier refusal.
    own()->energy = 40;
    own()->isGravity = 0;
    hud->updateHud();
    EXPECT_TRUE(bar->skill(0).enabled);
    EXPECT_TRUE(bar->prop(0).enabled);
}

TEST_F(HudTest, AHealInTheSpentRowRaisesTheFloodHintOnceWhenHurt) {
    // The guided battle's loadout carries the heal (id 10) in the second row, the one the bar
    // shows as props; the hint names it when the hero is hurt.
    WKVT_GLOBAL.teachRunning = true;
    fighters({{11, 0}, {22, 1}});
    // Slot 5 is prop 1, so the heal reaches the bar as a prop although its kind is 1, the kind
    // used for skills elsewhere in these tests.
    item(10, 1, 4, 0);
    own()->itemSlots[5].state = WBItem::kUsable;
    own()->itemSlots[5].itemId = 10;
    battle();
    WHudBottomBar* bar = hud->bottomBar();
    EXPECT_EQ(bar->prop(1).itemId, 10);
    hud->resetHud();
    hud->updateHud();
    EXPECT_EQ(bar->floodHint(), nullptr) << "full health";
    // At 1000 of 1000 health no hint exists, and at 799, just under four fifths, the next
    // updateHud creates it as a child of the bar. The hint pointer is null until then.
    own()->hp = 799;
    hud->updateHud();
    ASSERT_NE(bar->floodHint(), nullptr);
    EXPECT_EQ(bar->floodHint()->parent(), bar);
    // teachRunning lives in the global state and not in the battle record, so the test puts it
    // back itself.
    WKVT_GLOBAL.teachRunning = false;
}

TEST_F(HudTest, PressesOnTheOpenBarUseSlotsAndExplainLocks) {
    fighters({{11, 0}, {22, 1}});
    item(101, 1, 0, 10);
    item(201, 0, 0, 0);
    own()->itemSlots[0].state = WBItem::kUsable;
    own()->itemSlots[0].itemId = 101;
    own()->itemSlots[4].state = WBItem::kUsable;
    own()->itemSlots[4].itemId = 201;
    own()->itemSlots[5].state = WBItem::kLocked;
    battle();
    rec.curActorId = 11;
    // This call starts the bar's slide up from below the window, which is why the first press
    // further down meets a moving bar.
    hud->setHudEnable(); // the layer's start of the own turn
    hud->resetHud();
    // With the bar fully open, the presses below use y 99 for the skill row and y 33 for the prop
    // row; the first column is at x 333 and the second at 405, 72 px further.
    WHudBottomBar* bar = hud->bottomBar();
    // A press during the slide is dropped.
    eng::Ptr<eng::Touch> skill = touchAt(333, 99);
    EXPECT_TRUE(bar->isSliding());
    EXPECT_FALSE(bar->ProcessTouch(skill));
    // Thirty frames are half a second, well over the 0.2 s of a full slide. The slots lie at the
    // pressed points only once the bar stands at y 0.
    for (int i = 0; i < 30; ++i)
        director.mainLoop();
    ASSERT_FALSE(bar->isSliding());
    EXPECT_FLOAT_EQ(bar->position().y, 0);

    // The same touch that the moving bar refused is now accepted. The queued event carries the
    // item's id, not the index of the slot.
    EXPECT_TRUE(hud->ProcessTouch(skill));
    ASSERT_EQ(queued(), std::vector<int>{GameFrontLayer::UseSkillItem});
    EXPECT_EQ(layer->m_eventQueue.back()->dataAs<GameFrontLayer::SkillUsePayload>()->itemId, 101);
    EXPECT_TRUE(bar->skill(0).shown); // a skill stays for later turns
    EXPECT_TRUE(hud->ProcessTouch(touchAt(333, 33)));
    EXPECT_FALSE(bar->prop(0).shown); // a prop is spent
    EXPECT_EQ(queued().size(), 2u);

    // A locked slot consumes the press, so that it does not fall through to the battlefield, but
    // it only raises a notice: the queue stays at two events.
    const size_t before = notices();
    EXPECT_TRUE(hud->ProcessTouch(touchAt(405, 33)));
    EXPECT_EQ(notices(), before + 1);
    EXPECT_EQ(queued().size(), 2u);
    // Above the bar the battlefield gets the press.
    EXPECT_FALSE(hud->ProcessTouch(touchAt(480, 300)));
}

TEST_F(HudTest, BarSlidesTakeTimeInProportionToTheWay) {
    fighters({{11, 0}, {22, 1}});
    battle();
    WHudBottomBar* bar = hud->bottomBar();
    const float h = bar->contentSize().height;
    ASSERT_GT(h, 0);
    // Closed, the bar rests two of its own heights below its open place at y 0. A full slide
    // therefore covers 2h in 0.2 s, which is 10h per second.
    EXPECT_FLOAT_EQ(bar->position().y, -2 * h);
    // The first frame starts a slide; each later one moves it by 1/60 s.
    auto steps = [this](int n) {
        // The loop runs n + 1 frames, as the first one only starts the slide. When a slide is
        // already running, the extra frame falls after its end and changes nothing.
        for (int i = 0; i <= n; ++i)
            director.mainLoop();
    };
    hud->setHudEnable();
    steps(6); // 0.1 s of the full 0.2 s
    EXPECT_NEAR(bar->position().y, -h, 0.5f);
    steps(6);
    EXPECT_NEAR(bar->position().y, 0, 0.5f);
    // Closing sets off from 0, so 0.1 s brings the bar to -h, halfway down. It is turned round
    // there, in the middle of its slide.
    hud->closeBar();
    steps(6);
    EXPECT_NEAR(bar->position().y, -h, 0.5f);
    // From -h only h is left to travel, which takes 0.1 s or six frames at the same speed. Three
    // steps reach -h / 2 and the next three reach 0; a slide of fixed duration would still be on
    // its way.
    hud->openBar(); // half the way back takes half the time
    steps(3);
    EXPECT_NEAR(bar->position().y, -h / 2, 0.5f);
    steps(3);
    EXPECT_NEAR(bar->position().y, 0, 0.5f);
    EXPECT_FALSE(bar->isSliding());
}

// While the bar is forced open, closeBar and disableHud do not move it but leave behind the state
// to take up later. resetForceOpenBar then applies the last recorded state, and in the closed case
// also gives the triangle button back.
TEST_F(HudTest, ForcedOpenBarReturnsToTheStateRecordedMeanwhile) {
    fighters({{11, 0}, {22, 1}});
    battle();
    hud->setHudEnable();
    hud->forceOpenBar();
    EXPECT_FALSE(hud->triangleItem()->isEnabled());
    hud->closeBar(); // recorded only
    EXPECT_FALSE(hud->bottomBar()->isClosed());
    hud->resetForceOpenBar();
    EXPECT_TRUE(hud->bottomBar()->isClosed());
    EXPECT_TRUE(hud->triangleItem()->isEnabled());
    // The second round starts from a closed bar. The release has to end in the disabled state
    // recorded during the force, with input off, and not in the closed state that came before it.
    hud->forceOpenBar();
    hud->disableHud();
    hud->resetForceOpenBar();
    EXPECT_EQ(hud->barState(), WHud::kBarDisabled);
    EXPECT_FALSE(hud->isInputEnabled());
}

// Fly ------------------------------------------------------------------------------------------

TEST_F(HudTest, FlyCostsEnergyAndStaysOffForTheNextOwnTurn) {
    fighters({{11, 0}, {22, 1}});
    battle();
    rec.curActorId = 11;
    hud->setHudEnable();
    ASSERT_TRUE(hud->flyItem()->isEnabled());
    // Flying costs 50: the energy falls from 100 to 50, the cooldown starts, the button goes off
    // and the hero's item row in the overlay gains one icon.
    hud->_onFly();
    EXPECT_TRUE(own()->isFly);
    EXPECT_FLOAT_EQ(own()->energy, 50);
    EXPECT_EQ(own()->flyCooldown, WHud::kFlyCooldown);
    EXPECT_FALSE(hud->flyItem()->isEnabled());
    EXPECT_EQ(overlay->itemRows()[0]->icons().size(), 1u);
    // The layer lowers the cooldown at the start of each own turn.
    own()->flyCooldown -= 1;
    // Energy is filled up again so that only the cooldown can keep the button off. Lowered once it
    // still blocks flying, lowered twice it no longer does.
    own()->energy = 100;
    hud->setHudEnable();
    EXPECT_FALSE(hud->flyItem()->isEnabled());
    own()->flyCooldown -= 1;
    hud->setHudEnable();
    EXPECT_TRUE(hud->flyItem()->isEnabled());
    // One point under the cost. isFly is cleared first, since it is still set from the earlier
    // flight and would hide whether this call was refused.
    own()->energy = 49;
    own()->isFly = false;
    hud->_onFly(); // not enough energy: nothing
    EXPECT_FALSE(own()->isFly);
}

// Rage gauge ------------------------------------------------------------------------------------

TEST_F(HudTest, FullRageFillsThreeQuartersAndArmsTheTrigger) {
    fighters({{11, 0}, {22, 1}});
    battle();
    rec.curActorId = 11;
    // The fill runs to 75 percent and not to 100: it is 75 * rage / maximum, so 50 of 100 gives
    // 37.5.
    own()->angryValue = 50;
    hud->updateHud();
    EXPECT_FLOAT_EQ(hud->angerFill()->percentage(), 37.5f);
    EXPECT_FALSE(hud->bigSkillReady()->isVisible());

    const eng::Vec2 gauge = hud->angerFrame()->position();
    hud->setHudEnable();
    size_t before = notices();
    // With too little rage the press is still consumed. The player gets the notice about low rage,
    // and no event is queued.
    EXPECT_TRUE(hud->ProcessTouch(touchAt(gauge.x, gauge.y)));
    EXPECT_EQ(notices(), before + 1);
    EXPECT_EQ(lastNotice(), WNotify::GetNotifyString(WHud::kNoticeRageLow));
    EXPECT_TRUE(queued().empty());

    own()->angryValue = 100;
    hud->updateHud();
    EXPECT_FLOAT_EQ(hud->angerFill()->percentage(), 75);
    EXPECT_TRUE(hud->bigSkillReady()->isVisible());
    // At full rage the same press queues BigSkill, takes the ready mark away and disables the bar,
    // so the slots are closed once the big skill is chosen.
    EXPECT_TRUE(hud->ProcessTouch(touchAt(gauge.x, gauge.y)));
    EXPECT_EQ(queued(), std::vector<int>{GameFrontLayer::BigSkill});
    EXPECT_FALSE(hud->bigSkillReady()->isVisible());
    EXPECT_EQ(hud->barState(), WHud::kBarDisabled);

    // Someone else's turn: the gauge answers that it is not the player's turn.
    rec.curActorId = 22;
    WNotifyManager::shareNotifyManager()->clearAllNotify();
    // The gauge answers even though the bar is already disabled, and the notice is about the turn
    // and not about the rage.
    EXPECT_TRUE(hud->ProcessTouch(touchAt(gauge.x, gauge.y)));
    EXPECT_EQ(lastNotice(), WNotify::GetNotifyString(WHud::kNoticeNotYourRound));
    // A press beside the circle (inside its square's corner) is not the trigger.
    const eng::Size size = hud->angerFrame()->contentSize();
    // The point is 0.48 of the frame's size away on both axes, about 0.68 along the diagonal,
    // while the circle ends at 0.5. Clearing the notices first makes the count of 0 prove that the
    // gauge stayed silent.
    WNotifyManager::shareNotifyManager()->clearAllNotify();
    EXPECT_FALSE(
        hud->ProcessTouch(touchAt(gauge.x + size.width * 0.48f, gauge.y + size.height * 0.48f)));
    EXPECT_EQ(notices(), 0u);
}

// Icons ----------------------------------------------------------------------------------------

TEST_F(HudTest, IconsStandBySideAndShowHealth) {
    fighters({{11, 0}, {22, 1}, {33, 0}});
    battle();
    // Sides are filled by camp: 11 and 33 share camp 0 and stand left, 22 stands right.
    ASSERT_EQ(hud->leftIcons().size(), 2u);
    ASSERT_EQ(hud->rightIcons().size(), 1u);
    // The two innermost icons sit 120 px either side of x 480, at 360 and 600. Further icons go
    // outwards in steps of 80, so the second on the left is at 280.
    EXPECT_EQ(hud->leftIcons()[0]->item()->position(), eng::Vec2(360, 600));
    EXPECT_EQ(hud->leftIcons()[1]->item()->position(), eng::Vec2(280, 600));
    EXPECT_EQ(hud->rightIcons()[0]->item()->position(), eng::Vec2(600, 600));
    rec.heroes[1]->hp = 300;
    hud->updateIconBlood();
    EXPECT_FLOAT_EQ(hud->rightIcons()[0]->bloodBar()->percentage(), 30);
    EXPECT_FLOAT_EQ(hud->leftIcons()[0]->bloodBar()->percentage(), 100);
    // Own side blue, the other red, whatever the own camp's value.
    EXPECT_EQ(hud->rightIcons()[0]->bloodBar()->sprite()->texture(),
              ProgressTimerRGBA::progressRGBAWithFile(
                  "gameResources/battle/hud/battle_hud_bloodbg_upred.png")
                  ->sprite()
                  ->texture());
}

TEST_F(HudTest, AlternatingBattlesPutIconsLeftAndRightInTurn) {
    // In battle type 3 the side follows the order of the heroes and not their camp: 11 and 22 are
    // both camp 0, yet they land at 360 and 600.
    rec.battleType = 3;
    fighters({{11, 0}, {22, 0}, {33, 1}, {44, 1}});
    battle();
    // The positions are gathered in the order of rec.heroes. Each hero's icon may be in either
    // list, so both are searched for it.
    std::vector<float> xs;
    for (const auto& hero : rec.heroes)
        for (auto* list : {&hud->leftIcons(), &hud->rightIcons()})
            for (const auto& icon : *list)
                if (icon->hero() == hero.get()) xs.push_back(icon->item()->position().x);
    EXPECT_EQ(xs, (std::vector<float>{360, 600, 280, 680}));
}

TEST_F(HudTest, IconMarksAndFading) {
    fighters({{11, 0}, {22, 1}});
    battle();
    WPlayerIcon* icon = hud->rightIcons()[0].get();
    // The first mark stays: once a fighter is marked as lost, a later death does not show the dead
    // mark as well.
    hud->setplayerLose(22);
    hud->setplayerDie(22);
    EXPECT_TRUE(icon->lostMark()->isVisible());
    EXPECT_FALSE(icon->deadMark()->isVisible());
    // The blood bar gets twice the icon's opacity, limited to 255, so it stays readable on a faded
    // icon: 50 gives 100, and 220 would give 440 and stops at 255.
    icon->setOpacity(50);
    EXPECT_EQ(icon->bloodBar()->getOpacity(), 100);
    EXPECT_EQ(icon->background()->opacity(), 50);
    icon->setOpacity(220);
    EXPECT_EQ(icon->bloodBar()->getOpacity(), 255);
    // When the first two ids are equal the third is returned, here 5000. Otherwise the first id is
    // used, with its sign turned when the last argument is negative: 22 becomes -22 for -3.
    EXPECT_EQ(WPlayerIcon::viewedPlayerId(11, 11, 5000, 7), 5000);
    EXPECT_EQ(WPlayerIcon::viewedPlayerId(22, 11, 5000, 7), 22);
    EXPECT_EQ(WPlayerIcon::viewedPlayerId(22, 11, 5000, -3), -22);
}

TEST_F(HudTest, ColourTimerCarriesItsOpacityIntoTheDrawnBar) {
    eng::Ptr<ProgressTimerRGBA> bar = ProgressTimerRGBA::progressRGBAWithFile(
        "gameResources/battle/hud/battle_hud_bloodbg_upblue.png");
    ASSERT_TRUE(bar);
    // A picture that cannot be loaded gives a null pointer, so callers must test the result before
    // using it.
    EXPECT_FALSE(ProgressTimerRGBA::progressRGBAWithFile("gameResources/none.png"));
    bar->setOpacity(50);
    EXPECT_EQ(bar->getOpacity(), 50);
    EXPECT_EQ(bar->opacity(), 50); // what tints every vertex it draws
    // Setting the colour must leave the opacity of 50 alone, as both are combined when the bar is
    // drawn.
    bar->setColor(eng::Color3B{10, 20, 30});
    EXPECT_EQ(bar->color().g, 20);
    EXPECT_EQ(bar->opacity(), 50);
}

// Badges ----------------------------------------------------------------------------------------

TEST_F(HudTest, BadgeRowsCountUpToTheirSlots) {
    // The number of slots depends on the number of fighters: two fighters give two slots a side,
    // four and six both give three.
    for (auto [fighters, slots] : {std::pair{2, 2u}, std::pair{4, 3u}, std::pair{6, 3u}}) {
        eng::Ptr<WBadgeHud> rows = WBadgeHud::badgeHudWithCamp(fighters);
        EXPECT_EQ(rows->row(0).size(), slots);
        EXPECT_EQ(rows->row(1).size(), slots);
    }
    eng::Ptr<WBadgeHud> rows = WBadgeHud::badgeHudWithCamp(2);
    EXPECT_EQ(rows->row(1)[0]->position().x, 90);
    EXPECT_EQ(rows->row(0)[1]->position().x, -124);
    // Each kill is a pair of calls, the ready call before the one that fills the slot. Three pairs
    // on a row of two slots leave the count at 2 and the other row untouched.
    for (int kill = 0; kill < 3; ++kill) {
        rows->sendReadyGetBadge(1);
        rows->sendGetBadge(1);
    }
    EXPECT_EQ(rows->count(1), 2); // the third kill finds the row full
    EXPECT_EQ(rows->count(0), 0);
}

TEST_F(HudTest, AFallenFightersBadgeSpinsThenFillsTheOtherSidesSlot) {
    rec.battleType = 2;
    fighters({{11, 0}, {22, 1}});
    battle();
    ASSERT_TRUE(hud->badges());
    WHero* fallen = rec.heroes[1].get(); // camp 1: the left row earns it
    // The ready call is made for row 0 before the badge appears. No sendGetBadge follows in this
    // test: the spinning badge fills the slot itself when it ends.
    hud->sendReadyGetBadge(0);
    WBadge* badge = overlay->heroShowbadge(fallen);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->position().y, fallen->position().y + 100);
    // This reference keeps the badge alive after the overlay lets go of it, so that its parent can
    // still be read at the end.
    eng::Ptr<WBadge> held(badge);
    for (int i = 0; i < 100; ++i)
        director.mainLoop();
    EXPECT_EQ(hud->badges()->count(0), 0); // still spinning after 1.6 s
    // 100 frames are about 1.67 s and 140 about 2.33 s, so the slot is filled somewhere between
    // the two.
    for (int i = 0; i < 40; ++i)
        director.mainLoop();
    EXPECT_EQ(hud->badges()->count(0), 1);
    EXPECT_EQ(hud->badges()->count(1), 0);
    EXPECT_EQ(held->parent(), nullptr);
}

TEST_F(HudTest, GameOverStopsTheButtonsAndTheBannerLeadsToTheResults) {
    rec.roomId = -4; // a battle outside the rooms: the icons stop too
    fighters({{11, 0}, {22, 1}});
    battle();
    hud->setHudEnable();
    hud->disableAllBtn();
    EXPECT_FALSE(hud->passItem()->isEnabled());
    EXPECT_FALSE(hud->chatItem()->isEnabled());
    EXPECT_FALSE(hud->settingItem()->isEnabled());
    EXPECT_FALSE(hud->isInputEnabled());
    EXPECT_FALSE(hud->leftIcons()[0]->item()->isEnabled());

    hud->showWinLose(false);
    // The pointer is kept for comparison only; once the scene has been replaced it must not be
    // dereferenced.
    eng::Scene* battleScene = director.runningScene();
    for (int i = 0; i < 60; ++i)
        director.mainLoop();
    EXPECT_EQ(director.runningScene(), battleScene); // the banner holds for 5 s
    for (int i = 0; i < 60 * 5; ++i)
        director.mainLoop();
    EXPECT_NE(director.runningScene(), battleScene);
}

// Banners and translucency ---------------------------------------------------------------------

TEST_F(HudTest, BannerSlidesInHoldsASecondAndLeaves) {
    eng::Ptr<eng::Node> banner = eng::Node::create();
    banner->setPosition(eng::Vec2(1060, 320));
    banner->setVisible(false);
    bool sliding = true;
    float hold = 0;
    const float dt = 1.0f / 60;
    int frames = 0;
    // Nine steps of 60 px bring the banner from 1060 to 520; the tenth would overshoot to 460 and
    // is held at 480. The hold time becomes positive on arrival, which ends the loop, and the
    // limit of 100 keeps a banner that never arrives from hanging the test.
    while (hold <= 0 && frames < 100) {
        hud::slideBanner(*banner, sliding, hold, dt, 480, -200, 1200);
        ++frames;
    }
    EXPECT_EQ(banner->position().x, 480);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(frames, 10); // 580 px at 60 px a frame
    // 59 more frames stay inside the one-second hold, so the banner must not have moved.
    for (int i = 0; i < 59; ++i)
        hud::slideBanner(*banner, sliding, hold, dt, 480, -200, 1200);
    EXPECT_EQ(banner->position().x, 480);
    // Now it leaves past -200, is hidden and parked at 1200, off the right edge and ready for its
    // next entrance. The cleared sliding flag tells the caller to stop.
    for (int i = 0; i < 30 && banner->isVisible(); ++i)
        hud::slideBanner(*banner, sliding, hold, dt, 480, -200, 1200);
    EXPECT_FALSE(sliding);
    EXPECT_FALSE(banner->isVisible());
    EXPECT_EQ(banner->position().x, 1200);
}

TEST_F(HudTest, YourTurnBannerStopsFurtherInForJapanese) {
    WKVT_GLOBAL.language = "ja";
    fighters({{11, 0}, {22, 1}});
    battle();
    EXPECT_EQ(hud->yourTurnBanner()->position().x, 1100);
    hud->setIsYourTurn(true);
    // From 1100 to 550 is 550 px, ten frames at 60 px each. Twenty frames therefore fall within
    // the hold, with the banner at its stop.
    frames(20);
    EXPECT_EQ(hud->yourTurnBanner()->position().x, 550);
}

TEST_F(HudTest, CoverTestsSquaresDiscsAndDots) {
    hud::Cover cover;
    // The second number is a diameter. Rectangles are tested against the square around the disc,
    // here 80 to 120 on both axes, so one starting at 121 is free.
    cover.discs.push_back({eng::Vec2(100, 100), 40});
    EXPECT_TRUE(cover.rectCovered(eng::Rect(110, 110, 50, 50)));  // meets the square
    EXPECT_FALSE(cover.rectCovered(eng::Rect(121, 121, 50, 50))); // beyond it
    EXPECT_TRUE(cover.circleCovered(eng::Vec2(160, 100), 80));    // (80 + 40) / 2 = 60
    EXPECT_FALSE(cover.circleCovered(eng::Vec2(161, 100), 80));
    // A dot has no size: a circle of diameter 80 is covered when the dot lies within 40 of its
    // centre, so 39 away counts and 41 does not.
    cover.dots.push_back(eng::Vec2(300, 300));
    EXPECT_TRUE(cover.rectCovered(eng::Rect(290, 290, 20, 20)));
    EXPECT_TRUE(cover.circleCovered(eng::Vec2(300, 339), 80));
    EXPECT_FALSE(cover.circleCovered(eng::Vec2(300, 341), 80));
}

TEST_F(HudTest, PartsOverAFighterFadeAndComeBack) {
    // The enemy stands right under the pass button.
    fighters({{11, 0, 400, 200}, {22, 1, 480, 572}});
    battle();
    // Each part is tested on its own: the pass button fades because the enemy is under it, while
    // the chat button keeps its full opacity.
    hud->setAllIntersectHudOpacity();
    EXPECT_EQ(hud->passItem()->opacity(), WHud::kCovered);
    EXPECT_EQ(hud->chatItem()->opacity(), 255);
    hud->resetAllHudOpacity();
    EXPECT_EQ(hud->passItem()->opacity(), 255);
    // Tutorials keep the HUD as it is.
    WKVT_GLOBAL.teachRunning = true;
    // The enemy has not moved, so only the tutorial flag can be what keeps the button at 255.
    hud->setAllIntersectHudOpacity();
    EXPECT_EQ(hud->passItem()->opacity(), 255);
    WKVT_GLOBAL.teachRunning = false;
}

TEST_F(HudTest, SettingsButtonIsLeftOutOfTutorialBattles) {
    // The flag has to be set before battle(), which builds the HUD. The button is then not created
    // at all, so settingItem() is null and code using it must check.
    WKVT_GLOBAL.teachRunning = true;
    fighters({{11, 0}, {22, 1}});
    battle();
    EXPECT_EQ(hud->settingItem(), nullptr);
    WKVT_GLOBAL.teachRunning = false;
}

TEST_F(HudTest, BossMapIconsFollowTheCampValueAndShowAMonstersPicture) {
    fighters({{11, 1}}); // the own hero on camp 1: the boss-map icon ignores it
    // Any battle character serves; a pet is one that needs nothing more than its owner.
    const auto chara = [&](int type, int camp) {
        // The pet is only a body for the test: its type, camp and id are overwritten before an
        // icon is built from it.
        eng::Ptr<WChara> c = WAttackPet::buildPet(rec.heroes[0].get());
        c->charaType = type;
        c->camp = camp;
        c->battleId = 31;
        return c;
    };
    // Which picture a sprite shows: its sheet and its place on it.
    const auto texture = [](const eng::Sprite* sprite) {
        // A sprite without a texture gives an empty string, so pictures can be compared without
        // null checks at each use.
        if (!sprite || !sprite->texture()) return std::string();
        const eng::Rect r = sprite->textureRect();
        return sprite->texture()->path() + "@" + std::to_string(r.origin.x) + "," +
               std::to_string(r.origin.y);
    };
    {
        eng::Ptr<WChara> player = chara(WChara::Player, 0);
        eng::Ptr<WChara> monster = chara(WChara::Monster, 1);
        // The picture has to be on the character before the icon is constructed, because the
        // constructor moves it into its own portrait holder.
        monster->iconSprite = eng::Sprite::create();
        // The icons are declared after the characters they point to, so they are destroyed first
        // and their fighters outlive them.
        WBossPlayerIcon mine(player.get()), theirs(monster.get());
        ASSERT_TRUE(mine.item() && theirs.item());
        WPlayerIcon pvp(rec.heroes[0].get());
        EXPECT_EQ(texture(pvp.background()), texture(mine.background()))
            << "the PvP icon paints the own camp blue whatever its value";
        EXPECT_NE(texture(mine.background()), texture(theirs.background()));
        EXPECT_FALSE(mine.hasBossBar());
        ASSERT_EQ(theirs.portraitHolder()->childCount(), 1u);
        EXPECT_EQ(monster->iconSprite->parent(), theirs.portraitHolder());

        // A later monster's picture replaces the first one, which leaves the holder.
        eng::Ptr<eng::Sprite> next = eng::Sprite::create();
        // The monster still holds a reference to the replaced sprite, so reading its null parent
        // below is valid.
        theirs.setIcon(next.get());
        EXPECT_EQ(theirs.portraitHolder()->childCount(), 1u);
        EXPECT_EQ(next->parent(), theirs.portraitHolder());
        EXPECT_EQ(monster->iconSprite->parent(), nullptr);

        theirs.setOutLine();
        theirs.clearFlag();
        EXPECT_FALSE(theirs.lostMark()->isVisible() || theirs.deadMark()->isVisible());
        // The fade reaches the picture set later through setIcon, and the bar gets the doubled
        // opacity, 100 for 50.
        theirs.setOpacity(50);
        EXPECT_EQ(next->opacity(), 50);
        EXPECT_EQ(theirs.bloodBar()->getOpacity(), 100);
        theirs.setFighter(nullptr);
        theirs._onClick(); // no character: nothing opens, nothing breaks
    }
    // An island guide's flag alone leaves the regular bar; in the tutorial battle the icon
    // carries the tall boss bar beside it.
    WKVT_GLOBAL.teachRunning = true;
    eng::Ptr<WChara> boss = chara(WChara::Monster, 1);
    // This icon is a temporary that dies with the statement, which frees the boss for the tutorial
    // icon below. That one is built with both teachRunning and rec.isTeach set.
    EXPECT_FALSE(WBossPlayerIcon(boss.get()).hasBossBar());
    rec.isTeach = true;
    WBossPlayerIcon tutorial(boss.get());
    EXPECT_TRUE(tutorial.hasBossBar());
    ASSERT_TRUE(tutorial.bloodBar());
    EXPECT_EQ(tutorial.bloodBar()->scaleY(), 3);
    WKVT_GLOBAL.teachRunning = false;
    rec.isTeach = false;
}

TEST_F(HudTest, ABossMapHerosIconFramesItsFaceAsTheBattleIconDoes) {
    // The same figure for both icons: a player-versus-player hero and a boss-map hero of the
    // same parts, on either side.
    for (int camp : {0, 1}) {
        fighters({{11, camp}});
        eng::Ptr<WBossHero> hero = WBossHero::BuildHero({}, 0, 0);
        // Type and camp are set before the icon is built, since its constructor places and flips
        // the portrait by them.
        hero->charaType = WChara::Player;
        hero->camp = camp;
        WPlayerIcon pvp(rec.heroes.back().get());
        WBossPlayerIcon boss(hero.get());
        ASSERT_TRUE(pvp.portrait() && hero->portrait);
        // The portrait hangs two levels down: the holder contains the clipping window, and the
        // window contains the figure. Opacity set on the icon has to pass through both levels to
        // reach it.
        eng::Node* window = hero->portrait->parent();
        ASSERT_TRUE(dynamic_cast<eng::ClippingNode*>(window)) << "the figure stands in a window";
        EXPECT_EQ(window->parent(), boss.portraitHolder());
        EXPECT_EQ(hero->portrait->position(), pvp.portrait()->position()) << camp;
        // Fighters of camp 1 are mirrored.
        EXPECT_EQ(hero->portrait->isFlipX(), camp != 0);
        boss.setOpacity(60);
        EXPECT_EQ(hero->portrait->opacity(), 60);
        // Emptied so that the next pass's fighters() starts from no heroes.
        rec.heroes.clear();
    }
}

} // namespace
