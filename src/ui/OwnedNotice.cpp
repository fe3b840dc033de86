#include "ui/OwnedNotice.h"

#include <cstdint>
#include <unordered_map>

namespace pq {

namespace {

std::unordered_map<uintptr_t, NoticeReply>& replies() {
    static std::unordered_map<uintptr_t, NoticeReply> table;
    return table;
}

uintptr_t nextToken() {
    static uintptr_t last = 0;
    return ++last;
}

bool ownerGone(const NoticeReply& reply) {
    return reply.owner && !alive(*reply.owner);
}

/// Takes the reply out first: what it calls may queue or end other notices.
void finish(uintptr_t token, const int* code) {
    auto it = replies().find(token);
    if (it == replies().end()) return;
    NoticeReply reply = std::move(it->second);
    replies().erase(it);
    if (ownerGone(reply)) return;
    if (code && reply.onAnswer) reply.onAnswer(*code);
    if (reply.onEnd) reply.onEnd();
}

/// The callback of every owned notice; the user pointer carries the token.
void answerOwned(void* user, int code, int, int) {
    finish(reinterpret_cast<uintptr_t>(user), &code);
}

} // namespace

void sendNotice(const std::string& text, int kind, NoticeReply reply) {
    // Replies whose owner is gone can never be delivered; forget them as new ones come.
    std::erase_if(replies(), [](const auto& entry) { return ownerGone(entry.second); });
    uintptr_t token = nextToken();
    replies().emplace(token, std::move(reply));
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(text, kind, &answerOwned,
                                                           reinterpret_cast<void*>(token));
}

void noticeEnded(const NOTIFY_MSG& record) {
    if (record.callback != &answerOwned) return;
    finish(reinterpret_cast<uintptr_t>(record.user), nullptr);
}

size_t pendingOwnedNotices() {
    return replies().size();
}

} // namespace pq
