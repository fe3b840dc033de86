#pragma once
/// How one feature opens another's screen, and how lower code makes what a higher layer owns,
/// without including it: one table of typed entries, each declared once below with its name
/// and registered in the table by that declaration, so that clearing and checking every entry
/// need no second list. The application fills the entries with the screens' own factories.
/// An entry nobody filled shows the player a short "not available yet" notice and logs its
/// name, so a screen that is not built yet is a visible gap, not a crash.
///
///     void ExampleRoom::onClickGlobalMenu(eng::MenuItem* item) {
///         if (item->tag() == kShopButton) navigation().shop.open();
///     }
#include "base/Lifeline.h"
#include "core/SceneTag.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class AbstractData;

namespace eng {
class Node;
class Scene;
struct Vec2;
} // namespace eng

namespace pq {

/// Tells the player and the log that the entry is not filled.
void reportUnfilledEntry(const char* name);
/// Notes in the debug log that a filled entry is called, to see which entries a run reaches.
void noteEntryCall(const char* name);

class NavigationTable;

/// What the table knows of an entry whatever its signature: its name and whether it is filled.
/// Constructing an entry registers it in its table.
class NavEntryBase {
public:
    NavEntryBase(NavigationTable* table, const char* name);
    NavEntryBase(const NavEntryBase&) = delete;
    NavEntryBase& operator=(const NavEntryBase&) = delete;
    virtual ~NavEntryBase() = default;

    const char* name() const { return name_; }
    virtual bool filled() const = 0;
    virtual void clear() = 0;

protected:
    NavigationTable& table() const { return *table_; }

private:
    NavigationTable* table_;
    const char* name_;
};

/// How a new scene takes the stage: the first scene, in place of the running one, over it, or
/// as the only one left.
enum class SceneChange { Run, Replace, Push, Reset };
using SceneChanger = std::function<void(SceneChange change, eng::Scene* scene)>;

/// The entries of a table, in the order they were declared, and the scene changer its screen
/// entries go through (the UI layer's director installs one so that its tag stack stays right;
/// without one the engine's director is used directly).
class NavigationTable {
public:
    NavigationTable() = default;
    NavigationTable(const NavigationTable&) = delete;
    NavigationTable& operator=(const NavigationTable&) = delete;

    const std::vector<NavEntryBase*>& entries() const { return entries_; }
    /// The names of the entries nobody filled.
    std::vector<std::string> unfilled() const;
    /// Empties every entry (tests); the scene changer stays.
    void clearAll();
    /// Empties every entry and forgets the scene changer (tests).
    void reset();

    /// Installs the changer; an empty one brings back the engine's director.
    void setSceneChanger(SceneChanger changer) { changer_ = std::move(changer); }
    void changeScene(SceneChange change, eng::Scene* scene) const;

private:
    friend class NavEntryBase;
    std::vector<NavEntryBase*> entries_;
    SceneChanger changer_;
};

template <typename Signature>
class NavEntry;

/// One entry: a function that the application provides. Calling an unfilled entry reports it
/// and gives an empty result (null for handles and pointers).
template <typename R, typename... Args>
class NavEntry<R(Args...)> : public NavEntryBase {
public:
    using Function = std::function<R(Args...)>;

    using NavEntryBase::NavEntryBase;

    bool filled() const override { return static_cast<bool>(function_); }
    void clear() override { function_ = nullptr; }
    void fill(Function function) { function_ = std::move(function); }

    R operator()(Args... args) const {
        if (function_) {
            noteEntryCall(name());
            return function_(std::forward<Args>(args)...);
        }
        reportUnfilledEntry(name());
        if constexpr (!std::is_void_v<R>) return R();
    }

private:
    Function function_;
};

/// A screen: its scene factory (given a scene tag, a new scene or null) and its usual tag.
/// The operations make the scene and change to it through the table's scene changer; each is
/// false when no scene could be made.
class ScreenEntry : public NavEntry<eng::Ptr<eng::Scene>(int tag)> {
public:
    ScreenEntry(NavigationTable* table, const char* name, int usualTag)
        : NavEntry(table, name), usualTag_(usualTag) {}
    int usualTag() const { return usualTag_; }

