#pragma once
/// What the utilities read from the game state, lent to them through two slots: the kept list
/// of SMS purchase codes (as its parallel columns arrive from the server) and the channel text
/// that overrides the packaged channel file. The game state fills the slots and clears them
/// before the lent values go away; until then the channel comes from the build settings and
/// there is no SMS list. UI thread only.
#include <string>
#include <vector>

namespace pq {

/// Columns may differ in length: lookups check every index against the column they read.
struct SmsCodeList {
    std::vector<int> ids;
    std::vector<int> prices;
    std::vector<std::string> texts;
    std::vector<int> itemIds;
    std::vector<std::string> itemNames;
    std::vector<std::string> itemIcons;
    std::vector<int> values7;
    std::vector<int> values8;
    std::vector<std::string> remarksOne;
    std::vector<std::string> remarksTwo;
};

const SmsCodeList* keptSmsCodeList();
void setKeptSmsCodeList(const SmsCodeList* list);

/// The game state's channel text, or the build settings' channel when none is lent.
std::string channelText();
void setChannelTextSource(const std::string* text);

} // namespace pq
