#pragma once
/// The native interface of the second analytics service, as a small layer of our own: an
/// account with its level and game server, missions that begin, complete or fail, and events
/// with parameters. It records every call in the log and sends nothing anywhere; a build that
/// ships the service's own library would answer these calls instead.
#include <map>
#include <string>

class TDCCAccount {
public:
    /// The account of that id, made current; the same object for every id.
    static TDCCAccount* setAccount(const std::string& accountId);
    void setLevel(int level);
    void setGameServer(const std::string& server);
    const std::string& accountId() const { return accountId_; }

private:
    std::string accountId_;
};

class TDCCMission {
public:
    static void onBegin(const std::string& mission);
    static void onCompleted(const std::string& mission);
    static void onFailed(const std::string& mission, const std::string& reason);
};

class TDCCTalkingDataGA {
public:
    using Parameters = std::map<std::string, std::string>;
    static void onEvent(const std::string& name, const Parameters& parameters);
    /// The service's own Java bridge is handed the virtual machine (none on the desktop).
    static void setJavaVM(void* vm);
    static void* javaVM();
};
