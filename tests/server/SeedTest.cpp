// Journeys choose the starting state through a seed file: accounts and their actors (level,
// money, items, tutorial progress, friends, mail, pets), values for actors created later, and
// island values. A seeded level-9 actor then walks the level-up road with one world line.
#include "ServerTestSupport.h"

#include "protocol/friend/FriendMessages.h"
#include "protocol/mail/MailMessages.h"
#include "protocol/pet/PetMessages.h"
#include "protocol/system/SystemMessages.h"
#include "protocol/task/TaskMessages.h"

#include <nlohmann/json.hpp>

using namespace pqtest;

namespace {

// One account with two actors, shared by the first two tests, which assert these very numbers: a
// changed value here needs the matching expectation changed too. Account and password are the same
// text because the guest log-in sends the device id as both. Item 2201 appears twice on purpose,
// to fill two ring seats.
const char* const kSeed = R"({
  "accounts": [
    {"account": "dev-seed", "password": "dev-seed", "guest": true, "actors": [
      {"name": "Sampo", "level": 9, "exp": 570, "gold": 5000, "ticket": 99, "suona": 2,
       "tutorialDone": true,
       "items": [{"id": 1003, "count": 1, "worn": true}, {"id": 2101, "count": 1, "worn": true},
                 {"id": 2201, "count": 1, "worn": true}, {"id": 2201, "count": 1, "worn": true}],
       "friends": ["Siiri"],
       "mails": [{"from": "Keeper", "title": "Hi", "text": "Welcome", "read": false}]},
      {"name": "Siiri", "sex": 1, "level": 3, "tutorialStep": 25,
       "pets": [{"id": 4, "kind": 2, "level": 3, "played": 1}, {"id": 7, "kind": 1}],
       "petSlots": 6}
    ]}
  ],
  "newActor": {"level": 4, "gold": 777, "tutorialDone": true},
  "island": {"showNotice": true}
})";

// Starts no server in SetUp, because each test has to choose its seed first. client() reads the
// port from the running server, so a start call must come before it.
class LocalServerSeeds : public ServerFixture {};

TEST_F(LocalServerSeeds, SeededActorsStartWithTheirLevelMoneyItemsAndProgress) {
    startSeeded(kSeed);
    auto c = client();
    ASSERT_TRUE(c->logInAsGuest("dev-seed"));
    auto* list = c->actorList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->actorCount, 2);

    // The record belongs to the client's list of replies, so it stays readable through later
    // requests for as long as c lives.
    auto* record = c->actorLogin("Sampo");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->level, 9);
    EXPECT_EQ(record->gold, 5000);
    EXPECT_EQ(record->ticket, 99);
    EXPECT_EQ(record->guideStage, 0);
    // A newly created actor carries weapon1a, as the room tests show, so this value tells that the
    // seed's worn items reached the record.
    EXPECT_EQ(record->weaponResource, "weapon3a");
    EXPECT_EQ(record->wingResource, "wing1");
    auto* tasks = c->askFor<TaskTiroTaskOk>(std::make_unique<TaskTiroTask>());
    ASSERT_NE(tasks, nullptr);
    EXPECT_TRUE(tasks->taskIds.empty());
    auto worn = std::make_unique<PlayerGetBodyEquipment>();
    worn->playerId = record->playerId;
    auto* body = c->askFor<PlayerGetBodyEquipmentOk>(std::move(worn));
    ASSERT_NE(body, nullptr);
    // Two worn copies of one id must take seats 5 and 6 side by side, not replace each other in
    // one seat.
    EXPECT_EQ(body->itemIds[5], 2201) << "first ring";
    EXPECT_EQ(body->itemIds[6], 2201) << "second ring";
    auto* island = c->askFor<SystemGetIslandStateOk>(std::make_unique<SystemGetIslandState>());
    ASSERT_NE(island, nullptr);
    EXPECT_TRUE(island->showNotice);
    auto* mail = c->askFor<MailLoginCheckMailOk>(std::make_unique<MailLoginCheckMail>());
    ASSERT_NE(mail, nullptr);
    EXPECT_TRUE(mail->hasNewMail);
    EXPECT_EQ(mail->newMailCount, 1);

    auto* friends = c->askFor<FriendSendFriendList>(std::make_unique<FriendGetFriendList>());
    ASSERT_NE(friends, nullptr);
    ASSERT_EQ(friends->playerNames.size(), 1u);
    EXPECT_EQ(friends->playerNames[0], "Siiri");
    // Siiri has not logged in yet. The same list is asked for again further down, once she has,
    // and must then show her online.
    EXPECT_FALSE(friends->online[0]);
    EXPECT_TRUE(friends->sexes[0]);

    // The other actor keeps its tutorial at the seeded step.
    auto other = client();
    // A second connection to the same account. The first one stays open, since it later has to see
    // this actor as online.
    ASSERT_TRUE(other->logInAsGuest("dev-seed"));
    const AccountRoleActorLoginOk* siiri = other->actorLogin("Siiri");
    ASSERT_NE(siiri, nullptr);
    EXPECT_EQ(siiri->petnum, 2);
    auto* steps = other->askFor<TaskTiroTaskOk>(std::make_unique<TaskTiroTask>());
    ASSERT_NE(steps, nullptr);
    // An unfinished tutorial gives exactly one entry carrying the seeded step, 25, where the
    // finished one above gave an empty task list.
    ASSERT_EQ(steps->steps.size(), 1u);
    EXPECT_EQ(steps->interfaceIds[0], -1);
    EXPECT_EQ(steps->steps[0], 25);
    // Its seeded pets are its own, counted in its record, with their places.
    auto* pets = other->askFor<PetGetPetListOk>(std::make_unique<PetGetPetList>());
    ASSERT_NE(pets, nullptr);
    // Pets come in the order of the seed, so index 0 below is pet 4, with level 3 and "played" 1
    // shown as its battle flag.
    EXPECT_EQ(pets->petIds, (std::vector<int32_t>{4, 7}));
    EXPECT_EQ(pets->levels[0], 3);
    EXPECT_EQ(pets->inBattle[0], 1);
    EXPECT_EQ(pets->openSlots, 6);
    // A fresh request is needed, as the earlier list is a recorded reply that never changes. The
    // wait looks only at replies newer than the request, so it cannot return that old offline
    // list.
    auto* online = c->askFor<FriendSendFriendList>(std::make_unique<FriendGetFriendList>());
    ASSERT_NE(online, nullptr);
    ASSERT_EQ(online->online.size(), 1u);
    EXPECT_TRUE(online->online[0]);

    // An actor made later takes the seed's values for new actors.
    auto fresh = client();
    // This device has no actor in the seed, so enterAs finds an empty list and creates one, which
    // is the case the "newActor" values are for.
    auto* made = fresh->enterAs("dev-new", "Ronja");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->level, 4);
    EXPECT_EQ(made->gold, 777);
    EXPECT_EQ(made->guideStage, 0);
}

