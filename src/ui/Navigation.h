#pragma once
/// How one feature opens another's screen without including it: a table of typed entries, one
/// for every screen. The application fills the entries with the screens' own scene factories. An
/// entry nobody filled shows the player a short "not available yet" notice and logs its name, so a
/// screen that is not built yet is a visible gap, not a crash.
///
///     void ExampleRoom::onClickGlobalMenu(eng::MenuItem* item) {
///         if (item->tag() == kShopButton) navigation().shop.open();
///     }
#include "engine/Ref.h"
#include "ui/Lifeline.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class AbstractData;

namespace eng {
class Node;
class Scene;
} // namespace eng

namespace pq {

/// Tells the player and the log that the entry is not filled.
void reportUnfilledEntry(const char* name);

template <typename Signature>
class NavEntry;

/// One entry: a function that the application provides. Calling an unfilled entry reports it
/// and gives an empty result (null for handles and pointers).
template <typename R, typename... Args>
class NavEntry<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    explicit NavEntry(const char* name) : name_(name) {}
    NavEntry(const NavEntry&) = delete;
    NavEntry& operator=(const NavEntry&) = delete;

    const char* name() const { return name_; }
    bool filled() const { return static_cast<bool>(function_); }
    void fill(Function function) { function_ = std::move(function); }
    void clear() { function_ = nullptr; }

    R operator()(Args... args) const {
        if (function_) return function_(std::forward<Args>(args)...);
        reportUnfilledEntry(name_);
        if constexpr (!std::is_void_v<R>) return R();
    }

private:
    const char* name_;
    Function function_;
};

/// A screen: its scene factory (given a scene tag, a new scene or null) and its usual tag.
/// The open operations change the scene through the director.
class ScreenEntry : public NavEntry<eng::Ptr<eng::Scene>(int tag)> {
public:
    ScreenEntry(const char* name, int usualTag) : NavEntry(name), usualTag_(usualTag) {}
    int usualTag() const { return usualTag_; }

    /// Replaces the running scene; false when no scene could be made.
    bool open() const { return open(usualTag_); }
    bool open(int tag) const;
    /// Pushes the scene over the running one.
    bool push() const { return push(usualTag_); }
    bool push(int tag) const;
    /// Makes it the only scene.
    bool reset() const { return reset(usualTag_); }
    bool reset(int tag) const;

private:
    int usualTag_;
};

/// A popup that opens over the running scene: its factory (a new node, or null) and the tag it
/// takes there, which other screens test.
class PopupEntry : public NavEntry<eng::Ptr<eng::Node>()> {
public:
    PopupEntry(const char* name, int usualTag) : NavEntry(name), usualTag_(usualTag) {}
    int usualTag() const { return usualTag_; }

    /// Adds a new popup to the running scene at the z-order with the usual tag; the popup, or
    /// null when none was made or no scene runs.
    eng::Node* open(int zOrder = 0) const;

private:
    int usualTag_;
};

/// A panel that its opener adds where it belongs (on its own layer, at its own z-order and
/// tag): a new node, or null.
using PanelEntry = NavEntry<eng::Ptr<eng::Node>()>;

/// What the view-player screen takes from its opener.
struct ViewPlayerRequest {
    int playerId = 0;
    /// Which screen opened it (10001 a popup over a screen, 10004 a scene of its own).
    int entrance = 0;
    bool inBattle = false;
    bool shortcutsAllowed = true;
};

/// A question box of the purchase flow (confirm, or not enough currency): its texts, icon,
/// layout and button kind. `answer` gets the button kind that was pressed.
struct TipsBoxRequest {
    std::string message, icon, secondText;
    int layout = 0;
    int buttonKind = 0;
    std::function<void(int buttonKind)> answer;
    /// When the box is closed without its button.
    std::function<void()> closed;
};

/// The shared buy dialog for one item of a shop kind. `bought` runs after a purchase.
struct BuyDialogRequest {
    int buyMode = 0;
    std::string iconPath;
    int itemId = -1;
    int shopKind = 0;
    std::function<void()> bought;
};

/// The screens the client opens through the table.
struct Navigation {
    Navigation();

    // Start flow and island.
    ScreenEntry splash, login, createActor, download, island, teach;
    // Rooms and game modes.
    ScreenEntry hall, room, selectBossmap, bossmapRoom, qualifying, worldBossHall, challenge;
    // Player, equipment and pets.
    ScreenEntry recovery, selectStrengthen, mosaic, strengthen, recast, transfer, upStar, merge;
    ScreenEntry petCenter, selectPet, callPet, petInheritance, petCulture, petTraining;
    // Social.
    ScreenEntry viewPlayer, communityHall, communityRoom, presidentFunction, communityMemberList,
        communitySkill;
    // Economy.
    ScreenEntry shop, exchange, vip, lottery, dailyRewards, growup, siphonSelect;

