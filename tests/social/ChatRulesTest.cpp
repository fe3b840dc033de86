// The chat's small rules: who a private line goes to, the input limits, the speaker colours,
// what a channel means outside the panel and what a system banner switches.
#include "social/chat/ChatRules.h"

#include <gtest/gtest.h>

using namespace pq::chat;

namespace {

// Calls the free functions of the chat rules with plain values and checks what they return, so no
// scene, connection or global state is needed. Two tests walk a table of cases and stream the
// input, so that a failure names its row. The others compare single calls. Order matters only for
// the event switches, where each result is fed into the next call.
TEST(ChatRules, PrivateReceiverIsAnIdOnlyWhenItIsAWholeValidNumber) {
    struct Case {
        const char* nameBox;
        bool sent;
        const char* name;
        // An id of -1 means the line goes by name. The 0 in the refused rows is filler and is
        // never compared.
        int32_t id;
    };
    const Case cases[] = {
        {"12345", true, "", 12345},
        {"2147483647", true, "", 2147483647},
        {"7up", true, "7up", -1}, // a name that starts with digits is still a name
        {"Anna", true, "Anna", -1},
        {" 42", true, " 42", -1},
        {"", false, "", 0},
        {"0", false, "", 0},
        {"000", false, "", 0},
        {"2147483648", false, "", 0}, // beyond the id range: refused, never wrapped
        {"123456789012345678901234567890", false, "", 0},
    };
    for (const Case& c : cases) {
        std::optional<PrivateTarget> target = privateTarget(c.nameBox);
        ASSERT_EQ(target.has_value(), c.sent) << c.nameBox;
        // A refused name box has no target, so reading it further would be undefined.
        if (!target) continue;
        EXPECT_EQ(target->name, c.name) << c.nameBox;
        EXPECT_EQ(target->id, c.id) << c.nameBox;
    }
}

TEST(ChatRules, InputLimitsFollowChannelAndLanguage) {
    EXPECT_EQ(inputLimit(kWorld, "zh-Hans"), 20);
    EXPECT_EQ(inputLimit(kCurrentScene, "zh-Hans"), 40);
    EXPECT_EQ(inputLimit(kWorld, "en"), 40);
    EXPECT_EQ(inputLimit(kCurrentScene, "en"), 80);
    EXPECT_EQ(inputLimit(kColour, "pt"), 40);
    EXPECT_EQ(inputLimit(kPrivate, "ja"), 80) << "chosen in the pop-up";
    EXPECT_EQ(privateTalkLimit("ja"), 40) << "started from another screen";
    EXPECT_EQ(privateTalkLimit("en"), 80);
    // These channels give no value at all, which a caller must tell apart from a number.
    EXPECT_EQ(inputLimit(kSystem, "en"), std::nullopt);
    EXPECT_EQ(inputLimit(kUnused, "en"), std::nullopt);
}

TEST(ChatRules, ChannelsMapToTabsQueuesAndSpeakers) {
    const struct {
        int32_t channel;
        int tab;
        Queue queue;
    } table[] = {
        {kWorld, kAllTab, Queue::Banner},
        {kCurrentScene, kAllTab, Queue::Line},
        {kCommunity, kCommunityTab, Queue::Line},
        {kUnused, kAllTab, Queue::None},
        {kPrivate, kPrivateTab, Queue::Line},
        {kSystem, kAllTab, Queue::Banner},
        {kColour, kAllTab, Queue::Banner},
        {7, kAllTab, Queue::None},
        {-1, kAllTab, Queue::None},
    };
    for (const auto& row : table) {
        EXPECT_EQ(tabOfChannel(row.channel), row.tab) << row.channel;
        EXPECT_EQ(queueOfChannel(row.channel), row.queue) << row.channel;
    }
    // The way back is not an inverse: kWorld also maps to kAllTab, yet that tab yields
    // kCurrentScene.
    EXPECT_EQ(channelOfTab(kAllTab), kCurrentScene);
    EXPECT_EQ(channelOfTab(kPrivateTab), kPrivate);
    EXPECT_EQ(channelOfTab(kCommunityTab), kCommunity);

    // The second argument counts for kWorld and the third for kColour, so five colour speakers do
    // not help a world line. A count of -1 is as good as none.
    EXPECT_TRUE(lacksSpeaker(kWorld, 0, 5));
    EXPECT_FALSE(lacksSpeaker(kWorld, 1, 0));
    EXPECT_TRUE(lacksSpeaker(kColour, 5, -1));
    EXPECT_FALSE(lacksSpeaker(kCurrentScene, 0, 0));
}

// The fraction is dropped and the rest taken modulo 7: 15.2 becomes 15, and 15 modulo 7 is colour
// 1.
TEST(ChatRules, SpeakerColoursCycleInTableOrderAndWrap) {
    EXPECT_EQ(speakerColour(0), kSpeakerColours[0]);
    EXPECT_EQ(speakerColour(0.95f), kSpeakerColours[0]);
    EXPECT_EQ(speakerColour(1), kSpeakerColours[1]);
    EXPECT_EQ(speakerColour(6.5f), kSpeakerColours[6]);
    EXPECT_EQ(speakerColour(7), kSpeakerColours[0]);
    EXPECT_EQ(speakerColour(15.2f), kSpeakerColours[1]);
}

TEST(ChatRules, BannersSwitchEventsAndFireworksForOthersWeddingsOnly) {
    EXPECT_TRUE(wantsFireworks(kAnnouncement, "Bert", "Cleo", "Anna"));
    EXPECT_FALSE(wantsFireworks(kAnnouncement, "Cleo", "Cleo", "Anna")) << "the spouse";
    EXPECT_FALSE(wantsFireworks(kAnnouncement, "Anna", "", "Anna")) << "oneself";
    EXPECT_FALSE(wantsFireworks(42, "Bert", "Cleo", "Anna")) << "not the system";

    // Each call returns the new pair, so a sender that touched the other switch would show in a
    // later check.
    EventSwitches s{0, 0};
    s = applySwitchSender(kSetFirstSwitch, s);
    EXPECT_EQ(s.first, 1);
    s = applySwitchSender(kSetSecondSwitch, s);
    EXPECT_EQ(s.second, 1);
    s = applySwitchSender(kClearFirstSwitch, s);
    EXPECT_EQ(s.first, 0);
    EXPECT_EQ(s.second, 1);
    s = applySwitchSender(kAnnouncement, s);
    EXPECT_EQ(s.second, 1) << "other senders change nothing";
    s = applySwitchSender(kClearSecondSwitch, s);
    EXPECT_EQ(s.second, 0);

    // Experience needs the first id to equal the second; 10 is the world amount and 20 the colour
    // amount.
    EXPECT_EQ(earnedExperience(kWorld, 7, 7, 10, 20), 10);
    EXPECT_EQ(earnedExperience(kColour, 7, 7, 10, 20), 20);
    EXPECT_EQ(earnedExperience(kWorld, 8, 7, 10, 20), 0);
    EXPECT_EQ(earnedExperience(kCurrentScene, 7, 7, 10, 20), 0);
}

} // namespace
