#include "protocol/vip/VipMessages.h"

float VipGetVipInfoOk::growthPercent() const {
    if (growthPoints == 0) return kEmptyGrowthPercent;
    if (growthNeeded == 0) return 0.0f;
    return static_cast<float>(static_cast<double>(growthPoints) * 100.0 / growthNeeded);
}
