#pragma once
/// Notices whose answer goes to an owner that may be gone before the player answers: a notice
/// waits in the queue across scene changes, so a screen that queued a box may be destroyed
/// before the box even shows. The answer is delivered only while the owner's lifeline holds,
/// and `onEnd` tells the owner that the notice is over however it ended (answered, faded, cut
/// short by the next fading text, dropped, or taken down with its scene).
#include "base/Lifeline.h"
#include "core/WNotifyManager.h"

#include <functional>
#include <optional>
#include <string>

namespace pq {

struct NoticeReply {
    /// Without an owner the answer is always delivered.
    std::optional<WeakLifeline> owner;
    /// The pressed button, as the notice layer reports it (1 for a fading text's end, 2 OK,
    /// 3 Cancel, 4 close).
    std::function<void(int code)> onAnswer;
    /// Once, when the notice ends in any way, after `onAnswer` when there was one.
    std::function<void()> onEnd;
};

/// Queues a notice of that kind (`WNotifyManager` kinds) with an owner-guarded reply.
void sendNotice(const std::string& text, int kind, NoticeReply reply);

/// For the notice layer: a record it deletes without calling its callback. Ends an owned
/// notice (its `onEnd`); nothing for other records.
void noticeEnded(const NOTIFY_MSG& record);

/// Owned notices not yet ended (tests).
size_t pendingOwnedNotices();

} // namespace pq
