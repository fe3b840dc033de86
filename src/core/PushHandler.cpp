/*
 * Passes push reports to the one installed receiver and keeps the token; without a receiver a
 * report is dropped, though its token is still stored.
 */
#include "core/PushHandler.h"

#include <algorithm>

IPushDelegate::~IPushDelegate() {
    PushHandler* holder = PushHandler::GetHandler();
    // Only the receiver still installed clears the holder, so destroying a replaced one leaves its
    // successor in place.
    if (holder->receiver() == this) holder->SetDelegate(nullptr);
}

PushHandler* PushHandler::GetHandler() {
    static PushHandler instance;
    return &instance;
}

void PushHandler::SetPushable(bool pushable) {
    if (pushable == pushable_) return;
    pushable_ = pushable;
    didFinishLaunchingWithOptions();
}

void PushHandler::didRegisterForRemoteNotificationsWithDeviceToken(const std::string& token) {
    token_ = token.substr(0, std::min(token.size(), kMaxTokenLength));
    // The token also ends at its first zero byte, and the receiver gets this shortened form, not
    // the one passed in.
    if (auto zero = token_.find('\0'); zero != std::string::npos) token_.resize(zero);
    if (receiver_) receiver_->didRegisterToken(token_);
}

void PushHandler::didFailToRegisterForRemoteNotificationsWithError(int code,
                                                                   const std::string& text) {
    if (receiver_) receiver_->didFailToRegister(code, text);
}

void PushHandler::didReceiveRemoteNotification(const std::string& text) {
    if (receiver_) receiver_->didReceiveNotification(text);
}

IPushHandler* IPushHandler_GetInstance() {
    return PushHandler::GetHandler();
}
