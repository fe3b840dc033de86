#pragma once
/// Messages of VIP.
#include "protocol/Message.h"

/// VipReceiveGiftBag 52/1, sent by client.
struct VipReceiveGiftBag : Message<VipReceiveGiftBag, Family::Vip, 1> {};

/// VipReceiveGiftBagOk 52/2, sent by server.
struct VipReceiveGiftBagOk : Message<VipReceiveGiftBagOk, Family::Vip, 2> {};

/// VipGetVipInfo 52/3, sent by client.
struct VipGetVipInfo : Message<VipGetVipInfo, Family::Vip, 3> {};

/// VipGetVipInfoOk 52/4, sent by server.
struct VipGetVipInfoOk : Message<VipGetVipInfoOk, Family::Vip, 4> {
    int32_t growthPoints = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    std::string infoText = "0/0/0";
    bool isVip = false;
    int32_t vipLevel = 1;
    int32_t growthNeeded = 0;
    bool giftReceived = false;
    std::string value10;
    void fields(auto& io) {
        io(growthPoints, value2, value3, value4, infoText, isVip, vipLevel, growthNeeded,
           giftReceived, value10);
    }
};

/// VipGetVipRewardsInfo 52/5, sent by client.
struct VipGetVipRewardsInfo : Message<VipGetVipRewardsInfo, Family::Vip, 5> {};

/// VipGetVipRewardsInfoOk 52/6, sent by server.
struct VipGetVipRewardsInfoOk : Message<VipGetVipRewardsInfoOk, Family::Vip, 6> {
    std::vector<int32_t> value1;
    std::vector<std::string> value2;
    std::vector<std::string> value3;
    std::vector<int32_t> value4;
    void fields(auto& io) { io(value1, value2, value3, value4); }
};

/// VipPrivilegeInfo 52/7, sent by client.
struct VipPrivilegeInfo : Message<VipPrivilegeInfo, Family::Vip, 7> {};

/// VipPrivilegeInfoOk 52/8, sent by server.
struct VipPrivilegeInfoOk : Message<VipPrivilegeInfoOk, Family::Vip, 8> {
    std::vector<int32_t> value1;
    std::vector<int32_t> value2;
    std::vector<int32_t> value3;
    std::vector<int32_t> value4;
    void fields(auto& io) { io(value1, value2, value3, value4); }
};
