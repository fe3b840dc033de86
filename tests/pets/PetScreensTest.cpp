// The pet screens against the built package: the centre's twenty rows of pets, open and locked
// places and what a tap on each asks; the refusals of calling, training and inheritance, each
// with its notice and nothing sent; and lists whose columns disagree, drawn only as far as every
// column goes.
#include "../ui/PackageFixture.h"

#include "core/ClientTexts.h"
#include "pets/CallPetItem.h"
#include "pets/PetCenter.h"
#include "pets/PetCulture.h"
#include "pets/PetInheritance.h"
#include "pets/PetItem.h"
#include "pets/PetTraining.h"
#include "pets/Scene_CallPet.h"
#include "pets/Scene_SelectPet.h"
#include "protocol/pet/PetMessages.h"
#include "protocol/system/SystemMessages.h"
#include "ui/PassingNode.h"
#include "ui/WuiButtonBackgroundAni.h"
#include "ui/WuiScrollMenu.h"
#include "widgets/RechargeTipLayer.h"

#include <algorithm>

namespace {

/// A pet list of `pets` pets (the last one in training when asked) and `slots` open places.
PetGetPetListOk petList(int pets, int slots, bool lastTraining = false) {
    PetGetPetListOk l;
    for (int i = 0; i < pets; ++i) {
        l.petIds.push_back(100 + i);
        l.names.push_back("Pet" + std::to_string(i));
        l.icons.push_back("ui/pet/heads/pet_head_1.png");
        l.pictures.push_back("ui/pet/big/pet_big_1.png");
        for (auto* column : {&l.levels,
                             &l.advanced,
                             &l.hpMax,
                             &l.attackMax,
                             &l.defenseMax,
                             &l.hp,
                             &l.attack,
                             &l.defense,
                             &l.levelExp,
                             &l.exp,
                             &l.expMax,
                             &l.training,
                             &l.trainMinutes,
                             &l.trainExpGain,
                             &l.trainCosts,
                             &l.cultureCostGold,
                             &l.cultureCostDiamonds,
                             &l.hpGrowth,
                             &l.attackGrowth,
                             &l.defenseGrowth,
                             &l.hpGrowthMax,
                             &l.attackGrowthMax,
                             &l.defenseGrowthMax,
                             &l.inBattle,
                             &l.trainLevelGain})
            column->push_back(0);
        l.levels.back() = 5;
        l.hpMax.back() = 200;
        l.hp.back() = 100;
        l.expMax.back() = 100;
        l.trainMinutes.back() = 60;
        l.trainCosts.back() = 500;
        l.skillIcons.push_back("ui/pet/skills/pet_skill_1.png");
        l.skillDescriptions.push_back("bounces");
        l.skillLabels.push_back("Bounce");
    }
    if (lastTraining && pets > 0) l.training.back() = 1;
    if (pets > 0) l.inBattle.front() = 1;
    l.openSlots = slots;
    l.trainOpenLevel = 5;
    l.cultureOpenLevel = 5;
    return l;
}

class PetScreensTest : public hubtest::PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        role();
        connect();
        scene = stage();
    }
    void TearDown() override {
        scene.reset();
        PackageTest::TearDown();
    }
    template <typename Screen>
    eng::Ptr<Screen> onStage() {
        auto screen = Screen::node();
        scene->addChild(screen);
        frames(2);
        flushToPeer();
        return screen;
    }
    /// The text of the newest notice, empty without one.
    static std::string lastNotice() {
        const NOTIFY_MSG* front = WNotifyManager::shareNotifyManager()->frontMsg();
        std::string text;
        while (const NOTIFY_MSG* next = WNotifyManager::shareNotifyManager()->frontMsg()) {
            text = next->text;
            WNotifyManager::shareNotifyManager()->popMsg();
        }
        (void)front;
        return text;
    }
    /// How many recharge prompts the running scene holds.
    size_t rechargePrompts() const {
        size_t n = 0;
        for (const auto& child : director.runningScene()->children())
            n += dynamic_cast<RechargeTipLayer*>(child.get()) != nullptr;
        return n;
    }
    eng::Ptr<eng::Scene> scene;
};

} // namespace

