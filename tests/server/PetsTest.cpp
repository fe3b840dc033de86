// The pets on the local server: calling for gold and for diamonds with the refusals the call
// rules give, the chosen pet in the battle's pairing and the player panel, more pet places for
// diamonds, one training at a time on the server's clock (finished when the list is next asked
// for, or paid to finish early), culture rolls that are kept only when saved, and inheritance
// with its preview counted as the screens count it; every change survives a restart.
#include "ServerTestSupport.h"

#include "base/Clock.h"
#include "protocol/pet/PetMessages.h"
#include "protocol/pet/PetRules.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/room/RoomMessages.h"

using namespace pqtest;

namespace {

// The tests share one role, Anna, with 1200 gold and 100 diamonds, and the expected balances are
// counted down from those two figures.
class LocalServerPets : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        // The clock is put in place before the server starts, so the server works on the test's
        // time from its first reading.
        pq::setClock(&clock);
        startSeeded(R"({"newActor": {"level": 20, "gold": 1200, "ticket": 100,
                        "tutorialDone": true, "novice": []}})");
        enter();
    }
    // The order matters. The client goes first, then the server, and the global clock pointer is
    // cleared last, because the clock is a member of this fixture and must not be left behind as a
    // dangling pointer.
    void TearDown() override {
        player.reset();
        ServerFixture::TearDown();
        pq::setClock(nullptr);
    }
    // Replaces any earlier client and logs in with the same device and name, so a call after a
    // restart returns to the same role with its pets.
    void enter() {
        player = client();
        ASSERT_NE(player->enterAs("dev-a", "Anna"), nullptr);
    }
    PetGetPetListOk* list() {
        return player->askFor<PetGetPetListOk>(std::make_unique<PetGetPetList>());
    }
    // Returns whatever answers the call, a success or an error message, so callers look at
    // isError(). The kind is the species number; the pet's own id is read from the list
    // afterwards.
    AbstractData* call(int32_t kind, int32_t payment) {
        auto request = std::make_unique<PetSummon>();
        request->petKind = kind;
        request->replaceWithGold = payment;
        return player->ask(std::move(request), 96, 10);
    }
    // Asks the server afresh on each call. It returns -1 when no answer comes, which no expected
    // balance equals; any name other than "gold" reads the diamonds.
    int32_t money(const char* which) {
        auto* info = player->askFor<PlayerGetPlayerInfoOk>(std::make_unique<PlayerGetPlayerInfo>());
        if (!info) return -1;
        return std::string(which) == "gold" ? info->gold : info->ticket;
    }
    // Reply is named by the caller and supplies the message numbers to wait for, while Request is
    // deduced from the argument.
    template <typename Reply, typename Request>
    AbstractData* send(std::unique_ptr<Request> request) {
        return player->ask(std::move(request), Reply::kMain, Reply::kSub);
    }

    // Declared before the client, so it is destroyed after it.
    pq::ManualClock clock{0, 1767225600};
    std::unique_ptr<Client> player;
};

} // namespace

TEST_F(LocalServerPets, CallingFollowsTheCallRulesAndCharges) {
    ASSERT_FALSE(call(1, pq::pet_rules::kPayGold)->isError());
    // The first pet costs 1000 of the 1200 gold. The 200 left are too little for the later gold
    // prices, which is what the refusals in these tests build on.
    EXPECT_EQ(money("gold"), 200);
    EXPECT_TRUE(call(1, pq::pet_rules::kPayGold)->isError()) << "already owned";
    // The fox costs 2000 gold: short by 1800, 18 diamonds stand in for it (100 gold each).
    EXPECT_TRUE(call(3, pq::pet_rules::kPayGold)->isError()) << "gold short, no diamonds asked";
    // Paying in diamonds covers the whole price: 2000 gold at 100 each is 20 diamonds, so 80
    // remain and the 200 gold stay untouched.
    ASSERT_FALSE(call(3, pq::pet_rules::kPayDiamonds)->isError());
    EXPECT_EQ(money("ticket"), 100 - 20);
    EXPECT_EQ(money("gold"), 200);
    // This pet costs 50 diamonds, taking the balance from 80 to 30.
    ASSERT_FALSE(call(2, pq::pet_rules::kPayDiamonds)->isError());
    EXPECT_EQ(money("ticket"), 30);
    EXPECT_TRUE(call(2, pq::pet_rules::kPayDiamonds)->isError());
    EXPECT_TRUE(call(99, pq::pet_rules::kPayGold)->isError()) << "no such pet";
    PetGetPetListOk* pets = list();
    ASSERT_NE(pets, nullptr);
    ASSERT_EQ(pets->petIds.size(), 3u);
    // The first pet called goes into battle.
    EXPECT_EQ(pets->inBattle, (std::vector<int32_t>{1, 0, 0}));
}

