/*
 * Asks two small factories and the general MessageFactory for messages by main and sub number and
 * checks what comes back. The pair tests go through the helper template, which compares exact
 * types, while the invite test walks all 256 sub numbers and compares two routes to the same
 * message.
 */
#include "MessageTestSupport.h"

#include "protocol/ServiceMessageFactories.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/purchase/PurchaseMessages.h"

#include <typeinfo>

namespace {

using namespace pqtest;

// An exact match: a class derived from T gives false, and so does a null pointer, which is tested
// before the dereference.
template <typename T>
bool is(const std::unique_ptr<AbstractData>& m) {
    if (!m) return false;
    const AbstractData& made = *m;
    return typeid(made) == typeid(T);
}

TEST(ServiceMessageFactories, EachKnowsItsTwoPairsOnly) {
    EXPECT_TRUE(is<AccountChannelLogin>(pq::createPassportLoginProtocol(10, 15)));
    EXPECT_TRUE(is<AccountChannelLoginResult>(pq::createPassportLoginProtocol(10, 16)));
    EXPECT_TRUE(is<PurchaseSubmitSMSProduct>(pq::createSmsPurchaseProtocol(74, 16)));
    EXPECT_TRUE(is<PurchaseSMSProductBuySuccess>(pq::createSmsPurchaseProtocol(74, 17)));

    const std::pair<int, int> neither[] = {{10, 14}, {10, 17}, {10, 20}, {74, 15},  {74, 18},
                                           {16, 15}, {15, 10}, {74, 1},  {255, 255}};
    // The pairs stay int until the call, because a uint8_t would be streamed as a character in the
    // failure text.
    for (auto [main, sub] : neither) {
        EXPECT_EQ(pq::createPassportLoginProtocol(uint8_t(main), uint8_t(sub)), nullptr)
            << main << "/" << sub;
        EXPECT_EQ(pq::createSmsPurchaseProtocol(uint8_t(main), uint8_t(sub)), nullptr)
            << main << "/" << sub;
    }
    EXPECT_EQ(pq::createPassportLoginProtocol(74, 16), nullptr);
    EXPECT_EQ(pq::createSmsPurchaseProtocol(10, 15), nullptr);
}

TEST(MessageFactory, InviteTableAndPairsNotOverridden) {
    for (int sub = 0; sub < 256; ++sub) {
        auto fromInvite = MessageFactory::invite(uint8_t(sub));
        auto fromFactory = MessageFactory::CreateProtocol(89, uint8_t(sub));
        // Only subs 1 to 8 may yield a message. ASSERT ends the test on a mismatch, so the
        // dereferences below never meet a null.
        ASSERT_EQ(fromInvite == nullptr, sub < 1 || sub > 8) << sub;
        ASSERT_EQ(fromFactory == nullptr, fromInvite == nullptr) << sub;
        if (!fromInvite) continue;
        const AbstractData& a = *fromInvite;
        const AbstractData& b = *fromFactory;
        EXPECT_EQ(typeid(a), typeid(b));
        EXPECT_EQ(fromInvite->main, 89);
        EXPECT_EQ(fromInvite->sub, sub);
    }
    auto island = MessageFactory::CreateProtocol(80, 11);
    ASSERT_TRUE(island);
    EXPECT_EQ(island->sub, 7);
}

} // namespace