    /// Makes it the first scene of the stage.
    bool run() const { return change(SceneChange::Run, usualTag_); }
    /// Replaces the running scene.
    bool open() const { return open(usualTag_); }
    bool open(int tag) const { return change(SceneChange::Replace, tag); }
    /// Pushes the scene over the running one.
    bool push() const { return push(usualTag_); }
    bool push(int tag) const { return change(SceneChange::Push, tag); }
    /// Makes it the only scene.
    bool reset() const { return reset(usualTag_); }
    bool reset(int tag) const { return change(SceneChange::Reset, tag); }

private:
    bool change(SceneChange how, int tag) const;

    int usualTag_;
};

/// A popup that opens over the running scene: its factory (a new node, or null) and the tag it
/// takes there, which other screens test.
class PopupEntry : public NavEntry<eng::Ptr<eng::Node>()> {
public:
    PopupEntry(NavigationTable* table, const char* name, int usualTag)
        : NavEntry(table, name), usualTag_(usualTag) {}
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

/// Every entry of the client. A part marked optional is one its user leaves out while it is
/// unfilled (it asks `filled()` first), as the tests of lower layers run without it.
struct Navigation : NavigationTable {
    // Start flow and island. The core services start the splash, the login, the download and
    // the boss-map room themselves.
    ScreenEntry splash{this, "splash", SceneTag::Splash}, login{this, "login", SceneTag::Login},
        createActor{this, "createActor", SceneTag::CreateActor},
        download{this, "download", SceneTag::Download}, island{this, "island", SceneTag::Island},
        teach{this, "teach", SceneTag::Teach};
    // Rooms and game modes.
    ScreenEntry hall{this, "hall", SceneTag::Hall}, room{this, "room", SceneTag::Room},
        selectBossmap{this, "selectBossmap", SceneTag::SelectBossmap},
        bossmapRoom{this, "bossmapRoom", SceneTag::BossmapRoom},
        qualifying{this, "qualifying", SceneTag::Qualifying},
        worldBossHall{this, "worldBossHall", SceneTag::WorldBossHall},
        challenge{this, "challenge", SceneTag::Challenge};
    // Player, equipment and pets.
    ScreenEntry recovery{this, "recovery", SceneTag::Recovery},
        selectStrengthen{this, "selectStrengthen", SceneTag::SelectStrengthen},
        mosaic{this, "mosaic", SceneTag::Untagged},
        strengthen{this, "strengthen", SceneTag::Untagged},
        recast{this, "recast", SceneTag::Untagged}, transfer{this, "transfer", SceneTag::Untagged},
        upStar{this, "upStar", SceneTag::Untagged}, merge{this, "merge", SceneTag::Untagged};
    ScreenEntry petCenter{this, "petCenter", SceneTag::PetCenter},
        selectPet{this, "selectPet", SceneTag::SelectPet},
        callPet{this, "callPet", SceneTag::CallPet},
        petInheritance{this, "petInheritance", SceneTag::PetInheritance},
        petCulture{this, "petCulture", SceneTag::Untagged},
        petTraining{this, "petTraining", SceneTag::Untagged};
    // Social.
    ScreenEntry viewPlayer{this, "viewPlayer", SceneTag::ViewPlayer},
        communityHall{this, "communityHall", SceneTag::CommunityHall},
        communityRoom{this, "communityRoom", SceneTag::CommunityRoom},
        presidentFunction{this, "presidentFunction", SceneTag::PresidentFunction},
        communityMemberList{this, "communityMemberList", SceneTag::CommunityMemberList},
        communitySkill{this, "communitySkill", SceneTag::CommunitySkill};
    // Economy.
    ScreenEntry shop{this, "shop", SceneTag::Shop}, exchange{this, "exchange", SceneTag::Exchange},
        vip{this, "vip", SceneTag::Vip}, lottery{this, "lottery", SceneTag::Lottery},
        dailyRewards{this, "dailyRewards", SceneTag::DailyRewards},
        growup{this, "growup", SceneTag::Growup},
        siphonSelect{this, "siphonSelect", SceneTag::SiphonSelect};

