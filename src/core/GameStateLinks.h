#pragma once
/// What the utilities read from the game state, lent to them through slots: the kept reply
/// with the SMS purchase codes, the channel text that overrides the packaged channel file and
/// the game connection (for its traffic totals).
/// The game state fills the slots and clears them before the lent values go away; until then
/// the channel comes from the build settings and there is no SMS list. UI thread only.
#include <string>

struct PurchaseGetSmsCodeListOk;
class NetSocketConnection;

namespace pq {

const PurchaseGetSmsCodeListOk* keptSmsCodeList();
void setKeptSmsCodeList(const PurchaseGetSmsCodeListOk* list);

/// The game state's channel text, or the build settings' channel when none is lent or the lent
/// text is empty.
std::string channelText();
void setChannelTextSource(const std::string* text);

/// The game connection while one exists, else null.
const NetSocketConnection* lentGameConnection();
void setLentGameConnection(const NetSocketConnection* connection);

} // namespace pq