TEST_F(LocalServerSeeds, AWorldLineFillsTheLevelAndPushesTheLevelUp) {
    startSeeded(kSeed);
    auto c = client();
    ASSERT_TRUE(c->logInAsGuest("dev-seed"));
    auto* record = c->actorLogin("Sampo");
    ASSERT_NE(record, nullptr);
    // Replies are recorded only for pairs already listened to, so this must precede the chat line
    // or the pushes would be lost.
    c->listen({{21, 47}, {21, 33}, {21, 48}, {16, 2}});
    const size_t from = c->count();
    auto line = std::make_unique<ChatSendMessage>();
    line->channel = 0;
    line->text = "level me up";
    // Waiting for the echo is enough: replies are recorded in order of arrival, so whatever came
    // before it is already in the list.
    ASSERT_NE(c->ask(std::move(line), 16, 2), nullptr);

    // Positions in the recorded list stand for the order of arrival. indexOf does not wait and
    // gives -1 for a missing push, hence the checks before these indexes are used with at(). The
    // order of the attributes push against the other two is left open.
    const int attributes = c->indexOf(21, 47, from), info = c->indexOf(21, 33, from),
              level = c->indexOf(21, 48, from), echo = c->indexOf(16, 2, from);
    ASSERT_GE(attributes, 0);
    ASSERT_GE(info, 0);
    ASSERT_GE(level, 0);
    EXPECT_LT(attributes, echo);
    EXPECT_LT(info, level) << "the record is refreshed before the popup asks for attributes";
    EXPECT_LT(level, echo);
    EXPECT_EQ(dynamic_cast<PlayerLevelUp*>(c->at(level))->level, 10);
    auto* refreshed = dynamic_cast<PlayerGetPlayerInfoOk*>(c->at(info));
    EXPECT_EQ(refreshed->level, 10);
    // The record from the log-in is a separate message and still holds the level 9 values, which
    // makes it the baseline here.
    EXPECT_GT(refreshed->hp, record->hp);
    EXPECT_GT(refreshed->nextLevelExp, record->nextLevelExp);

    auto* text = c->askFor<PlayerGetAttributeOk>(std::make_unique<PlayerGetAttribute>());
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->attributes.find("Level 10"), std::string::npos);

    // Plain start() names no seed file but keeps the data folder, so level 10 can only come from
    // what the first server saved. The new server needs a new client.
    start(); // the level stays after a restart, and the seed is not applied again
    auto again = client();
    ASSERT_TRUE(again->logInAsGuest("dev-seed"));
    auto* kept = again->actorLogin("Sampo");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->level, 10);
}

TEST_F(LocalServerSeeds, ASeedThatBreaksTheFormatStopsTheStart) {
    // Each entry strays from the format in one way, so a failure points to one rule. The fifth,
    // for example, uses pet kinds 1 and 2, which the good seed also uses, and is wrong only in
    // repeating pet id 1.
    const std::vector<std::string> broken = {
        R"({"accounts": [{"account": "a", "password": "p", "actors": [{"name": "X", "levle": 3}]}]})",
        R"({"accounts": [{"account": "a", "password": "p", "actors": [{"name": "123"}]}]})",
        R"({"accounts": [{"account": "a", "password": "p", "actors": [{"name": "X", "items": [{"id": 5}]}]}]})",
        R"({"accounts": [{"account": "a", "password": "p", "actors": [{"name": "X", "pets": [{"id": 1, "kind": 99}]}]}]})",
        R"({"accounts": [{"account": "a", "password": "p", "actors": [{"name": "X", "pets": [{"id": 1, "kind": 1}, {"id": 1, "kind": 2}]}]}]})",
        R"({"island": {"showNotise": true}})",
        R"({"island": {"showNotice": 3}})",
        R"({"battle": {"turnSecs": 5}})",
        R"({"battle": {"turnSeconds": 0}})",
        R"({"actors": []})",
        R"([1, 2])",
        R"({not json)",
    };
    for (const std::string& seed : broken) {
        const auto path = dir / "bad.json";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the server reads it. Each pass overwrites the same file.
        std::ofstream(path) << seed;
        ServerOptions o = options();
        o.seedFile = path.string();
        // Built directly because the fixture's start() asserts success, while here the start has
        // to fail.
        LocalServer bad(o);
        EXPECT_FALSE(bad.start()) << seed;
    }
}

} // namespace
