#pragma once
/// The request for the serial that starts an SMS payment: the caller's two codes, with the
/// channel and the SMS pay channel of this device as decimal texts.
#include "core/WUtil.h"
#include "protocol/purchase/PurchaseMessages.h"

#include <memory>
#include <string>

namespace pq {

inline std::unique_ptr<PurchaseRequestSmsCodeSerialid> smsSerialRequest(int32_t first,
                                                                        int32_t second) {
    auto ask = std::make_unique<PurchaseRequestSmsCodeSerialid>();
    ask->smsId = first;
    ask->purpose = second;
    ask->channelId = std::to_string(WUtil::GetChannelId());
    ask->payChannel = std::to_string(WUtil::smscode_getPayChannel());
    return ask;
}

} // namespace pq
