/*
 * Checks the messages of main type 10 at three levels: the field types of each message in both
 * directions, the exact bytes of requests, and the values decoded from server messages. Received
 * messages are built with Wire or written out by hand and go through decode, while outgoing ones
 * are filled in and compared with what sent returns. RecordingHooks stands in for the surroundings
 * of the message code, supplying the channel and server and collecting the logins reported during
 * decoding. It must therefore be set up before a message is constructed or decoded.
 */
#include "MessageTestSupport.h"

#include "protocol/account/AccountMessages.h"

namespace {

using namespace pqtest;

const std::string kRecord40 = "isiiiiiiiiiiiisiiiissssiiissiSiiiiiiiiii";
// Adds field 41 as an int, field 42 as the only boolean and fields 43 to 52 as ints.
const std::string kRecord52 = kRecord40 + "ibiiiiiiiiii";

TEST(AccountMessages, FieldsInEachDirection) {
    // The first string holds the fields the client reads and the second those it writes, so 10/23
    // is only read and 10/20 only written. ofClass names the class directly, which lets
    // SDKLoginData be checked under 10/15, a pair that byPair also lists with different fields.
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
    // Values are written strictly in field order, because the wire carries type tags but no field
    // names. An int normally holds its field number plus 100, so a value of 117 found in the wrong
    // member points to field 17.
    Wire w;
    w.i32(playerId).str("Ana");
    for (int f = 3; f <= 14; ++f)
        w.i32(f == 12 ? level : 100 + f);
    // Field 15, the string that interrupts the run of ints, so the loops before and after it
    // cannot be joined.
    w.str("Guild");
    for (int f = 16; f <= 19; ++f)
        w.i32(100 + f);
    // Fields 20 to 23, followed by 24 to 29 on the next line and the string array as field 30.
    w.str("h1").str("f1").str("b1").str("w1");
    w.i32(124).i32(125).i32(126).str("wing1").str("v28").i32(129);
    w.strs({"x", "y"});
    w.i32(0); // rebirth rank
    for (int f = 32; f <= 41; ++f)
        w.i32(100 + f);
    // Field 42 is a boolean and breaks the numbering rule, so the last loop starts again at 43.
    w.boolean(true);
    for (int f = 43; f <= 52; ++f)
        w.i32(100 + f);
    return w;
}

TEST(AccountMessages, ActorRecordDecodesAndNamesTheActorToAnalytics) {
    RecordingHooks hooks;
    // These values must be in place before decode runs, since decoding the record is what reports
    // the login to the hooks.
    hooks.hasServer = true;
    hooks.serverId = 7;
    hooks.serverName = "East";
    auto record = decode<AccountRoleActorLoginOk>(recordWire(4321, 12).message(10, 23));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->playerId, 4321);
    EXPECT_EQ(record->playerName, "Ana");
    // Fields 3 to 14, 16 to 19 and 24 to 26 are ints of their own number plus 100.
    const int32_t ints[] = {
        record->ticket,   record->value4,       record->hp,         record->value6,
        record->physical, record->value8,       record->gold,       record->honor,
        record->sex,      record->level,        record->attack,     record->exp,
        record->badge,    record->critRate,     record->attackArea, record->weaponProficiency,
        record->value24,  record->nextLevelExp, record->vipLevel};
    // Pairs with the array above by position, so both must be edited together. Fields 15 and 20 to
    // 23 are missing here because they are strings and are compared separately.
    const int32_t fields[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 24, 25, 26};
    for (size_t i = 0; i < std::size(fields); ++i)
        EXPECT_EQ(ints[i], fields[i] == 12 ? 12 : 100 + fields[i]) << "field " << fields[i];
    EXPECT_EQ(record->headResource, "h1");
    EXPECT_EQ(record->faceResource, "f1");
    EXPECT_EQ(record->bodyResource, "b1");
    EXPECT_EQ(record->value28, "v28");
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
    // Fields 44 to 52 in wire order, so element i must hold 144 + i, ending with barLevel at 152.
    const int32_t tail[] = {record->communityId, record->guideStage, record->vipMark,
                            record->vipDaysLeft, record->heart,      record->bulletGuideNumber,
                            record->tipsLevel,   record->petnum,     record->barLevel};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(tail[i], 144 + i) << "field " << 44 + i;
    // The record ends at field 52 and has no value for this member, so decoding leaves it at 0.
    EXPECT_EQ(record->suona, 0);

    ASSERT_EQ(hooks.logins.size(), 1u);
    // The account name is built from the player id and the server name from name and id joined by
    // an underscore. Neither string is on the wire.
    EXPECT_EQ(hooks.logins[0].account, "acc_4321");
    EXPECT_EQ(hooks.logins[0].level, 12);
    EXPECT_EQ(hooks.logins[0].gameServer, "East_7");

    // Without a server file the server reads as an empty name with id 0.
    hooks.hasServer = false;
    // The returned record is dropped on purpose; only the login reported while decoding matters
    // here.
    decode<AccountRoleActorLoginOk>(recordWire(5, 1).message(10, 23));
    ASSERT_EQ(hooks.logins.size(), 2u);
    EXPECT_EQ(hooks.logins[1].account, "acc_5");
    EXPECT_EQ(hooks.logins[1].gameServer, "_0");
}