TEST_F(LocalServerPets, TheChosenPetFightsAndShowsOnThePanel) {
    ASSERT_FALSE(call(1, pq::pet_rules::kPayGold)->isError());
    ASSERT_FALSE(call(2, pq::pet_rules::kPayDiamonds)->isError());
    PetGetPetListOk* pets = list();
    ASSERT_NE(pets, nullptr);
    auto choose = std::make_unique<PetPlayed>();
    // Choosing works by the pet's own id from the list, not by its kind. Position 1 holds the
    // second pet called, as the first is already in battle by default.
    choose->petId = pets->petIds.at(1);
    player->listen(96, 2);
    ASSERT_FALSE(send<PetPlayedOk>(std::move(choose))->isError());
    auto wrong = std::make_unique<PetPlayed>();
    wrong->petId = 777;
    EXPECT_TRUE(send<PetPlayedOk>(std::move(wrong))->isError()) << "not the player's pet";

    // The client leaves, the server starts again and the player returns, so the choice seen from
    // here on is read from what was stored and not from the old session.
    player.reset();
    start(options());
    enter();
    auto* worn =
        player->askFor<PlayerGetBodyEquipmentOk>(std::make_unique<PlayerGetBodyEquipment>());
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->petId, 2) << "the sparrow's animation set";

    player->listen({{60, 6}, {60, 19}});
    auto create = std::make_unique<RoomCreateRoom>();
    create->battleMode = 1;
    create->playerNumMode = 1;
    create->startMode = 1;
    auto* room = dynamic_cast<RoomEnterRoomOk*>(player->ask(std::move(create), 60, 6));
    ASSERT_NE(room, nullptr);
    auto start = std::make_unique<RoomMakePair>();
    start->roomId = room->roomId;
    // The position is noted before the request goes out, so a pairing that arrives quickly still
    // lies inside the range searched.
    const size_t from = player->count();
    player->send(std::move(start));
    auto* paired = dynamic_cast<RoomMakePairOk*>(player->waitFor(60, 19, from));
    ASSERT_NE(paired, nullptr);
    ASSERT_FALSE(paired->petIds.empty());
    // The pet lists run parallel by seat, with the player in seat 0. The id here is the kind, 2,
    // as on the panel.
    EXPECT_EQ(paired->petIds[0], 2);
    EXPECT_EQ(paired->petStyles[0], 1) << "a plane pet";
    EXPECT_EQ(paired->petTypes[0], 2);
    EXPECT_GT(paired->petAttackRates[0], 0);
    // The bots bring no pet.
    for (size_t seat = 1; seat < paired->petIds.size(); ++seat)
        EXPECT_EQ(paired->petIds[seat], 0);
}

