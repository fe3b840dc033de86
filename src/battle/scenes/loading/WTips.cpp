/*
 * Fills a list of tip texts and hands out one at random. The built-in texts go in first, so there
 * is something to show before any server reply or without one. A player at or above the role's
 * tips level also registers a handler and sends a request; a good reply then swaps out the whole
 * list. The destructor takes the handler back.
 */
#include "battle/scenes/loading/WTips.h"

#include "base/Format.h"
#include "base/Random.h"
#include "core/ClientTexts.h"
#include "core/kvt_global.h"
#include "net/NetSocketConnection.h"
#include "net/ProtocolReader.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/battle/BattleMessages.h"
#include "ui/UiState.h"

namespace {

constexpr const char* kBuiltInTips[] = {"E_BATTLE_TIP_0", "E_BATTLE_TIP_1", "E_BATTLE_TIP_2",
                                        "E_BATTLE_TIP_3"};
constexpr const char* kBulletGuideTip = "E_BATTLE_TIP_BULLET_GUIDE";

} // namespace

eng::Ptr<WTips> WTips::node() {
    auto tips = eng::Ptr<WTips>::adopt(new WTips());
    tips->build();
    return tips;
}

WTips::~WTips() {
    // The registration names this object; it must not outlive it.
    if (!registered_) return;
    if (NetSocketConnection* connection = pq::ui::connection())
        connection->unregisterProtocolProcesser(&WTips::OnNetWork, this, BATTLE_GetTipsOk::kMain,
                                                BATTLE_GetTipsOk::kSub);
}

void WTips::build() {
    for (const char* key : kBuiltInTips)
        m_tips.push_back(lookupClientText(key));
    const AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get();
    const int firstGuide = role ? role->bulletGuideNumber : 0;
    const int secondGuide = role ? role->tipsLevel : 0;
    const std::string& guide = lookupClientText(kBulletGuideTip);
    // The same guide text goes in twice, once with each number, so the built-in list has 4 + 2 = 6
    // tips. Without a role both numbers are 0.
    m_tips.push_back(Format(guide, firstGuide));
    m_tips.push_back(Format(guide, secondGuide));

    // The server's own tips are for players who have passed the guided levels.
    if (!role || role->level < secondGuide) return;
    NetSocketConnection* connection = pq::ui::connection();
    if (!connection) return;
    // Registered before the request goes out, so that the reply finds its handler.
    connection->registerProtocolProcesser(&WTips::OnNetWork, this, BATTLE_GetTipsOk::kMain,
                                          BATTLE_GetTipsOk::kSub);
    registered_ = true;
    connection->send(std::make_unique<BATTLE_GetTips>(), true);
}

std::string WTips::getRandTip() const {
    // A server list may be empty, and the modulo below would then divide by zero. With six tips a
    // draw of 20 gives 20 % 6 = 2, the third tip.
    if (m_tips.empty()) return {};
    const auto r = static_cast<size_t>(pq::random().lrand48());
    return m_tips[r % m_tips.size()];
}

void WTips::OnNetWork(ProtocolReader* reader, void* user) {
    if (!reader || !user) return;
    if (reader->main != BATTLE_GetTipsOk::kMain || reader->sub != BATTLE_GetTipsOk::kSub) return;
    BATTLE_GetTipsOk message;
    message.protocolReaderToAbstractData(reader);
    // An error reply leaves the current list as it was.
    if (message.isError()) return;
    static_cast<WTips*>(user)->m_tips = std::move(message.tips);
}
