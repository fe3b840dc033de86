/*
 * Copies the enter reply field by field into the value the community screens keep; money becomes
 * funds, and position becomes the duty that the record's permission checks read.
 */
#include "rooms/CommunityRoomInfo.h"

#include "protocol/community/CommunityMessages.h"

_CommunityRoomInfo _CommunityRoomInfo::fromEnterReply(const CommunityEnterCommunityOk& reply) {
    _CommunityRoomInfo info;
    info.communityId = reply.communityId;
    info.name = reply.name;
    info.level = reply.level;
    info.memberCount = reply.memberCount;
    info.memberCapacity = reply.memberCapacity;
    info.prestige = reply.prestige;
    info.funds = reply.money;
    info.duty = reply.position;
    info.notice = reply.notice;
    info.declaration = reply.declaration;
    return info;
}
