/*
 * Works out what the friend screens show and offer from a list reply, a page number, a tab or a
 * typed text. The functions keep no state and touch no screen, so a result depends on the
 * arguments alone. popupActions, popupBackground and listFrame each choose by the tab number, so a
 * change to the tabs has to be carried through all three.
 */
#include "social/friends/FriendRules.h"

#include "protocol/Columns.h"
#include "protocol/friend/FriendMessages.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace pq::friends {

// With three ids and two names there are two rows. The shorter text and number columns beyond
// those two only fall back to a default cell, so they never shorten the list.
std::vector<FriendData> friendRows(const FriendSendFriendList& list, LayerType type, bool ownGirl) {
    std::vector<FriendData> rows;
    const size_t count = std::min(list.playerIds.size(), list.playerNames.size());
    for (size_t i = 0; i < count; ++i) {
        const auto at = static_cast<int64_t>(i);
        FriendData row;
        row.index = static_cast<int>(i);
        row.playerId = list.playerIds[i];
        row.name = list.playerNames[i];
        row.level = pq::columnAt(list.levels, at);
        row.girl = pq::columnAt(list.sexes, at, false);
        row.online = pq::columnAt(list.online, at, false);
        row.rebirth = pq::columnAt(list.rebirthRanks, at);
        // Skipping leaves gaps in the indices: for a girl, the sexes 1, 0, 1 give one row, and its
        // index stays 1.
        if (type == LayerType::OtherSexPicker && row.girl == ownGirl) continue;
        rows.push_back(std::move(row));
    }
    return rows;
}

// A reply that counts fewer than two pages shows no such row, whatever its page number says.
bool hasPreviousPage(int32_t page, int32_t pageCount) {
    return pageCount >= 2 && page >= 2;
}

bool hasNextPage(int32_t page, int32_t pageCount) {
    return page < pageCount;
}

// " 123" gives 123, but "123 " gives none, because only leading white space is trimmed.
std::optional<int32_t> searchId(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t\r\n\f\v");
    if (start == std::string_view::npos) return std::nullopt;
    text.remove_prefix(start);
    // Needed besides the parser, which would accept a leading minus sign.
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // 2147483647 is the largest id that passes; 2147483648 sets the range error and gives none.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

int searchLength(const std::string& language) {
    return language == "pt" ? 16 : 8;
}

std::vector<Action> popupActions(int tab) {
    switch (tab) {
    case FriendsTab:
        return {Action::MoveToBlacklist, Action::SendMail, Action::PrivateChat, Action::ViewPlayer,
                Action::Delete};
    case CommunityTab:
        return {Action::SendMail, Action::PrivateChat, Action::ViewPlayer, Action::AddFriend};
    case BlacklistTab: return {Action::MoveToFriends, Action::ViewPlayer, Action::Delete};
    default: return {};
    }
}

const char* actionPicture(Action action) {
    switch (action) {
    case Action::SendMail: return "gameResources/ui/friend/send_mail_text.png";
    case Action::PrivateChat: return "gameResources/ui/friend/private_chat_text.png";
    case Action::ViewPlayer: return "gameResources/ui/friend/view_info_text.png";
    case Action::MoveToBlacklist: return "gameResources/ui/friend/move_blacklist_text.png";
    case Action::Delete: return "gameResources/ui/friend/delete_friend_text.png";
    case Action::AddFriend: return "gameResources/ui/friend/add_friend_text.png";
    case Action::MoveToFriends: return "gameResources/ui/friend/move_friendlist_text.png";
    case Action::Pick: return "gameResources/ui/marry/determine_text.png";
    }
    return "";
}

const char* popupBackground(int tab) {
    switch (tab) {
    case FriendsTab: return "gameResources/ui/friend/popmenu_friend.png";
    case CommunityTab: return "gameResources/ui/friend/popmenu_community_friend.png";
    case BlacklistTab: return "gameResources/ui/friend/popmenu_blacklist.png";
    default: return nullptr;
    }
}

// For a panel 400 high, the friends tab gets a list of 320 with a clip of 304, and the other tabs
// get 386 and 372.
ListFrame listFrame(int tab, float panelWidth, float panelHeight) {
    // The friends tab keeps room above the list for the search row.
    if (tab == FriendsTab)
        return {panelWidth, panelHeight - 80, -2, panelWidth + 8, panelHeight - 96, 8};
    return {panelWidth, panelHeight - 14, -8, panelWidth + 8, panelHeight - 28, 14};
}

int32_t otherSex(bool ownGirl) {
    return ownGirl ? 0 : 1;
}

// Stages from kGuideScreen to kGuideViewPlayer, both included, go back to kGuideButton; a stage
// outside that range is returned unchanged.
int guideStageOnClose(int stage) {
    return stage >= kGuideScreen && stage <= kGuideViewPlayer ? kGuideButton : stage;
}

} // namespace pq::friends
