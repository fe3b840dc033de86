/*
 * Answers the analytics calls by writing each account, mission and event to the log under one
 * area. State is limited to one shared account object and an atomic pointer to the virtual
 * machine, which is stored and handed back unused.
 */
#include "core/TalkingDataSdk.h"

#include "base/Log.h"

#include <atomic>

namespace {
constexpr const char* kArea = "analytics";
std::atomic<void*> sdkJavaVM{nullptr};
} // namespace

TDCCAccount* TDCCAccount::setAccount(const std::string& accountId) {
    // A later call overwrites the id in this one object, so a pointer kept from an earlier call
    // then reports under the new id.
    static TDCCAccount account;
    account.accountId_ = accountId;
    pq::logInfo(kArea, "TalkingData account \"", accountId, "\"");
    return &account;
}

void TDCCAccount::setLevel(int level) {
    pq::logInfo(kArea, "TalkingData account \"", accountId(), "\" level ", level);
}

void TDCCAccount::setGameServer(const std::string& server) {
    pq::logInfo(kArea, "TalkingData account \"", accountId(), "\" server ", server);
}

void TDCCMission::onBegin(const std::string& mission) {
    pq::logInfo(kArea, "TalkingData begin ", mission);
}

void TDCCMission::onCompleted(const std::string& mission) {
    pq::logInfo(kArea, "TalkingData completed ", mission);
}

void TDCCMission::onFailed(const std::string& mission, const std::string& reason) {
    pq::logInfo(kArea, "TalkingData failed ", mission, " (", reason, ")");
}

void TDCCTalkingDataGA::onEvent(const std::string& name, const Parameters& parameters) {
    std::string text;
    // The map yields its keys in sorted order: b=2 and a=1 are logged as " a=1 b=2", the leading
    // space parting them from the name.
    for (const auto& [key, value] : parameters)
        text += " " + key + "=" + value;
    pq::logInfo(kArea, "TalkingData event ", name, text);
}

void TDCCTalkingDataGA::setJavaVM(void* vm) {
    sdkJavaVM.store(vm);
}

void* TDCCTalkingDataGA::javaVM() {
    return sdkJavaVM.load();
}
