#include "protocol/system/SystemMessages.h"

#include "protocol/system/BindAccountTipsSettings.h"

void SystemGetIslandStateOk::readProtocolData(ProtocolReader* reader) {
    Message::readProtocolData(reader);
    // The reminder's settings depend on nothing read after them, so handing them over once the
    // whole state is read is the same as handing them over right after their own fields.
    if (auto* tips = pq::bindAccountTipsSettings()) {
        tips->setDelta(static_cast<float>(bindTipsDelta));
        tips->setLevel(bindTipsLevel);
    }
}
