// The bag's rules as tables: tabs and their rows, page buttons, what a row's count and days
// show, use and tap actions, the gift gate and the lock dialog's values from the worn list.
#include "player/BagRules.h"
#include "protocol/player/PlayerMessages.h"

#include <gtest/gtest.h>

namespace bag = pq::bag;

TEST(BagRules, TabsAskForTheirCodeAndShowTheirKinds) {
    EXPECT_EQ(bag::tabCodeForTag(0), bag::kWeaponsTab);
    EXPECT_EQ(bag::tabCodeForTag(1), bag::kDressTab);
    EXPECT_EQ(bag::tabCodeForTag(2), bag::kOtherTab);
    // A tag outside 0 to 2 is expected to land on the other tab rather than fail; 7 stands for
    // such a tag.
    EXPECT_EQ(bag::tabCodeForTag(7), bag::kOtherTab);
    struct Case {
        int tag, kind;
        bool shown;
    };
    // The rows sit on both sides of each border between tabs: kind 1 belongs to tag 0 and kind 2
    // to tag 1, kind 4 to tag 1 and kind 5 to tag 2.
    for (Case c : {Case{0, 0, true},
                   {0, 1, true},
                   {0, 2, false},
                   {1, 2, true},
                   {1, 4, true},
                   {1, 5, false},
                   {1, 1, false},
                   {2, 5, true},
                   {2, 10, true},
                   {2, 4, false},
                   {2, 0, false}})
        EXPECT_EQ(bag::rowFitsTab(c.tag, c.kind), c.shown) << c.tag << " " << c.kind;
}

TEST(BagRules, PageButtonsFollowThePageAndTheCount) {
    struct Case {
        int page, count;
        bool previous, next;
    };
    // Pages count from 1, so page 1 of 3 offers next alone and page 3 of 3 previous alone. A count
    // of 0 offers neither, whether the page says 0 or 1.
    for (Case c : {Case{1, 1, false, false},
                   {1, 0, false, false},
                   {1, 3, false, true},
                   {2, 3, true, true},
                   {3, 3, true, false},
                   {0, 0, false, false}}) {
        const bag::PageButtons b = bag::pageButtons(c.page, c.count);
        EXPECT_EQ(b.previous, c.previous) << c.page << "/" << c.count;
        EXPECT_EQ(b.next, c.next) << c.page << "/" << c.count;
    }
}

TEST(BagRules, CountAndDaysPickWhatTheRowShows) {
    using R = bag::Remaining;
    struct Case {
        int count, days;
        R shown;
    };
    // A count of -1 means there is no stack, and the days decide: -1 or 10000 is permanent, 9999
    // still runs out, 0 asks for renewal. A count of 0 or 5 wins over the days, so 5 with 0 days
    // is still a stack.
    for (Case c : {Case{-1, -1, R::Permanent},
                   {-1, 10000, R::Permanent},
                   {-1, 9999, R::TimeLeft},
                   {-1, 3, R::TimeLeft},
                   {-1, 0, R::Renew},
                   {5, 0, R::Stack},
                   {0, -1, R::Stack}})
        EXPECT_EQ(bag::remainingShown(c.count, c.days), c.shown) << c.count << " " << c.days;
    // The digits count by value: leading zeros do not matter, and twenty nines, too large for 64
    // bits, must still read as permanent instead of overflowing.
    for (const char* text : {"-1", "10000", "0010000", "99999999999999999999"})
        EXPECT_TRUE(bag::isPermanentText(text)) << text;
    // The whole text has to be a plain number. "1e9" would pass 10000 if read as a floating-point
    // value, and "-2" shows that -1 is the one negative accepted.
    for (const char* text : {"9999", "7", "", "7 days", "-2", "1e9"})
        EXPECT_FALSE(bag::isPermanentText(text)) << text;
}

TEST(BagRules, UseModeAndActionsBySubkind) {
    for (int sub : {1, 2, 6})
        EXPECT_TRUE(bag::hasUseMode(bag::kCardKind, sub));
    for (int sub : {12, 13})
        EXPECT_TRUE(bag::hasUseMode(bag::kGiftKind, sub));
    // Subkind 14 has no use mode although useAction below maps it to LockSkill: the two functions
    // answer separate questions. A subkind also counts only with its own kind, as 1 with the gift
    // kind and 12 with kind 0 show.
    EXPECT_FALSE(bag::hasUseMode(bag::kCardKind, 14));
    EXPECT_FALSE(bag::hasUseMode(bag::kGiftKind, 1));
    EXPECT_FALSE(bag::hasUseMode(0, 12));
    using U = bag::Use;
    // useAction sees no kind, and a subkind it does not know, such as 3 or -1, ends in Buy.
    const std::pair<int, U> cases[] = {
        {1, U::Rename},    {2, U::CommunityRename}, {6, U::ClearFailures}, {12, U::OpenGift},
        {13, U::OpenGift}, {14, U::LockSkill},      {-1, U::Buy},          {3, U::Buy}};
    for (auto [sub, use] : cases)
        EXPECT_EQ(bag::useAction(sub), use) << sub;
}

