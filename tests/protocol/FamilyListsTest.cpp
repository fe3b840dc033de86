#include "protocol/AllMessages.h"
#include "protocol/MessageFactory.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace {

struct Listed {
    std::type_index type;
    std::string name;
    bool setsSub;
    bool plain;
    int declaredMain;
    int declaredSub;
};

/// Every entry of every family's list, by the pair it claims.
std::multimap<std::pair<int, int>, Listed> entries() {
    std::multimap<std::pair<int, int>, Listed> all;
    auto family = []<Family F, typename... E>(auto& out, pq::MessageList<E...>) {
        auto one = [&out]<typename Entry>() {
            using T = typename pq::EntryOf<Entry>::type;
            int declaredMain = -1, declaredSub = -1;
            if constexpr (requires { T::kMain; }) declaredMain = T::kMain, declaredSub = T::kSub;
            out.emplace(std::pair{int(F), int(pq::EntryOf<Entry>::sub)},
                        Listed{typeid(T), typeid(T).name(), pq::EntryOf<Entry>::setsSub,
                               std::is_same_v<Entry, T>, declaredMain, declaredSub});
            // A screen subscribing to the entry takes this pair.
            EXPECT_EQ(pq::ReplyPair<Entry>::main, int(F)) << typeid(T).name();
            EXPECT_EQ(pq::ReplyPair<Entry>::sub, pq::EntryOf<Entry>::sub) << typeid(T).name();
        };
        (one.template operator()<E>(), ...);
    };
    [&]<Family... F>(FamilyList<F...>) {
        (family.template operator()<F>(all, typename pq::FamilyMessages<F>::type{}), ...);
    }
    (AllFamilies{});
    return all;
}

TEST(FamilyLists, EveryListedPairBuildsItsClassAndNoOther) {
    const auto all = entries();
    for (const auto& [pair, listed] : all) {
        SCOPED_TRACE(testing::Message() << pair.first << "/" << pair.second << " " << listed.name);
        EXPECT_EQ(all.count(pair), 1u) << "two classes claim one pair";
        auto made = MessageFactory::CreateProtocol(uint8_t(pair.first), uint8_t(pair.second));
        ASSERT_TRUE(made);
        const AbstractData& object = *made;
        EXPECT_EQ(std::type_index(typeid(object)), listed.type);
        if (listed.plain) {
            // A plain entry is the class's own declared pair.
            EXPECT_EQ(listed.declaredMain, pair.first);
            EXPECT_EQ(listed.declaredSub, pair.second);
        }
        if (listed.setsSub) EXPECT_EQ(made->sub, pair.second);
    }
    // Nothing is built that no list names.
    size_t built = 0;
    for (int main = 0; main < 256; ++main)
        for (int sub = 0; sub < 256; ++sub)
            if (MessageFactory::CreateProtocol(uint8_t(main), uint8_t(sub))) {
                ++built;
                EXPECT_EQ(all.count({main, sub}), 1u) << main << "/" << sub;
            }
    EXPECT_EQ(built, all.size());
}

TEST(FamilyLists, AReplyTypeFindsThePairItIsBuiltUnder) {
    auto pair = []<typename E>() {
        return std::pair<int, int>{pq::ReplyPair<E>::main, pq::ReplyPair<E>::sub};
    };
    // A class listed plainly and under a second pair: the class is its own pair, the named
    // entry the other.
    EXPECT_EQ(pair.operator()<TrateBuyItemsOk>(), (std::pair{61, 4}));
    EXPECT_EQ(pair.operator()<TrateBuyPromotionItemsOk>(), (std::pair{61, 10}));
    // Built only under another pair than its constructor's, or with no pair of its own.
    EXPECT_EQ(pair.operator()<TrateGetPromotShopListOK>(), (std::pair{61, 8}));
    EXPECT_EQ(pair.operator()<CommunityRenameOk>(), (std::pair{32, 44}));
    EXPECT_EQ(pair.operator()<ChatGetSpeakerNumOk>(), (std::pair{16, 6}));
}

} // namespace
