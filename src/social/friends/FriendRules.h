#pragma once
/// The rules of the friend screens as plain functions: the player rows of a list reply, which
/// page rows a list shows, the search by id, the actions each tab's pop-up offers, the size of
/// the list on each tab, and the other sex of the other-sex picker.
#include "widgets/FriendGuide.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FriendSendFriendList;

namespace pq::friends {

/// Which screen builds the rows: the friends screen, the friend picker, the other-sex picker,
/// the online-player panel.
enum class LayerType : int { Friends = 0, Picker = 1, OtherSexPicker = 2, Online = 3 };

/// One listed player.
struct FriendData {
    /// Its index in the reply's columns, which the row carries as its tag.
    int index = 0;
    int32_t playerId = 0;
    std::string name;
    int32_t level = 0;
    /// True for a girl.
    bool girl = false;
    bool online = false;
    int32_t rebirth = 0;
};

/// The rows of a list reply: up to the shortest of the id and name columns (a missing level,
/// sex, online or rebirth cell is 0); the other-sex picker leaves out the players of the own
/// sex.
std::vector<FriendData> friendRows(const FriendSendFriendList& list, LayerType type, bool ownGirl);

/// Whether a list shows the previous-page row and the next-page row.
bool hasPreviousPage(int32_t page, int32_t pageCount);
bool hasNextPage(int32_t page, int32_t pageCount);

/// The player id of a search text: none when the text, trimmed of leading white space, is
/// empty, holds anything but decimal digits, or does not fit a player id.
std::optional<int32_t> searchId(std::string_view text);
/// At most this many characters are typed into the search ("pt" allows more).
int searchLength(const std::string& language);

/// The tabs of the friends screen.
enum Tab : int { FriendsTab = 0, CommunityTab = 1, BlacklistTab = 2, OnlineTab = 3 };
inline constexpr int kTabCount = 4;

/// What a pop-up item does.
enum class Action {
    SendMail,
    PrivateChat,
    ViewPlayer,
    MoveToBlacklist,
    Delete,
    AddFriend,
    MoveToFriends,
    /// The other-sex picker's first item.
    Pick,
};
/// The pop-up's items of a tab, top to bottom; none on the online tab (a row opens the player).
std::vector<Action> popupActions(int tab);
/// The text picture of an action's item.
const char* actionPicture(Action action);
/// The background picture of a tab's pop-up; null on the online tab.
const char* popupBackground(int tab);

/// The list's content size, position offset and clip of a tab, from the panel's size.
struct ListFrame {
    float width, height;
    float dy;
    float clipWidth, clipHeight;
    float clipY;
};
ListFrame listFrame(int tab, float panelWidth, float panelHeight);

/// The sex filter the other-sex picker asks for: boys (0) for a girl, girls (1) for a boy.
int32_t otherSex(bool ownGirl);

/// The stage the guide returns to when the friends screen closes.
int guideStageOnClose(int stage);

} // namespace pq::friends