TEST_F(PetScreensTest, TheCentreListsPetsThenOpenThenLockedPlacesAndAsksOnlyForALockedOne) {
    auto centre = onStage<PetCenter>();
    PetGetPetListOk list = petList(3, 5);
    centre->OnReceiveCallback(&list);
    frames(1);
    ASSERT_EQ(centre->items().size(), 20u);
    EXPECT_EQ(centre->items()[0]->petId, 100);
    ASSERT_NE(centre->items()[0]->secondLine(), nullptr) << "the pet in battle is marked";
    EXPECT_EQ(centre->items()[1]->secondLine(), nullptr);
    lastNotice();
    // An open place: a notice, the buttons off, nothing sent.
    centre->onSelectPetItem(4);
    EXPECT_EQ(lastNotice(), lookupClientText("E_PET_GOTO_CALLED"));
    EXPECT_FALSE(centre->playButton()->isEnabled());
    EXPECT_TRUE(sentPairs().empty());
    // A locked place asks its price.
    centre->onSelectPetItem(7);
    EXPECT_EQ(sentPairs(), (std::vector<std::pair<int, int>>{{96, 21}}));
    // The pet already in battle is not sent again; another is.
    centre->onSelectPetItem(0);
    centre->onPetAttackClicked();
    EXPECT_EQ(lastNotice(), lookupClientText("E_PET_ALREADY_PLAYED"));
    EXPECT_TRUE(sentPairs().empty());
    centre->onSelectPetItem(2);
    centre->onPetAttackClicked();
    const auto played = uitest::sent<PetPlayed>(flushToPeer());
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].petId, 102);
    // After the place opens the rows count one more open place, whatever the list said.
    PetBarOpenOk open;
    centre->OnReceiveCallback(&open);
    EXPECT_EQ(centre->openSlots(), 6);
}

TEST_F(PetScreensTest, EachListShowsItsFirstPetAndActsOnIt) {
    auto centre = onStage<PetCenter>();
    PetGetPetListOk list = petList(3, 5);
    centre->OnReceiveCallback(&list);
    centre->onSelectPetItem(2);
    EXPECT_EQ(centre->chosenId(), 102);
    // A new list draws pet 0 and the buttons then act on pet 0, not on the pet shown before.
    centre->OnReceiveCallback(&list);
    EXPECT_EQ(centre->chosenIndex(), 0);
    EXPECT_EQ(centre->chosenId(), 100);
}

TEST_F(PetScreensTest, AListWhoseColumnsDisagreeShowsOnlyTheRowsThatExist) {
    PetGetPetListOk list = petList(4, 6);
    list.expMax.resize(2);
    list.skillLabels.resize(3);
    EXPECT_EQ(pq::pets::petRows(list), 2u);
    auto centre = onStage<PetCenter>();
    centre->OnReceiveCallback(&list);
    EXPECT_EQ(centre->petCount(), 2);
    ASSERT_EQ(centre->items().size(), 20u);
    EXPECT_EQ(centre->items()[2]->petId, 0) << "row 2 is an open place";
    // A list with no pets draws nothing.
    auto empty = petList(0, 4);
    auto other = onStage<PetCenter>();
    other->OnReceiveCallback(&empty);
    EXPECT_TRUE(other->items().empty());
}

