/*
 * Takes the fill from the shared bar rule, dropping the marker.
 */
#include "protocol/vip/VipMessages.h"

#include "protocol/vip/VipGrowth.h"

float VipGetVipInfoOk::growthPercent() const {
    return pq::vip::growthBar(growthPoints, growthNeeded).percent;
}