TEST(AccountMessages, RecordDefaultsAndAShortRecord) {
    // A record that was never decoded holds its constructor values, which differ from what reading
    // past the end of a body gives.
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
    // Reading past the end does not reject the message: decode still returns a record, with -1 for
    // a missing int and an empty array for a missing array. Code that uses the record has to
    // expect these values.
    EXPECT_EQ(record->rebirthRank, -1);
    EXPECT_EQ(record->barLevel, -1);
    EXPECT_TRUE(record->value30.empty());
}

TEST(AccountMessages, LoginTakesTheChannelIdAndSendsItsFieldsByteExact) {
    RecordingHooks hooks;
    // The channel has to be set before the next line, because the constructor of AccountLogin
    // copies it into channelId.
    hooks.channel = 7;
    AccountLogin login;
    EXPECT_EQ(login.channelId, 7);
    login.deviceId = {1, 2};
    login.password = {0xAA};
    login.appVersion = "1.8";
    // The head is eight bytes: 0, main type, sub type, a four-byte length that includes the head,
    // and the number of values. Each value begins with a type tag: 129 is a byte array with a
    // four-byte length, 6 a string with a two-byte length and 4 an int, all high byte first. Here
    // 8 + 7 + 5 + 6 + 6 + 5 + 5 + 5 = 47.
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

TEST(AccountMessages, RegistrationAndActorRequestsOnTheWire) {
    AccountRegister reg;
    reg.account = {7};
    reg.password = {8, 9};
    reg.appVersion = "1";
    reg.platform = "android";
    reg.channelId = 3;
    reg.extraInput = {5};
    // The e-mail was never set, yet it is still written as an empty array of five bytes. Leaving
    // it out would make the fourth input arrive in its place.
    const Bytes registration = {0,   10, 1, 0,   0,   0,   51,  7,             // head, 7 values
                                129, 0,  0, 0,   1,   7,                       // account
                                129, 0,  0, 0,   2,   8,   9,                  // password
                                6,   0,  1, '1',                               // version
                                6,   0,  7, 'a', 'n', 'd', 'r', 'o', 'i', 'd', // platform
                                4,   0,  0, 0,   3,                            // channel
                                129, 0,  0, 0,   0,                            // e-mail
                                129, 0,  0, 0,   1,   5};                      // fourth input
    EXPECT_EQ(sent(reg), registration);

    AccountCreateRoleActor actor;
    actor.actorName = "Ana";
    actor.sex = 1;
    actor.device = "pc";
    // The sex has tag 1 and takes two bytes, not the five of an int, which gives 8 + 6 + 2 + 5 =
    // 21.
    EXPECT_EQ(sent(actor), (Bytes{0, 10, 10, 0,   0,   0,   21, 3, // head, 3 values
                                  6, 0,  3,  'A', 'n', 'a',        // name
                                  1, 1,                            // sex, one byte
                                  6, 0,  2,  'p', 'c'}));          // device

    AccountRoleActorLogin in;
    in.actorName = "Ana";
    in.macAddress = "m";
    EXPECT_EQ(sent(in), (Bytes{0, 10, 22, 0, 0, 0, 18, 2, 6, 0, 3, 'A', 'n', 'a', 6, 0, 1, 'm'}));

    // After the count come six parallel arrays, with index i describing the same actor in each: Bo
    // has level 4, sex 1, 60 tickets, 800 gold and rebirth rank 2.
    const Bytes actors = Wire()
                             .i32(2)
                             .strs({"Ana", "Bo"})
                             .ints({3, 4})
                             .ints({0, 1})
                             .ints({50, 60})
                             .ints({700, 800})
                             .ints({0, 2})
                             .message(10, 13);
    auto list = decode<AccountSendRoleActorList>(actors);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->actorCount, 2);
    EXPECT_EQ(list->actorNames, (std::vector<std::string>{"Ana", "Bo"}));
    EXPECT_EQ(list->levels, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(list->sexes, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(list->tickets, (std::vector<int32_t>{50, 60}));
    EXPECT_EQ(list->golds, (std::vector<int32_t>{700, 800}));
    EXPECT_EQ(list->rebirthRanks, (std::vector<int32_t>{0, 2}));
}

TEST(AccountMessages, LoginFailureStoresTheRegistrationPairUntilDecoded) {
    auto made = MessageFactory::CreateProtocol(10, 32);
    ASSERT_TRUE(made);
    // The factory is asked for sub 32 but returns a message that carries sub 3. Code that looks at
    // sub before decoding would take it for 10/3.
    EXPECT_EQ(made->sub, 3);
    const Bytes wire = {0, 10, 32, 0, 0, 0, 14, 1, 6, 0, 3, 'b', 'a', 'd'};
    auto fail = decode<AccountLoginFail>(wire);
    ASSERT_TRUE(fail);
    // Decoding stores the sub from the head, so from here on the message reports the pair it
    // really arrived under.
    EXPECT_EQ(fail->sub, 32);
    EXPECT_EQ(fail->message, "bad");
}

TEST(AccountMessages, RepeatLoginWritesNothing) {
    AccountRepeatLogin repeat;
    // Set so that a written field would show up in the bytes. The result is only the eight-byte
    // head, with length 8 and no values.
    repeat.message = "elsewhere";
    EXPECT_EQ(sent(repeat), (Bytes{0, 10, 33, 0, 0, 0, 8, 0}));
}

} // namespace