TEST_F(PetScreensTest, CallingRefusesWithItsNoticesAndSendsNothing) {
    auto screen = onStage<Scene_CallPet>();
    PetGetAllPetListOk catalogue;
    auto add = [&](int kind, int owned, int level, int price, int currency) {
        catalogue.petKinds.push_back(kind);
        catalogue.names.push_back("Kind" + std::to_string(kind));
        catalogue.column3.push_back("");
        catalogue.cardPictures.push_back("ui/pet/cards/pet_card_1.png");
        catalogue.column5.push_back(0);
        catalogue.advanced.push_back(0);
        catalogue.hp.push_back(1);
        catalogue.attack.push_back(1);
        catalogue.defense.push_back(1);
        catalogue.pictures.push_back("ui/pet/skills/pet_skill_1.png");
        catalogue.requiredLevels.push_back(level);
        catalogue.prices.push_back(price);
        catalogue.alreadyCalled.push_back(owned);
        catalogue.currencies.push_back(currency);
        catalogue.skillDescriptions.push_back("skill");
    };
    add(1, 1, 1, 100, 0);  // owned
    add(2, 0, 90, 100, 0); // level too low
    add(3, 0, 1, 9000, 0); // gold short, and no rate yet
    add(4, 0, 1, 500, 1);  // diamonds short (99 held)
    catalogue.petCapacity = 4;
    catalogue.petCount = 1;
    screen->OnReceiveCallback(&catalogue);
    frames(1);
    ASSERT_EQ(screen->cards().size(), 4u);
    // Unowned first, in catalogue order; then the owned ones.
    std::vector<int> tags;
    for (CallPetItem* card : screen->cards())
        tags.push_back(card->tag());
    EXPECT_EQ(tags, (std::vector<int>{2, 3, 4, 1}));
    lastNotice();
    struct Case {
        int tag;
        const char* notice;
    };
    for (const Case& c : {Case{1, "E_PET_AREAD_CALL"}, Case{2, "E_PET_LV_LOW"}}) {
        screen->callback(c.tag);
        screen->onCallPetClick();
        EXPECT_EQ(lastNotice(), lookupClientText(c.notice)) << c.tag;
    }
    for (int tag : {3, 4}) {
        screen->callback(tag);
        screen->onCallPetClick();
    }
    // Selecting a card the gold cannot pay for leaves the button on: only the checks refuse.
    screen->callback(3);
    EXPECT_TRUE(screen->callButton()->isEnabled());
    EXPECT_TRUE(uitest::sent<PetSummon>(flushToPeer()).empty());
    EXPECT_EQ(screen->rate(), 0);
    // A full bag answers before the level is looked at.
    catalogue.petCount = 4;
    screen->OnReceiveCallback(&catalogue);
    screen->callback(2);
    screen->onCallPetClick();
    EXPECT_EQ(lastNotice(), lookupClientText("E_PET_BAG_FULL"));
    EXPECT_TRUE(uitest::sent<PetSummon>(flushToPeer()).empty());
}

TEST_F(PetScreensTest, TheFirstCardIsSelectedAsATapSelectsItSoTheCallButtonIsOn) {
    auto screen = onStage<Scene_CallPet>();
    PetGetAllPetListOk catalogue;
    catalogue.petKinds = {7};
    catalogue.names = {"Kind7"};
    catalogue.column3 = {""};
    catalogue.cardPictures = {"ui/pet/cards/pet_card_1.png"};
    catalogue.column5 = {0};
    catalogue.advanced = {0};
    catalogue.hp = catalogue.attack = catalogue.defense = {1};
    catalogue.pictures = {"ui/pet/skills/pet_skill_1.png"};
    catalogue.requiredLevels = {1};
    // More gold than the player holds: the selection alone would leave the button off, and
    // the click that follows it turns the button on.
    catalogue.prices = {999999999};
    catalogue.alreadyCalled = {0};
    catalogue.currencies = {0};
    catalogue.skillDescriptions = {"skill"};
    catalogue.petCapacity = 4;
    catalogue.petCount = 1;
    screen->OnReceiveCallback(&catalogue);
    frames(1);
    ASSERT_EQ(screen->cards().size(), 1u);
    EXPECT_TRUE(screen->cards().front()->frameShown());
    EXPECT_TRUE(screen->callButton()->isEnabled());
}