    // Popups over the running scene, by the tags other screens test.
    PopupEntry payLayer, shopPopup, friends, mail, tasks, settings;
    /// The offer of the full resource download (no tag; its opener adds it where it belongs).
    NavEntry<eng::Ptr<eng::Node>()> downloadOffer{"downloadOffer"};
    /// The feedback box of the settings page (added beside it, no tag).
    NavEntry<eng::Ptr<eng::Node>()> feedback{"feedback"};
    // Panels and popups of the island's buildings and menus.
    PanelEntry rankings{"rankings"}, firstRecharge{"firstRecharge"}, weibo{"weibo"},
        titles{"titles"}, giftCode{"giftCode"};
    PopupEntry rebirth{"rebirth", 180}, inviteCode{"inviteCode", 167};
    /// The tutorial reward list, filled with the names, icons and counts of the rewards.
    NavEntry<eng::Ptr<eng::Node>(const std::vector<std::string>& names,
                                 const std::vector<std::string>& icons,
                                 const std::vector<int32_t>& counts)>
        teachRewards{"teachRewards"};

    // Panels and popups that the opener places itself: each gives a new node, or null.
    /// The level-up popup, without its dimming background.
    NavEntry<eng::Ptr<eng::Node>()> levelUpPopup{"levelUpPopup"};
    /// The player's own information panel.
    NavEntry<eng::Ptr<eng::Node>(int playerId)> selfInfoPanel{"selfInfoPanel"};
    /// Another player's profile, as a popup or as a scene of its own.
    NavEntry<eng::Ptr<eng::Node>(const ViewPlayerRequest&)> viewPlayerPopup{"viewPlayerPopup"};
    NavEntry<eng::Ptr<eng::Scene>(const ViewPlayerRequest&)> viewPlayerScene{"viewPlayerScene"};
    /// The friend picker; `picked` gets the id and name of the friend pressed.
    NavEntry<eng::Ptr<eng::Node>(std::function<void(int id, const std::string& name)> picked)>
        friendPicker{"friendPicker"};
    /// The other-sex picker (friends of the other sex only); `picked` as for the friend picker.
    NavEntry<eng::Ptr<eng::Node>(std::function<void(int id, const std::string& name)> picked)>
        otherSexPicker{"otherSexPicker"};
    /// The mail screen on its write page, addressed to the receiver.
    NavEntry<eng::Ptr<eng::Node>(const std::string& receiver)> writeMail{"writeMail"};
    NavEntry<eng::Ptr<eng::Node>(const TipsBoxRequest&)> tipsBox{"tipsBox"};
    /// The explanation box: black text, centred, with an OK button.
    NavEntry<eng::Ptr<eng::Node>(const std::string& text)> explanationBox{"explanationBox"};
    NavEntry<eng::Ptr<eng::Node>(const BuyDialogRequest&)> buyDialog{"buyDialog"};
    /// The item bag popup, added by its opener to the running scene. `viewPlayer` is the
    /// view-player layer that opened it (its close replaces it), or null for other openers;
    /// `entrance` 7 from the view-player screen, -1 from a task.
    NavEntry<eng::Ptr<eng::Node>(eng::Node* viewPlayer, int entrance)> itemBag{"itemBag"};
    /// The battle loadout (skills and props) that the room opens over itself.
    PanelEntry skillPropSetting{"skillPropSetting"};
    /// The players online, shown by the hall's second tab.
    PanelEntry onlinePlayers{"onlinePlayers"};
    /// The player-versus-player loading scene: takes the pairing reply (60/19) into the battle
    /// state record and replaces the running scene.
    NavEntry<void(std::unique_ptr<AbstractData> pairing)> pvpLoading{"pvpLoading"};
    /// The boss-map and world-boss loading scene: takes the boss pairing reply (18/25) into the
    /// battle state record and replaces the running scene.
    NavEntry<void(std::unique_ptr<AbstractData> pairing)> bossLoading{"bossLoading"};
    /// The three-player challenge as a battle leaves it for: its team-dissolved notice and
    /// level-up popup gates cleared and, after a finished battle (`fromResult`), its top tab 1
    /// selected and its return-from-battle flag set.
    NavEntry<eng::Ptr<eng::Scene>(bool fromResult)> challengeAfterBattle{"challengeAfterBattle"};
    /// The three-player challenge as an accepted invitation opens it: on its own team's tab.
    NavEntry<eng::Ptr<eng::Scene>()> challengeTeam{"challengeTeam"};
    /// The world-boss result of a won world-boss fight.
    ScreenEntry worldBossSettlement{"worldBossSettlement", 171};
    /// The hidden touch-sequence panel: registers the corner codes (after the id it gives them)
    /// and stands on the screen from now on. Completing them while the hidden mode is on calls
    /// `callback(target, id, 0, 0)`, never once `owner` has gone.
    NavEntry<void(eng::Node* screen, const std::vector<int>& codes, void* target,
                  void (*callback)(void* target, int id, int, int), WeakLifeline owner)>
        hiddenSequence{"hiddenSequence"};

    /// Empties every entry (tests).
    void clearAll();
};

/// The one table of the process.
Navigation& navigation();

} // namespace pq
