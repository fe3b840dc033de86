#include "MessageTestSupport.h"

#include "protocol/account/AccountMessages.h"

namespace {

using namespace pqtest;

const std::string kRecord40 = "isiiiiiiiiiiiisiiiissssiiissiSiiiiiiiiii";
const std::string kRecord52 = kRecord40 + "ibiiiiiiiiii";

TEST(AccountMessages, FieldsInEachDirection) {
    expectShapes({
        byPair(10, 1, "", "YYssiYY"),
        byPair(10, 2, "", ""),
        byPair(10, 3, "s", "s"),
        byPair(10, 10, "", "sys"),
        byPair(10, 12, "", ""),
        byPair(10, 13, "iSIIIII", "iSIIIII"),
        byPair(10, 15, "", "iS"),
        byPair(10, 16, "ss", "ss"),
        byPair(10, 20, "", "YYYsiiY"),
        byPair(10, 21, "", ""),
        byPair(10, 22, "ss", "ss"),
        byPair(10, 23, kRecord52, ""),
        byPair(10, 24, "", "i"),
        byPair(10, 25, "s", ""),
        ofClass<AccountSetToken>(10, 26, "", "ss"),
        ofClass<AccountToBackGround>(10, 28, "s", "s"),
        ofClass<AccountFromBackGround>(10, 29, "s", "s"),
        {[] { return MessageFactory::CreateProtocol(10, 32); }, 10, 3, "s", "s"},
        byPair(10, 33, "s", ""),
        byPair(10, 50, "", "ss"),
        byPair(10, 51, "", ""),
        byPair(10, 52, "", "s"),
        byPair(10, 53, "s", "s"),
        byPair(10, 56, "s", "s"),
        byPair(10, 57, "", "YY"),
        byPair(10, 58, "i", ""),
        byPair(10, 59, "", "i"),
        ofClass<SDKLoginData>(10, 15, "s", "s"),
    });
}

// The record as the server sends it; every field distinct so that a shifted field shows.
Wire recordWire(int32_t playerId, int32_t level) {
    Wire w;
    w.i32(playerId).str("Ana");
    for (int f = 3; f <= 14; ++f)
        w.i32(f == 12 ? level : 100 + f);
    w.str("Guild");
    for (int f = 16; f <= 19; ++f)
        w.i32(100 + f);
    w.str("h1").str("f1").str("b1").str("w1");
    w.i32(124).i32(125).i32(126).str("wing1").str("v28").i32(129);
    w.strs({"x", "y"});
    w.i32(0); // rebirth rank
    for (int f = 32; f <= 41; ++f)
        w.i32(100 + f);
    w.boolean(true);
    for (int f = 43; f <= 52; ++f)
        w.i32(100 + f);
    return w;
}

TEST(AccountMessages, ActorRecordDecodesAndNamesTheActorToAnalytics) {
    RecordingHooks hooks;
    hooks.hasServer = true;
    hooks.serverId = 7;
    hooks.serverName = "East";
    auto record = decode<AccountRoleActorLoginOk>(recordWire(4321, 12).message(10, 23));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->playerId, 4321);
    EXPECT_EQ(record->playerName, "Ana");
    EXPECT_EQ(record->ticket, 103);
    EXPECT_EQ(record->level, 12);
    EXPECT_EQ(record->communityName, "Guild");
    EXPECT_EQ(record->weaponResource, "w1");
    EXPECT_EQ(record->wingResource, "wing1");
    EXPECT_EQ(record->weaponStrengthenLevel, 129);
    EXPECT_EQ(record->value30, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(record->rebirthRank, 0);
    EXPECT_EQ(record->value32, 132);
    EXPECT_EQ(record->value40, 140);
    EXPECT_EQ(record->qualifyingTier, 141);
    EXPECT_TRUE(record->doubleExpCard);
    EXPECT_EQ(record->value43, 143);
    EXPECT_EQ(record->heart, 148);
    EXPECT_EQ(record->tipsLevel, 150);
    EXPECT_EQ(record->barLevel, 152);
    EXPECT_EQ(record->suona, 0);

    ASSERT_EQ(hooks.logins.size(), 1u);
    EXPECT_EQ(hooks.logins[0].account, "acc_4321");
    EXPECT_EQ(hooks.logins[0].level, 12);
    EXPECT_EQ(hooks.logins[0].gameServer, "East_7");

    // Without a server file the server reads as an empty name with id 0.
    hooks.hasServer = false;
    decode<AccountRoleActorLoginOk>(recordWire(5, 1).message(10, 23));
    ASSERT_EQ(hooks.logins.size(), 2u);
    EXPECT_EQ(hooks.logins[1].account, "acc_5");
    EXPECT_EQ(hooks.logins[1].gameServer, "_0");
}

TEST(AccountMessages, RecordDefaultsAndAShortRecord) {
    AccountRoleActorLoginOk fresh;
    EXPECT_EQ(fresh.rebirthRank, AccountRoleActorLoginOk::kUndecodedRebirthRank);
    EXPECT_EQ(fresh.heart, 0);
    EXPECT_EQ(fresh.bulletGuideNumber, 0);
    EXPECT_EQ(fresh.tipsLevel, 0);
    EXPECT_EQ(fresh.petnum, 0);

    // A record cut after field 30: the rest read as the codec's end values.
    Wire cut;
    cut.i32(1).str("Ana");
    auto record = decode<AccountRoleActorLoginOk>(cut.message(10, 23));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->playerName, "Ana");
    EXPECT_EQ(record->rebirthRank, -1);
    EXPECT_EQ(record->barLevel, -1);
    EXPECT_TRUE(record->value30.empty());
}

TEST(AccountMessages, LoginTakesTheChannelIdAndSendsItsFieldsByteExact) {
    RecordingHooks hooks;
    hooks.channel = 7;
    AccountLogin login;
    EXPECT_EQ(login.channelId, 7);
    login.deviceId = {1, 2};
    login.password = {0xAA};
    login.appVersion = "1.8";
    const Bytes expected = {0,   10, 20, 0,   0,   0,    47, 7, // head
                            129, 0,  0,  0,   2,   1,    2,     // device id
                            129, 0,  0,  0,   0,                // account
                            129, 0,  0,  0,   1,   0xAA,        // password
                            6,   0,  3,  '1', '.', '8',         // version
                            4,   0,  0,  0,   7,                // channel
                            4,   0,  0,  0,   0,                // value 6
                            129, 0,  0,  0,   0};               // old device id
    EXPECT_EQ(sent(login), expected);
}

TEST(AccountMessages, LoginFailureStoresTheRegistrationPairUntilDecoded) {
    auto made = MessageFactory::CreateProtocol(10, 32);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->sub, 3);
    const Bytes wire = {0, 10, 32, 0, 0, 0, 14, 1, 6, 0, 3, 'b', 'a', 'd'};
    auto fail = decode<AccountLoginFail>(wire);
    ASSERT_TRUE(fail);
    EXPECT_EQ(fail->sub, 32);
    EXPECT_EQ(fail->message, "bad");
}

TEST(AccountMessages, RepeatLoginWritesNothing) {
    AccountRepeatLogin repeat;
    repeat.message = "elsewhere";
    EXPECT_EQ(sent(repeat), (Bytes{0, 10, 33, 0, 0, 0, 8, 0}));
}

} // namespace