TEST_F(PetScreensTest, OnlyOnePetTrainsAtATime) {
    auto training = onStage<PetTraining>();
    PetGetPetListOk list = petList(2, 4, true);
    training->OnReceiveCallback(&list);
    // The pet in training is found and its time asked, whichever pet was chosen.
    EXPECT_EQ(training->trainingIndex(), 1);
    EXPECT_TRUE(training->inTraining());
    flushToPeer();
    training->onSelectPetItem(0);
    lastNotice();
    training->onPetStartTraining();
    EXPECT_EQ(lastNotice(), lookupClientText("E_PET_ONLY_ONE_IN_TRAINING"));
    EXPECT_TRUE(uitest::sent<SendTrainPetId>(flushToPeer()).empty());
    EXPECT_EQ(PetTraining::setUpdateTimeToString(3909), "01:05:09");
    EXPECT_EQ(training->setTimeToString(0), "01:00:00");
}

TEST_F(PetScreensTest, InheritanceRefusesThePairsThePartsRefuse) {
    auto screen = onStage<PetInheritance>();
    PetGetInteritanceListOk list;
    auto add = [&](int id, int level, int given, int received) {
        list.petIds.push_back(id);
        list.names.push_back("P" + std::to_string(id));
        list.pictures.push_back("ui/pet/heads/pet_head_1.png");
        list.levels.push_back(level);
        for (auto* column :
             {&list.hpMax, &list.attackMax, &list.defenseMax, &list.hp, &list.attack, &list.defense,
              &list.column14, &list.hpGains, &list.attackGains, &list.defenseGains, &list.hpBonuses,
              &list.attackBonuses, &list.defenseBonuses})
            column->push_back(10);
        list.inheritanceGiven.push_back(given);
        list.inheritanceReceived.push_back(received);
    };
    add(1, 30, 1, 1); // both done: not listed
    add(2, 20, 0, 1); // received once: may only give
    add(3, 10, 1, 0); // gave once: may only receive
    add(4, 15, 0, 0);
    list.inheritPrice = 5;
    screen->OnReceiveCallback(&list);
    ASSERT_EQ(screen->candidates().size(), 3u);
    lastNotice();
    screen->onSelectPetItem(0); // pet 2 cannot receive
    EXPECT_EQ(lastNotice(), lookupClientText("E_NITICE_PET_NO_BE_INHERITAGED"));
    screen->onSelectPetItem(1); // pet 3 receives
    ASSERT_TRUE(screen->receiver().has_value());
    EXPECT_EQ(screen->receiver()->id, 3);
    screen->onSelectPetItem(0); // pet 2 gives
    ASSERT_TRUE(screen->giver().has_value());
    EXPECT_TRUE(screen->buttonShown());
    EXPECT_EQ(screen->newLevel(), 16) << "80 % of 20";
    screen->onSelectPetItem(0); // a third pet: both places are taken
    EXPECT_EQ(lastNotice(), lookupClientText("E_SLOTS_FULL_NO_PLACED_PETS"));
    // Returning the receiver puts it before the first lower level (15 > 10: after pet 4).
    screen->onSpriteClickDown();
    ASSERT_EQ(screen->candidates().size(), 2u);
    EXPECT_EQ(screen->candidates()[1].id, 3);
    // After a success the preview stays and the button goes, even when one pet is swapped.
    screen->onSelectPetItem(1);
    PetInheritageOk done;
    screen->OnReceiveCallback(&done);
    EXPECT_FALSE(screen->buttonShown());
    screen->onSpriteClickUp();
    screen->onSelectPetItem(0);
    EXPECT_FALSE(screen->buttonShown()) << "the receiver has received: no second inheritance";
    EXPECT_TRUE(uitest::sent<PetPetInheritance>(flushToPeer()).empty());
    // A second list starts again instead of adding to the first.
    screen->OnReceiveCallback(&list);
    EXPECT_EQ(screen->candidates().size(), 3u);
    EXPECT_FALSE(screen->receiver().has_value());
}