TEST(BagRules, TapsPutOnRenewOrDoNothing) {
    using T = bag::Tap;
    struct Case {
        int kind;
        bool worn, expired;
        T popup, panel;
    };
    // A worn item of kind 0 is left alone, while one of kind 2 may be put on again. In the panel
    // expiry comes before the worn state, so kind 0 both worn and expired gives Renew there and
    // Nothing in the popup.
    for (Case c : {Case{0, false, false, T::PutOn, T::PutOn},
                   {0, true, false, T::Nothing, T::Nothing},
                   {2, true, false, T::PutOn, T::PutOn},
                   {0, false, true, T::Renew, T::Renew},
                   {8, false, false, T::Nothing, T::Nothing},
                   // The panel renews any expired item; the popup ignores what cannot be worn.
                   {8, false, true, T::Nothing, T::Renew},
                   {0, true, true, T::Nothing, T::Renew}}) {
        EXPECT_EQ(bag::popupTap(c.kind, c.worn, c.expired), c.popup) << c.kind;
        EXPECT_EQ(bag::panelTap(c.kind, c.worn, c.expired), c.panel) << c.kind;
    }
}

TEST(BagRules, RecommendedIdsMarkOnlyPositiveMatchesWithinTheLimit) {
    // With a limit of 8 the ids at indexes 0 to 7 are searched, so 5 at index 2 is found and 42 at
    // index 9 is not. The 0 and -3 are in the list on purpose: they match and must still be
    // refused.
    const std::vector<int32_t> ids = {0, -3, 5, 6, 7, 8, 9, 10, 11, 42};
    EXPECT_TRUE(bag::isRecommended(ids, 5, 8));
    EXPECT_FALSE(bag::isRecommended(ids, 42, 8));
    EXPECT_TRUE(bag::isRecommended(ids, 42, SIZE_MAX));
    EXPECT_FALSE(bag::isRecommended(ids, 0, 8));
    EXPECT_FALSE(bag::isRecommended(ids, -3, 8));
    EXPECT_FALSE(bag::isRecommended({}, 5, 8));
}

TEST(BagRules, GiftGate) {
    // Busy is answered before the level is compared: 99 against a required 1 would otherwise be
    // open.
    EXPECT_EQ(bag::giftGate(true, 99, 1), bag::GiftGate::Busy);
    EXPECT_EQ(bag::giftGate(false, 4, 5), bag::GiftGate::LevelTooLow);
    // A level equal to the required one is enough.
    EXPECT_EQ(bag::giftGate(false, 5, 5), bag::GiftGate::Open);
}

TEST(BagRules, LockValuesComeFromTheFourthRowOrAreZero) {
    PlayerGetBodyEquipmentOk list;
    EXPECT_EQ(bag::lockValues(nullptr), bag::LockValues{});
    for (int i = 0; i < 3; ++i) {
        list.itemIds.push_back(i);
        list.starLevels.push_back(i);
        list.hole1.push_back(1);
        list.hole2.push_back(2);
        list.hole3.push_back(3);
    }
    list.count = 3;
    EXPECT_EQ(bag::lockValues(&list), bag::LockValues{}) << "three rows";
    list.itemIds.push_back(3);
    list.starLevels.push_back(4);
    // The count now promises eight rows while the columns hold four at most, so the count alone
    // cannot bound the reading.
    list.count = 8;
    // The fourth row exists but its hole columns are short: those read 0.
    EXPECT_EQ(bag::lockValues(&list), (bag::LockValues{4, 0, 0, 0}));
    list.hole1.push_back(5);
    list.hole2.push_back(1);
    list.hole3.push_back(2);
    EXPECT_EQ(bag::lockValues(&list), (bag::LockValues{4, 5, 1, 2}));
    list.count = 3;
    EXPECT_EQ(bag::lockValues(&list), bag::LockValues{}) << "announced rows count";
}
