/*
 * Turns an unavailable or lost game connection into a message box whose callback goes back to the
 * first scene, and builds the heartbeat messages. The two failures differ only in their log line
 * and notice.
 */
#include "core/GameConnectionServices.h"

#include "base/Log.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "protocol/system/SystemMessages.h"

namespace pq {

void GameConnectionServices::networkUnavailable(NetSocketConnection& connection) {
    logWarn("net", "game connection unavailable");
    queueRestartNotice(WNotify::kNetUnavailable, &connection);
}

void GameConnectionServices::connectionLost(NetSocketConnection& connection) {
    logWarn("net", "game connection lost");
    queueRestartNotice(WNotify::kLostNet, &connection);
}

std::unique_ptr<AbstractData> GameConnectionServices::makeHeartbeat(int code) {
    auto heartbeat = std::make_unique<SystemShakeHands>();
    heartbeat->code = code;
    return heartbeat;
}

void GameConnectionServices::queueRestartNotice(int noticeId, NetSocketConnection* connection) {
    // The connection travels along as a bare pointer. reconnect uses none of its arguments, so it
    // does not touch a connection that may be gone when the box is answered.
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(
        WNotify::GetNotifyString(noticeId), WNotifyManager::kMessageBox,
        &GameConnectionServices::reconnect, connection);
}

void GameConnectionServices::reconnect(void*, int, int, int) {
    // The network is always reported available here, so the restart follows at once.
    WKVT_GLOBAL.gotoFirstScene();
}

} // namespace pq
