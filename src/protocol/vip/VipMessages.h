#pragma once
/// Messages of the VIP state (the monthly VIP card), the daily VIP gift bag, and the tables of
/// VIP rewards and privileges.
#include "protocol/Message.h"

/// Takes today's VIP gift bag.
struct VipReceiveGiftBag : Message<VipReceiveGiftBag, Family::Vip, 1> {};

/// The gift bag was taken.
struct VipReceiveGiftBagOk : Message<VipReceiveGiftBagOk, Family::Vip, 2> {};

/// Asks for the VIP state.
struct VipGetVipInfo : Message<VipGetVipInfo, Family::Vip, 3> {};

/// The VIP state: growth points, an info text, whether the card is held, the VIP level, the
/// growth that completes the level and whether today's gift bag was taken. The VIP screen keeps
/// a copy.
struct VipGetVipInfoOk : Message<VipGetVipInfoOk, Family::Vip, 4> {
    /// The growth bar's fill, in percent, while there are no growth points.
    static constexpr float kEmptyGrowthPercent = 1.5f;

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
    void receiveFields(auto& io) {
        io(growthPoints, value2, value3, value4, infoText, isVip, vipLevel, growthNeeded,
           giftReceived, value10);
    }
    void sendFields(auto&) {}

    /// The growth bar's fill in percent (0..100): `growthPoints` of `growthNeeded`; the empty
    /// fill without growth points, a full bar at the top level (nothing more needed).
    float growthPercent() const;
};

/// Asks for the VIP rewards (sent by no screen).
struct VipGetVipRewardsInfo : Message<VipGetVipRewardsInfo, Family::Vip, 5> {};

/// The VIP rewards as parallel columns.
struct VipGetVipRewardsInfoOk : Message<VipGetVipRewardsInfoOk, Family::Vip, 6> {
    std::vector<int32_t> value1;
    std::vector<std::string> value2;
    std::vector<std::string> value3;
    std::vector<int32_t> value4;
    void fields(auto& io) { io(value1, value2, value3, value4); }
};

/// Asks for the VIP privileges (sent by no screen).
struct VipPrivilegeInfo : Message<VipPrivilegeInfo, Family::Vip, 7> {};

/// The VIP privileges as parallel columns.
struct VipPrivilegeInfoOk : Message<VipPrivilegeInfoOk, Family::Vip, 8> {
    std::vector<int32_t> value1;
    std::vector<int32_t> value2;
    std::vector<int32_t> value3;
    std::vector<int32_t> value4;
    void fields(auto& io) { io(value1, value2, value3, value4); }
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Vip> {
    using type = pq::MessageList<VipReceiveGiftBag, VipReceiveGiftBagOk, VipGetVipInfo,
                                 VipGetVipInfoOk, VipGetVipRewardsInfo, VipGetVipRewardsInfoOk,
                                 VipPrivilegeInfo, VipPrivilegeInfoOk>;
};
