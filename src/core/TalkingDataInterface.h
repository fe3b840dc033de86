#pragma once
/// The second analytics bridge: the player's account, level and game server, timed events
/// that begin, end or fail, and events with parameters, forwarded to the service's native
/// interface. Nothing is read back. UI thread only.
#include <map>
#include <string>

class TalkingDataInterface {
public:
    using Parameters = std::map<std::string, std::string>;

    /// The one instance, made on first use.
    static TalkingDataInterface* shareTalkingDataInterface();

    virtual void event(const std::string& name, const std::string& label);
    virtual void event(const std::string& name, const Parameters& parameters);
    virtual void beginEvent(const std::string& name);
    virtual void endEvent(const std::string& name);
    virtual void failedEvent(const std::string& name, const std::string& reason);
    /// Stores the id; level and server are always reported for the stored one.
    virtual void setAccount(const std::string& accountId);
    virtual void setLevel(int level);
    virtual void setGameServer(const std::string& server);
    virtual ~TalkingDataInterface() = default;

protected:
    TalkingDataInterface();

private:
    std::string accountId_;
};