    // Popups over the running scene, by the tags other screens test.
    PopupEntry payLayer{this, "payLayer", PopupTag::Recharge},
        shopPopup{this, "shopPopup", PopupTag::Shop}, friends{this, "friends", PopupTag::Friends},
        mail{this, "mail", PopupTag::Mail}, tasks{this, "tasks", PopupTag::Tasks},
        settings{this, "settings", PopupTag::Settings};
    /// The offer of the full resource download (no tag; its opener adds it where it belongs).
    PanelEntry downloadOffer{this, "downloadOffer"};
    /// The feedback box of the settings page (added beside it, no tag).
    PanelEntry feedback{this, "feedback"};
    // Panels and popups of the island's buildings and menus.
    PanelEntry rankings{this, "rankings"}, firstRecharge{this, "firstRecharge"},
        weibo{this, "weibo"}, titles{this, "titles"}, giftCode{this, "giftCode"};
    PopupEntry rebirth{this, "rebirth", 180}, inviteCode{this, "inviteCode", 167};
    /// The tutorial reward list, filled with the names, icons and counts of the rewards.
    NavEntry<eng::Ptr<eng::Node>(const std::vector<std::string>& names,
                                 const std::vector<std::string>& icons,
                                 const std::vector<int32_t>& counts)>
        teachRewards{this, "teachRewards"};
    /// The tutorial's message popup with the novice remark, its speech-bubble sequencer and the
    /// welcome panel of the first tutorial's picture guide; no screen opens any of them (the
    /// script driver does, by name).
    PanelEntry teachMessage{this, "teachMessage"}, teachDialogs{this, "teachDialogs"},
        teachEntrance{this, "teachEntrance"};
    /// The daily login gift boxes; no screen opens them (the script driver does, by name).
    PanelEntry dailyGift{this, "dailyGift"};