TEST_F(PetScreensTest, ThePetsGuideWalksItsStagesFromTheEntryToTheIsland) {
    kvt_global& g = WKVT_GLOBAL;
    g.teachRunning = true;
    g.teachStep = Scene_SelectPet::kGuideStage;
    WKVT_GLOBAL.account.actorInfo->petnum = 1;
    auto entry = onStage<Scene_SelectPet>();
    EXPECT_EQ(entry->currentIndex(), Scene_SelectPet::Centre) << "the centre's card in front";
    EXPECT_NE(entry->guideBubble(), nullptr);
    entry->onClickEnter(Scene_SelectPet::Centre);
    EXPECT_EQ(g.teachStep, PetCenter::kGuideStage);
    EXPECT_EQ(entry->guideBubble(), nullptr);

    auto centre = onStage<PetCenter>();
    EXPECT_NE(centre->guideBubble(), nullptr);
    PetGetPetListOk list = petList(1, 4);
    centre->OnReceiveCallback(&list);
    centre->onPetCultureClicked();
    EXPECT_EQ(g.teachStep, PetCulture::kDiamondStage);

    // The centre changed the scene to the culture screen, with its chosen pet.
    frames(2);
    PetCulture* culture = PetLayerFrame::screenIn<PetCulture>(director.runningScene());
    ASSERT_NE(culture, nullptr);
    list.hpGrowthMax[0] = 10;
    culture->OnReceiveCallback(&list);
    ASSERT_NE(culture->guideFlash(), nullptr) << "the diamonds' highlight outlives the redraw";
    EXPECT_EQ(culture->guideFlash()->parent(), culture->rightPanel());
    culture->onDiamondCulSelected();
    EXPECT_EQ(g.teachStep, PetCulture::kCultureStage);
    flushToPeer();
    // The guided roll is the free one: its own request, whatever the diamonds.
    WKVT_GLOBAL.account.actorInfo->ticket = 0;
    culture->onPetTrainClick();
    EXPECT_EQ(uitest::sent<PetRequestGuideCulture>(flushToPeer()).size(), 1u);
    EXPECT_EQ(g.teachStep, PetCulture::kSavedStage);
    culture->OnReceiveCallback(&list);
    EXPECT_EQ(g.teachStep, PetCulture::kExitStage);
    culture->onExitClick();
    EXPECT_FALSE(g.teachRunning);
    EXPECT_EQ(g.teachStep, PetCulture::kDoneStage);
}

