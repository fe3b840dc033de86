#pragma once
/// The passport service's log-in object, of which this build makes none: only its message
/// factory is kept, for the channel log-in and its result.
#include <cstdint>
#include <memory>

class AbstractData;

class ILoginSdkObj {
public:
    /// 10/15 `AccountChannelLogin`, 10/16 `AccountChannelLoginResult`, null for anything else.
    static std::unique_ptr<AbstractData> CreateProtocol(uint8_t main, uint8_t sub);

    ILoginSdkObj() = delete;
};
