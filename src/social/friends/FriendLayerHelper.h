#pragma once
/// The player rows that the friends screen, the friend pickers and the online-player panel
/// share: a page row before and after when there are more pages, and one row per player with
/// the level sign, the name and the sex sign.
#include "engine/Menu.h"
#include "social/friends/FriendRules.h"

#include <functional>

struct FriendSendFriendList;
class WuiScrollMenu;

class FriendLayerHelper {
public:
    using LayerType = pq::friends::LayerType;
    using _FriendData = pq::friends::FriendData;

    static constexpr const char* kOnlineRow = "gameResources/ui/friend/friend_item_online.png";
    static constexpr const char* kOfflineRow = "gameResources/ui/friend/friend_item_offline.png";
    static constexpr const char* kRowSelected = "gameResources/ui/friend/friend_item_sel.png";
    static constexpr eng::Color3B kNameColour{64, 25, 0};
    static constexpr eng::Color3B kPageColour{69, 23, 6};
    static constexpr int kNoCommunityLabelTag = 102;
    static constexpr const char* kDialogBox = "gameResources/ui/friend/friend_messagebox.png";
    static constexpr const char* kPanel = "gameResources/ui/friend/friend_pannel_1.png";
    static constexpr int kCloseTag = 105;

    /// What a row and the page rows do: `row` gets the row's index in the list, `page` the page
    /// asked for.
    struct Handlers {
        std::function<void(int row)> row;
        std::function<void(int32_t page)> page;
    };

    /// Empties the menu and fills it from the list reply.
    static void initScrollMenu(WuiScrollMenu* menu, const FriendSendFriendList& list,
                               const Handlers& handlers, LayerType type);
    /// Fills one row's level sign, name and sex sign.
    static void initMenuItem(eng::MenuItem* item, const _FriendData& data);
    /// The frame of the friends screen and the pickers, centred in the window: the dialog box
    /// (which gives the dialog its size), the title, the close button and the list's panel
    /// (returned), anchored at its bottom middle 38 pixels above the dialog's bottom.
    static eng::Ptr<eng::Node> addDialogFrame(eng::Node* dialog, const char* title,
                                              std::function<void()> close);
    /// The hidden no-community-friend label (tag 102) at the parent's bottom half.
    static eng::Ptr<eng::Node> addJoinCommunityLable(eng::Node* parent);
};