TEST_F(PetScreensTest, EveryPaidStepShortOfMoneyOpensItsBoxAndSendsNothing) {
    AccountRoleActorLoginOk& me = *WKVT_GLOBAL.account.actorInfo;
    me.gold = 0;
    me.ticket = 0;
    PetGetPetListOk list = petList(2, 2);
    list.cultureCostGold = {200, 200};
    list.cultureCostDiamonds = {5, 5};
    list.hpGrowthMax = {10, 10};
    lastNotice();

    // Culture in gold: the box that leads to buying gold; in diamonds: the recharge prompt.
    auto culture = onStage<PetCulture>();
    culture->OnReceiveCallback(&list);
    flushToPeer();
    culture->onPetTrainClick();
    EXPECT_EQ(lastNotice(), lookupClientText("E_PET__NOGOLD"));
    culture->onDiamondCulSelected();
    culture->onPetTrainClick();
    EXPECT_EQ(rechargePrompts(), 1u);
    EXPECT_TRUE(sentPairs().empty());

    // Training short of gold asks the rate: without one, the recharge prompt; with one, the offer
    // box, whose OK opens the recharge prompt when the diamonds are short too.
    auto training = onStage<PetTraining>();
    training->OnReceiveCallback(&list);
    flushToPeer();
    for (const char* prices : {R"({"1":5})", R"({"26":100})"}) {
        training->onPetStartTraining();
        EXPECT_EQ(sentPairs(), (std::vector<std::pair<int, int>>{{80, 13}}));
        SystemGetItemPriceAndVipOk table;
        table.priceJson = prices;
        training->OnReceiveCallback(&table);
    }
    EXPECT_EQ(rechargePrompts(), 3u);
    training->diamondTrainClicked();
    EXPECT_EQ(rechargePrompts(), 4u);
    EXPECT_TRUE(uitest::sent<SendTrainPetId>(flushToPeer()).empty());

    // Finishing a training now costs what the label shows.
    PetGetPetListOk trains = petList(2, 2, true);
    training->OnReceiveCallback(&trains);
    PetGetTrainTimeLeftOk left;
    left.timeLeft = 7200;
    left.finishPrice = 100;
    training->OnReceiveCallback(&left);
    flushToPeer();
    training->onCompletedImmediately();
    EXPECT_EQ(rechargePrompts(), 5u);
    EXPECT_TRUE(uitest::sent<PetCompletionTraining>(flushToPeer()).empty());

    // A locked place, then the inheritance, both paid in diamonds.
    auto centre = onStage<PetCenter>();
    centre->OnReceiveCallback(&list);
    PetReceiveOpenBarInfo price;
    price.value1 = 20;
    centre->OnReceiveCallback(&price);
    EXPECT_EQ(rechargePrompts(), 6u) << "the price box";
    flushToPeer();
    centre->diamondOpenBarClicked();
    EXPECT_EQ(rechargePrompts(), 7u);
    auto inheritance = onStage<PetInheritance>();
    PetGetInteritanceListOk pair;
    for (int id : {1, 2}) {
        pair.petIds.push_back(id);
        pair.names.push_back("P" + std::to_string(id));
        pair.pictures.push_back("ui/pet/heads/pet_head_1.png");
        for (auto* column :
             {&pair.levels, &pair.hpMax, &pair.attackMax, &pair.defenseMax, &pair.hp, &pair.attack,
              &pair.defense, &pair.inheritanceGiven, &pair.inheritanceReceived, &pair.column14,
              &pair.hpGains, &pair.attackGains, &pair.defenseGains, &pair.hpBonuses,
              &pair.attackBonuses, &pair.defenseBonuses})
            column->push_back(0);
    }
    pair.inheritPrice = 30;
    inheritance->OnReceiveCallback(&pair);
    inheritance->onSelectPetItem(0);
    inheritance->onSelectPetItem(0);
    ASSERT_TRUE(inheritance->buttonShown());
    flushToPeer();
    inheritance->onPetHeritage();
    EXPECT_EQ(rechargePrompts(), 8u);
    EXPECT_TRUE(sentPairs().empty());
}

TEST_F(PetScreensTest, SavingACultureFliesItsDotsUntilThePastLastAndStops) {
    PetGetPetListOk list = petList(1, 1);
    auto culture = onStage<PetCulture>();
    culture->OnReceiveCallback(&list);
    auto flights = [&] {
        return std::count_if(culture->children().begin(), culture->children().end(),
                             [](const auto& c) { return dynamic_cast<pq::PassingNode*>(c.get()); });
    };
    culture->onPetCulSaveClick();
    // Each frame is long enough for one dot; the frame that finds seven counted turns the effect
    // off and still flies one, and nothing follows.
    for (int frame = 0; frame < 20; ++frame)
        culture->update(PetCulture::kDotSeconds * 1.5f);
    EXPECT_EQ(flights(), PetCulture::kDots + 2);
    culture->onPetCulSaveClick();
    for (int frame = 0; frame < 20; ++frame)
        culture->update(PetCulture::kDotSeconds * 1.5f);
    EXPECT_EQ(flights(), 2 * (PetCulture::kDots + 2)) << "a second save starts the count again";
}
