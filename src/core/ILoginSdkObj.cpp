#include "core/ILoginSdkObj.h"

#include "protocol/ServiceMessageFactories.h"

std::unique_ptr<AbstractData> ILoginSdkObj::CreateProtocol(uint8_t main, uint8_t sub) {
    return pq::createPassportLoginProtocol(main, sub);
}
