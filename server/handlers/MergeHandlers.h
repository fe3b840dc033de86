#pragma once
/// The stone merge: the hall's 81/3 without a target item. The strengthening request shares the
/// pair and hands its merges here.
#include "protocol/strengthen/StrengthenMessages.h"

namespace pq::server {

class Session;

void answerStoneMerge(Session& session, StrengthenMerge& request);

} // namespace pq::server