    // Panels and popups that the opener places itself: each gives a new node, or null.
    /// The level-up popup, without its dimming background.
    PanelEntry levelUpPopup{this, "levelUpPopup"};
    /// The player's own information panel.
    NavEntry<eng::Ptr<eng::Node>(int playerId)> selfInfoPanel{this, "selfInfoPanel"};
    /// Another player's profile, as a popup or as a scene of its own.
    NavEntry<eng::Ptr<eng::Node>(const ViewPlayerRequest&)> viewPlayerPopup{this,
                                                                            "viewPlayerPopup"};
    NavEntry<eng::Ptr<eng::Scene>(const ViewPlayerRequest&)> viewPlayerScene{this,
                                                                             "viewPlayerScene"};
    /// The friend picker; `picked` gets the id and name of the friend pressed.
    NavEntry<eng::Ptr<eng::Node>(std::function<void(int id, const std::string& name)> picked)>
        friendPicker{this, "friendPicker"};
    /// The other-sex picker (friends of the other sex only); `picked` as for the friend picker.
    NavEntry<eng::Ptr<eng::Node>(std::function<void(int id, const std::string& name)> picked)>
        otherSexPicker{this, "otherSexPicker"};
    /// The mail screen on its write page, addressed to the receiver.
    NavEntry<eng::Ptr<eng::Node>(const std::string& receiver)> writeMail{this, "writeMail"};
    NavEntry<eng::Ptr<eng::Node>(const TipsBoxRequest&)> tipsBox{this, "tipsBox"};
    /// The explanation box: black text, centred, with an OK button.
    NavEntry<eng::Ptr<eng::Node>(const std::string& text)> explanationBox{this, "explanationBox"};
    NavEntry<eng::Ptr<eng::Node>(const BuyDialogRequest&)> buyDialog{this, "buyDialog"};
    /// The shop as the equipment hall opens it: its close builds the hall screen of that
    /// function index again.
    NavEntry<eng::Ptr<eng::Scene>(int function)> shopForHall{this, "shopForHall"};
    /// The item bag popup, added by its opener to the running scene. `viewPlayer` is the
    /// view-player layer that opened it (its close replaces it), or null for other openers;
    /// `entrance` 7 from the view-player screen, -1 from a task.
    NavEntry<eng::Ptr<eng::Node>(eng::Node* viewPlayer, int entrance)> itemBag{this, "itemBag"};
    /// The battle loadout (skills and props) that the room opens over itself.
    PanelEntry skillPropSetting{this, "skillPropSetting"};
    /// The players online, shown by the hall's second tab.
    PanelEntry onlinePlayers{this, "onlinePlayers"};
    /// The player-versus-player loading scene: takes the pairing reply (60/19) into the battle
    /// state record and replaces the running scene.
    NavEntry<void(std::unique_ptr<AbstractData> pairing)> pvpLoading{this, "pvpLoading"};
    /// The boss-map and world-boss loading scene: takes the boss pairing reply (18/25) into the
    /// battle state record and replaces the running scene.
    NavEntry<void(std::unique_ptr<AbstractData> pairing)> bossLoading{this, "bossLoading"};
    /// The three-player challenge as a battle leaves it for: its team-dissolved notice and
    /// level-up popup gates cleared and, after a finished battle (`fromResult`), its top tab 1
    /// selected and its return-from-battle flag set.
    NavEntry<eng::Ptr<eng::Scene>(bool fromResult)> challengeAfterBattle{this,
                                                                         "challengeAfterBattle"};
    /// The three-player challenge as an accepted invitation opens it: on its own team's tab.
    NavEntry<eng::Ptr<eng::Scene>()> challengeTeam{this, "challengeTeam"};
    /// Optional. The receiver of purchase results: made anew (replacing any earlier one) when
    /// the login scene opens the game connection; the check re-sends the receipts the server
    /// has not confirmed once the role has logged in.
    NavEntry<void()> startPurchaseProcessor{this, "startPurchaseProcessor"},
        loginCheckPurchase{this, "loginCheckPurchase"};
    /// The world-boss result of a won world-boss fight.
    ScreenEntry worldBossSettlement{this, "worldBossSettlement", SceneTag::WorldBossHall};
    /// The hidden touch-sequence panel: registers the corner codes and stands on the screen
    /// from now on. Completing them while the hidden mode is on calls `run`, never once `owner`
    /// has gone.
    NavEntry<void(eng::Node* screen, const std::vector<int>& codes, std::function<void()> run,
                  WeakLifeline owner)>
        hiddenSequence{this, "hiddenSequence"};

    // Parts that lower layers embed.
    /// The reduced-price radio item's former price, struck through (optional).
    NavEntry<eng::Ptr<eng::Node>(int fullPrice)> formerPrice{this, "formerPrice"};
    /// The bag list the own information panel embeds, a node that is also a `PanelBagList`
    /// (optional).
    PanelEntry selfInfoBag{this, "selfInfoBag"};
    /// The tip that describes a worn item on the information panel from the server's texts for
    /// its slot; the weapon's tip also lists its skills (optional).
    NavEntry<eng::Ptr<eng::Node>(const std::vector<std::string>& row, bool weapon)> wornItemTip{
        this, "wornItemTip"};
    /// The hints a battle's loading scene shows (optional).
    PanelEntry battleTips{this, "battleTips"};
    /// The head-up display of a boss battle (optional).
    PanelEntry bossHud{this, "bossHud"};
    /// The tutorial's pointing finger, with its action and the direction it points (optional).
    NavEntry<eng::Ptr<eng::Node>(int action, const eng::Vec2& direction)> tutorialFinger{
        this, "tutorialFinger"};
};

/// The one table of the process.
Navigation& navigation();

} // namespace pq
