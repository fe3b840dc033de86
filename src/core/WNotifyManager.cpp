/*
 * Holds notices between the code that posts them and the display that shows them, and separately
 * maps notice ids to client texts. SendNotifyToShow() adds to the end of queue_, except that a
 * loading request takes the single loading_ slot when it is free. Each pop hands ownership to the
 * caller, which keeps the notice from being shown twice. EndShowLoading() both withdraws a waiting
 * loading request and tells the registered display to stop.
 */
#include "core/WNotifyManager.h"

#include "core/ClientTexts.h"

#include <array>

namespace pq {

NoticeDisplay::~NoticeDisplay() {
    WNotifyManager* manager = WNotifyManager::shareNotifyManager();
    // A newer display may have registered before this one is destroyed, so the registration is
    // cleared only if it is still this one. Without this step the manager would go on calling a
    // destroyed display.
    if (manager->registeredErrShowLayer() == this) manager->RegisterErrShowLayer(nullptr);
}

} // namespace pq

WNotifyManager* WNotifyManager::shareNotifyManager() {
    // Never destroyed: notice layers and the game state may still reach it at process exit.
    static WNotifyManager* manager = new WNotifyManager;
    return manager;
}

void WNotifyManager::SendNotifyToShow(const std::string& text, int kind, NotifyCallback callback,
                                      void* user) {
    // The text is copied, but user is a bare pointer that has to stay valid for as long as the
    // callback may be called with it.
    auto notice = std::make_unique<NOTIFY_MSG>(NOTIFY_MSG{text, kind, callback, user});
    // If a second loading request comes before the first is taken, it joins the queue like an
    // ordinary notice.
    if (kind == kLoading && !loading_)
        loading_ = std::move(notice);
    else
        queue_.push_back(std::move(notice));
}

const NOTIFY_MSG* WNotifyManager::frontMsg() const {
    // The queue keeps ownership; the pointer is good only until the notice is popped or the queue
    // is cleared.
    return queue_.empty() ? nullptr : queue_.front().get();
}

std::unique_ptr<NOTIFY_MSG> WNotifyManager::popMsg() {
    if (queue_.empty()) return nullptr;
    // The notice is moved out first, because pop_front() would destroy it.
    std::unique_ptr<NOTIFY_MSG> front = std::move(queue_.front());
    queue_.pop_front();
    return front;
}

std::unique_ptr<NOTIFY_MSG> WNotifyManager::popLoadingMsg() {
    // Moving from the member leaves it null, which frees the slot for the next loading request.
    // With none waiting, the result is null.
    return std::move(loading_);
}

void WNotifyManager::clearAllNotify() {
    // A loading request waiting in loading_ is untouched, and the callbacks of the dropped notices
    // are not called.
    queue_.clear();
}

void WNotifyManager::EndShowLoading() {
    // A reply can come before the notice layer's next frame has shown the indicator it asked
    // for; that request is over too, or its indicator would show after its reply and stay.
    popLoadingMsg();
    if (display_) display_->EndLoading();
}

