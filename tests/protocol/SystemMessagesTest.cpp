/*
 * Checks system messages against the wire format: replies are built value by value with Wire and
 * decoded, and the heartbeat is compared byte by byte. Decoding an island state also has a side
 * effect, since it passes two of its values on to a globally installed settings object; one test
 * installs a recorder for this and another leaves it out. Further cases cover a reply that ends
 * early and two request ids that share a class.
 */
#include "protocol/system/SystemMessages.h"
#include "MessageTestSupport.h"
#include "protocol/system/BindAccountTipsSettings.h"

#include <gtest/gtest.h>

namespace {

using pqtest::Bytes;
using pqtest::decode;
using pqtest::sent;
using pqtest::Wire;

// Logs both setters into one list, tagged 'd' or 'l', so that a test can check the order between
// them as well as the values.
struct RecordingTips : pq::BindAccountTipsSettings {
    std::vector<std::pair<char, float>> calls;
    void setDelta(float seconds) override { calls.push_back({'d', seconds}); }
    void setLevel(int level) override { calls.push_back({'l', float(level)}); }
};

// Registers the recorder for the life of a test. The destructor body runs before the member is
// destroyed, so the global pointer is cleared while the recorder still exists and later tests
// cannot reach a dead object.
struct InstalledTips {
    RecordingTips tips;
    InstalledTips() { pq::setBindAccountTipsSettings(&tips); }
    ~InstalledTips() { pq::setBindAccountTipsSettings(nullptr); }
};

/// The 50 values of an island state in wire order, every one different from its default.
Bytes fullIslandState() {
    Wire w;
    w.i32(4);                                  // 1 festivalState
    // Even field numbers are true and odd ones false, so reading one field too early or too late
    // shows up.
    for (int i = 2; i <= 10; ++i)              // 2 to 10
        w.boolean(i % 2 == 0);                 // showRedemption true, value3 false, ...
    for (int level : {11, 12, 13, 14, 15, 16}) // 11 to 16
        w.i32(level * 10);
    w.boolean(true).i32(2).i32(10).i32(600);      // 17 value17, teachMode, bindTips level, delta
    w.boolean(true).boolean(true).boolean(false); // 21 value21, showNotice, showSquare
    w.i32(24).i32(25);                            // exp bonuses
    w.boolean(true).boolean(false).boolean(true); // 26 to 28
    for (int v = 29; v <= 35; ++v)                // 29 to 35
        w.i32(v);
    w.boolean(true).boolean(false).boolean(true);     // 36 to 38
    w.i32(39).i32(-1);                                // challengeValue, king icon not offered
    w.boolean(false).i32(42).i32(-1);                 // value41, exchange, world boss not offered
    // A new state has both of these set to true, so sending false differs from the defaults.
    w.boolean(false).boolean(false);                  // value44, showRebirth
    w.i32(46).i32(47).i32(48).str("v49").str("海岛"); // 46 to 50
    return w.message(80, 8);
}

TEST(SystemIslandState, DecodesAllFiftyFieldsInOrderAndFeedsTheReminder) {
    InstalledTips installed;
    auto state = decode<SystemGetIslandStateOk>(fullIslandState());
    ASSERT_TRUE(state);
    EXPECT_EQ(state->valueCount, 50);
    EXPECT_EQ(state->festivalState, 4);
    EXPECT_TRUE(state->showRedemption);
    EXPECT_FALSE(state->value3);
    EXPECT_TRUE(state->showInvite);
    EXPECT_EQ(state->strengthenOpenLevel, 110);
    EXPECT_EQ(state->qualifyingOpenLevel, 160);
    EXPECT_TRUE(state->value17);
    EXPECT_EQ(state->teachMode, 2);
    EXPECT_EQ(state->bindTipsLevel, 10);
    EXPECT_EQ(state->bindTipsDelta, 600);
    EXPECT_TRUE(state->showNotice);
    EXPECT_FALSE(state->showSquare);
    EXPECT_EQ(state->expAddChannel6, 25);
    EXPECT_TRUE(state->showRecover);
    EXPECT_EQ(state->islandInviteChance, 29);
    EXPECT_EQ(state->petInheritanceOpenLevel, 35);
    EXPECT_TRUE(state->showBindTips);
    EXPECT_EQ(state->kingOpenLevel, -1);
    EXPECT_FALSE(state->value41);
    EXPECT_EQ(state->worldBossOpenLevel, -1);
    EXPECT_FALSE(state->showRebirth);
    EXPECT_EQ(state->getCrossLevel(), 47);
    EXPECT_EQ(state->value49, "v49");
    EXPECT_EQ(state->touchDialogText, "海岛");

    // The reminder gets the interval as a float, then the level.
    const std::vector<std::pair<char, float>> expected = {{'d', 600.0f}, {'l', 10.0f}};
    EXPECT_EQ(installed.tips.calls, expected);
}

TEST(SystemIslandState, ShortReplyReadsTheEndValuesAndDecodesWithoutAReceiver) {
    // Only the first value arrives; every later field reads the reader's end values.
    auto state = decode<SystemGetIslandStateOk>(Wire().i32(3).message(80, 8));
    ASSERT_TRUE(state);
    EXPECT_EQ(state->festivalState, 3);
    EXPECT_EQ(state->kingOpenLevel, -1);
    EXPECT_EQ(state->worldBossOpenLevel, -1);
    EXPECT_TRUE(state->showVip);
    EXPECT_EQ(state->touchDialogText, "");

    // The defaults are not the end values: worldBossOpenLevel starts at 20, yet the short reply
    // above left it at -1, so decoding overwrites even the fields that did not arrive.
    SystemGetIslandStateOk fresh;
    EXPECT_TRUE(fresh.value41);
    EXPECT_EQ(fresh.worldBossOpenLevel, 20);
    EXPECT_TRUE(fresh.value44);
    EXPECT_TRUE(fresh.showRebirth);
    fresh.setCrossLevel(9);
    EXPECT_EQ(fresh.crossLevel, 9);
}

// Asking the factory for sub 11 gives a request that still carries 7, the id its class sets, so
// the object does not tell which id it was made for.
TEST(SystemMessages, BothIslandRequestsAreTheSameClassWithItsOwnPair) {
    for (uint8_t sub : {7, 11}) {
        auto request = MessageFactory::CreateProtocol(80, sub);
        ASSERT_TRUE(dynamic_cast<SystemGetIslandState*>(request.get())) << int(sub);
        EXPECT_EQ(request->sub, 7);
    }
}

TEST(SystemMessages, HeartbeatBytes) {
    SystemShakeHands beat;
    beat.code = 1;
    // The head takes 8 bytes: the message pair in the second and third, then the length of the
    // whole message in four bytes, high byte first, then the number of values. An int is the tag 4
    // and four bytes, so the length is 8 + 5 = 13.
    const Bytes expected = {0, 80, 4, 0, 0, 0, 13, 1, 4, 0, 0, 0, 1};
    EXPECT_EQ(sent(beat), expected);
}

} // namespace
