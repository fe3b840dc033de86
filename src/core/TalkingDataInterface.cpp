/*
 * Forwards account, mission and event calls to the TDCC classes. The single instance hands over
 * the Java virtual machine as it is constructed, so that happens before any call made through it.
 */
#include "core/TalkingDataInterface.h"

#include "core/JniBridge.h"
#include "core/TalkingDataSdk.h"

TalkingDataInterface* TalkingDataInterface::shareTalkingDataInterface() {
    static TalkingDataInterface instance;
    return &instance;
}

TalkingDataInterface::TalkingDataInterface() {
    TDCCTalkingDataGA::setJavaVM(jovcommon::JniBridge::getJavaVM());
}

// The label travels as a one-entry map: "open" arrives as label=open.
void TalkingDataInterface::event(const std::string& name, const std::string& label) {
    event(name, Parameters{{"label", label}});
}

void TalkingDataInterface::event(const std::string& name, const Parameters& parameters) {
    TDCCTalkingDataGA::onEvent(name, parameters);
}

void TalkingDataInterface::beginEvent(const std::string& name) {
    TDCCMission::onBegin(name);
}

void TalkingDataInterface::endEvent(const std::string& name) {
    TDCCMission::onCompleted(name);
}

void TalkingDataInterface::failedEvent(const std::string& name, const std::string& reason) {
    TDCCMission::onFailed(name, reason);
}

void TalkingDataInterface::setAccount(const std::string& accountId) {
    accountId_ = accountId;
    TDCCAccount::setAccount(accountId);
}

// The service sets a level only through an account object, so the stored id is set again to get
// it. Before the first setAccount that id is empty.
void TalkingDataInterface::setLevel(int level) {
    TDCCAccount::setAccount(accountId_)->setLevel(level);
}

void TalkingDataInterface::setGameServer(const std::string& server) {
    TDCCAccount::setAccount(accountId_)->setGameServer(server);
}