namespace {

// Index = notice id; null where the id has no key.
constexpr std::array<const char*, 67> kNotifyKeys = {
    "E_G_NOTIFY_SYS_LOSTNET",
    "E_G_NOTIFY_SYS_CONNENTNET",
    "E_G_NOTIFY_SYS_NETUNENABLE",
    "E_G_NOTIFY_SYS_CONNECTFAILED",
    "E_G_NOTIFY_SYS_NETSLOWLLY",
    "E_G_NOTIFY_SYS_USELESS",
    "E_G_NOTIFY_SYS_NEEDUPDATE",
    "E_G_NOTIFY_MAIL_RECEIVERNULL",
    "E_G_NOTIFY_MAIL_THEMENULL",
    "E_G_NOTIFY_MAIL_CONTENTNULL",
    "E_G_NOTIFY_MAIL_RECEIVERIDNOTDIGITAL",
    "E_G_NOTIFY_MAIL_SENDOK",
    "E_G_NOTIFY_MAIL_DELETEOK",
    "E_G_NOTIFY_MAIL_NULL",
    "E_G_NOTIFY_SEND_SUCESS",
    "E_G_NOTIFY_INPUT_CONTENT",
    "E_G_NOTIFY_COMMUNITY_NOCREATE",
    "E_G_NOTIFY_COMMUNITY_CREATEOK",
    "E_G_NOTIFY_COMMUNITY_SUBMITAPPLICATION",
    "E_G_NOTIFY_COMMUNITY_MODIFYNOTICEOK",
    "E_G_NOTIFY_COMMUNITY_EXIT",
    "E_G_NOTIFY_COMMUNITY_DISMISS",
    "E_G_NOTIFY_COMMUNITY_EXITOK",
    "E_G_NOTIFY_COMMUNITY_DISMISSOK",
    "E_G_NOTIFY_COMMUNITY_CHANGEPRESIDENT",
    "E_G_NOTIFY_COMMUNITY_NAMENULL",
    "E_G_NOTIFY_COMMUNITY_SEARCHINPUTNULL",
    "E_G_NOTIFY_COMMUNITY_IDISNOTDIGITAL",
    "E_G_NOTIFY_COMMUNITY_NOTEXIST",
    "E_G_NOTIFY_COMMUNITY_FULL",
    "E_G_NOTIFY_COMMUNITY_UPPOSITION",
    "E_G_NOTIFY_COMMUNITY_DOWNPOSITION",
    "E_G_NOTIFY_COMMUNITY_ISFIREDMEMBER",
    "E_G_NOTIFY_COMMUNITY_MEMBERFIRED",
    "E_G_NOTIFY_COMMUNITY_TOPPOSITION",
    "E_G_NOTIFY_COMMUNITY_GROUPMAILNULL",
    "E_G_NOTIFY_FRIEND_INPUTNULL",
    "E_G_NOTIFY_FRIEND_ADDSUCCESS",
    "E_G_NOTIFY_FRIEND_DELETESUCCESS",
    "E_G_NOTIFY_FRIEND_MOVEBLACKLIST",
    "E_G_NOTIFY_FRIEND_MOVEFRIEND",
    "E_G_NOTIFY_PURCHASE_SUCCESS",
    "E_G_NOTIFY_PURCHASE_FAILED",
    "E_G_NOTIFY_BATTLE_SP_NOT_ENOUGH",
    "E_G_NOTIFY_BATTLE_NOT_YOUR_ROUND",
    "E_G_NOTIFY_BATTLE_SELF_LOST_NET",
    "E_G_NOTIFY_BATTLE_LOADDING_BATTLE_FAILED",
    "E_ROOM_FORVIP",
    "E_G_NOTIFY_BATTLE_CAN_NOT_OPEN_CARD",
    "E_G_NOTIFY_TEACH_GET_PLAYER_INFO_FAIL",
    "E_G_NOTIFY_ROOM_BATTLEING",
    "E_G_NOTIFY_ROOM_FULL",
    "E_G_NOTIFY_SYS_NO_MEMORY",
    "E_G_NOTIFY_RECEIVEREWARD_SUCCESS",
    "E_G_NOTIFY_PURCHASE_IN_PROCESS",
    "E_COMMUNITY_UPGRADEOK",
    "E_COMMUNITY_USESKILL",
    "E_STRENGTHEN_NOSHENGLINGSHI",
    "E_91LOGON_TIP",
    nullptr,
    "E_NOTIFY_ISLAND_OPENLEVEL",
    "E_NOTIFY_XILIAN_TIP",
    nullptr,
    "E_TBLOGON_TIP",
    "E_TEACH_ATTACK_NOTIFY",
    "E_NOTIFY_SELECT_BUY_WAY",
    "E_GET_FUN_OVER",
};

} // namespace

const char* WNotify::notifyKey(int id) {
    // The negative test has to come before the cast, which would turn -1 into a huge index. The 67
    // entries allow ids 0 to 66.
    if (id < 0 || static_cast<size_t>(id) >= kNotifyKeys.size()) return nullptr;
    return kNotifyKeys[static_cast<size_t>(id)];
}

std::string WNotify::GetNotifyString(int id) {
    const char* key = notifyKey(id);
    // An id out of range and a gap in the table (59 and 62) both end as an empty string, so the
    // lookup is never given a null key.
    return key ? lookupClientText(key) : std::string();
}