TEST_F(LocalServerPets, PlacesOpenForDiamondsUntilThePriceIsTooHigh) {
    auto* price = player->askFor<PetReceiveOpenBarInfo>(std::make_unique<PetRequestOpenBar>());
    ASSERT_NE(price, nullptr);
    // The quoted price is for the next place and rises by 10 with each one bought: 20, 30 and 40
    // make 90, which leaves 10 of the 100 diamonds.
    EXPECT_EQ(price->value1, 20);
    for (int k = 0; k < 3; ++k)
        ASSERT_FALSE(send<PetBarOpenOk>(std::make_unique<PetBarOpen>())->isError()) << k;
    EXPECT_EQ(money("ticket"), 100 - 20 - 30 - 40);
    EXPECT_TRUE(send<PetBarOpenOk>(std::make_unique<PetBarOpen>())->isError())
        << "the fourth place costs 50, 10 are held";
    EXPECT_EQ(money("ticket"), 10);
    // Paid in gold, so the diamond balance checked above plays no part. Of the 7 places then
    // reported, three were bought here.
    ASSERT_FALSE(call(1, pq::pet_rules::kPayGold)->isError());
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->openSlots, 7);
}

TEST_F(LocalServerPets, OneTrainingAtATimeOnTheServersClock) {
    ASSERT_FALSE(call(1, pq::pet_rules::kPayGold)->isError());
    ASSERT_FALSE(call(2, pq::pet_rules::kPayDiamonds)->isError());
    PetGetPetListOk* pets = list();
    ASSERT_NE(pets, nullptr);
    const int32_t first = pets->petIds.at(0), second = pets->petIds.at(1);
    // Returns the answer to a training request, be it the start or a refusal. Payment takes the
    // same constants as calling a pet.
    auto train = [&](int32_t pet, int32_t payment) {
        auto request = std::make_unique<SendTrainPetId>();
        request->petId = pet;
        request->accelerate = payment;
        return player->ask(std::move(request), 96, 2);
    };
    // 200 gold left: the 500 gold training is refused, diamonds pay its ceiling (5).
    EXPECT_TRUE(train(first, pq::pet_rules::kPayGold)->isError());
    // The 500 gold price becomes 5 diamonds at 100 gold each. With 50 spent on the second pet, 45
    // are left, so the next refusal is not for lack of money.
    ASSERT_FALSE(train(first, pq::pet_rules::kPayDiamonds)->isError());
    EXPECT_EQ(money("ticket"), 100 - 50 - 5);
    EXPECT_TRUE(train(second, pq::pet_rules::kPayDiamonds)->isError()) << "one at a time";
    auto* left = player->askFor<PetGetTrainTimeLeftOk>(std::make_unique<PetGetTrainTimeLeft>());
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->timeLeft, 600);
    EXPECT_EQ(left->finishPrice, 240);

    // The time runs out while the client is away: the next list shows it done.
    player.reset();
    // The clock counts in milliseconds and the training lasts 600 seconds, so 601 seconds puts the
    // time just past its end.
    clock.advance(601 * 1000);
    start(options());
    enter();
    // Asking for the list is what settles a training that has run out: the pet is free again, and
    // its experience and level have risen.
    pets = list();
    ASSERT_NE(pets, nullptr);
    EXPECT_EQ(pets->training.at(0), 0);
    EXPECT_EQ(pets->exp.at(0), 150);
    EXPECT_EQ(pets->levels.at(0), 2);

    // Finishing early costs the falling price; without a training there is nothing to finish.
    ASSERT_FALSE(train(second, pq::pet_rules::kPayDiamonds)->isError());
    // The client's link times out on the same clock: it comes back after the jump.
    player.reset();
    clock.advance(2 * 60 * 1000);
    enter();
    const int32_t before = money("ticket");
    ASSERT_FALSE(player->ask(std::make_unique<PetCompletionTraining>(), 96, 2)->isError());
    // Two of the ten minutes have passed, so 600 - 120 = 480 seconds are left to pay for. The
    // balance is read on both sides of the request, which isolates this one charge.
    EXPECT_EQ(before - money("ticket"), pq::pet_rules::finishNowPrice(480, 240));
    // Keeps the comparison above from passing on a price of zero.
    EXPECT_GT(pq::pet_rules::finishNowPrice(480, 240), 0);
    EXPECT_TRUE(player->ask(std::make_unique<PetCompletionTraining>(), 96, 2)->isError());
}

