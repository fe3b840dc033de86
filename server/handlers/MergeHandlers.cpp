// The stone merge of the equipment hall (81/3 without a target item): not open on the local
// server yet, so it is refused with the request's own pair.
#include "protocol/strengthen/StrengthenMessages.h"
#include "server/Session.h"

namespace pq::server {

void answerStoneMerge(Session& session, StrengthenMerge& request) {
    session.refuse(request, ErrorCode::Refused, "Stone merging is not open yet.");
}

} // namespace pq::server