TEST_F(LocalServerPets, CultureIsKeptOnlyWhenSaved) {
    ASSERT_FALSE(call(1, pq::pet_rules::kPayGold)->isError());
    const int32_t pet = list()->petIds.at(0);
    // Each roll is paid in diamonds and answered with the growth it offers, which the server holds
    // for this pet until it is saved or rolled again.
    auto roll = [&] {
        auto request = std::make_unique<PetRequestCulture>();
        request->petId = pet;
        request->payDiamonds = 1;
        return dynamic_cast<PetReceiveCultureValue*>(player->ask(std::move(request), 96, 12));
    };
    PetReceiveCultureValue* dropped = roll();
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(list()->hpGrowth.at(0), 0) << "a roll changes nothing before it is saved";
    PetReceiveCultureValue* kept = roll();
    ASSERT_NE(kept, nullptr);
    // Copied by value, so the comparison does not depend on how long the client keeps the received
    // message.
    const PetReceiveCultureValue changes = *kept;
    // Saving names the pet and no values: the server applies the latest roll it holds, so the
    // first one is lost. Saving is free, as the two rolls alone account for the 10 diamonds, 5
    // each.
    auto keep = std::make_unique<PetDetermineCulture>();
    keep->petId = pet;
    ASSERT_FALSE(player->ask(std::move(keep), 96, 2)->isError());
    PetGetPetListOk* pets = list();
    EXPECT_EQ(pets->hpGrowth.at(0), changes.hpGrowth);
    EXPECT_EQ(pets->attackGrowth.at(0), changes.attackGrowth);
    EXPECT_EQ(pets->defenseGrowth.at(0), changes.defenseGrowth);
    EXPECT_LE(pets->hpGrowth.at(0), pets->hpGrowthMax.at(0));
    EXPECT_EQ(money("ticket"), 100 - 10);
    auto again = std::make_unique<PetDetermineCulture>();
    again->petId = pet;
    EXPECT_TRUE(player->ask(std::move(again), 96, 2)->isError()) << "the roll was used";
}

TEST_F(LocalServerPets, InheritanceGivesThePreviewOnceEachWay) {
    ASSERT_FALSE(call(1, pq::pet_rules::kPayGold)->isError());
    ASSERT_FALSE(call(2, pq::pet_rules::kPayDiamonds)->isError());
    auto* before =
        player->askFor<PetGetInteritanceListOk>(std::make_unique<PetGetInteritanceList>());
    ASSERT_NE(before, nullptr);
    ASSERT_EQ(before->petIds.size(), 2u);
    const int32_t giver = before->petIds[0], receiver = before->petIds[1];
    // The expected result is worked out with the shared rules from the values before the change,
    // because the list read afterwards already holds the outcome. Index 0 gives and index 1
    // receives.
    const int32_t level = pq::pet_rules::inheritedLevel(before->levels[0], before->levels[1]);
    // All the figures are the receiver's except the last, the giver's bonus, which is what gets
    // passed on.
    const pq::pet_rules::InheritedValue hp =
        pq::pet_rules::inheritedValue(level, before->hpGains[1], before->hpMax[1],
                                      before->hpBonuses[1], before->hp[1], before->hpBonuses[0]);
    auto inherit = [&](int32_t from, int32_t to) {
        auto request = std::make_unique<PetPetInheritance>();
        request->petId1 = from;
        request->petId2 = to;
        return player->ask(std::move(request), 96, 19);
    };
    EXPECT_TRUE(inherit(giver, giver)->isError()) << "a pet with itself";
    // The second pet left 50 diamonds and this costs 30, hence the 20 mentioned below. The refused
    // attempt before it took nothing.
    ASSERT_FALSE(inherit(giver, receiver)->isError());
    EXPECT_TRUE(inherit(giver, receiver)->isError()) << "each gives and receives once";
    EXPECT_TRUE(inherit(receiver, giver)->isError()) << "20 diamonds left, 30 needed";
    auto* after =
        player->askFor<PetGetInteritanceListOk>(std::make_unique<PetGetInteritanceList>());
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->levels[1], level);
    EXPECT_EQ(after->hp[1], hp.value);
}
