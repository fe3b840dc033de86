#pragma once
/// The system bar along the bottom of the island and of several other screens: seven buttons
/// that open the recharge, shop, items, friends, mail, tasks and settings popups over the
/// running scene, and the chat button. Number badges on the tasks and mail buttons follow the
/// account's kept task status and mail check, which outlive the bar, so a bar on the next
/// screen shows the latest counts at once. It also places three steps of the new-player
/// tutorial on its buttons and starts the friends feature guide.
#include "engine/Menu.h"
#include "ui/Layer_Frame.h"

#include <optional>

class WuiScrollMenu;
class WCharacter;

class UI_SysFunction : public Layer_Frame {
public:
    enum Button : int {
        Recharge = 1,
        Shop = 2,
        Items = 3,
        Friends = 4,
        Mail = 6,
        Tasks = 7,
        Settings = 8,
    };
    /// The chat button is the frame's global item with this tag.
    static constexpr int kChatTag = 0;
    /// Children of the tasks and mail buttons that hold their badges.
    static constexpr int kTaskBadgeTag = 101, kMailBadgeTag = 100;
    /// The novice-task interfaces the bar watches: the shop guide and the friends guide.
    static constexpr int kShopGuideInterface = 8, kFriendsGuideInterface = 21;
    /// What the friends guide's row becomes once it is done.
    static constexpr int kFinishedInterface = -150;
    static constexpr const char* kBackground = "gameResources/ui/system_func/sys_main_bg.png";
    static constexpr const char* kChatButton = "gameResources/ui/system_func/sys_chat.png";
    static constexpr float kStatusInterval = 2;

    /// Touch enabled without swallowing; the caller adds it (the island at z 2).
    static eng::Ptr<UI_SysFunction> node();

    void InitData() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onClickGlobalMenu(eng::MenuItem* item) override;
    void onEnter() override;
    void onExit() override;

    /// The seven buttons.
    void OnCkickFunction(eng::MenuItem* sender);
    /// The guide bubble and the badges.
    void checkStatus();
    void _checkTick(float dt);
    /// Places the tutorial's items step on the first frame at its stage after an entry.
    void updateShowShop(float dt);
    /// Ends the friends guide's hints once its row is gone.
    void updateIsShowOptionalDialog(float dt);
    /// Whether a novice-task row has the interface id.
    bool panduanZhiXingLiuCheng(int id) const;
    /// The friends guide's check: asks for the friend list when a row of that interface is
    /// open to the player on the island.
    void panduanWhichTypeDateNeedGet(int id);
    /// Switches the seven buttons on or off (the room screens do).
    void setIsEnable(bool enable);

    /// A looping sprite-sheet animation of a local sheet, 0.2 s a frame, anchored at (0, 0).
    static eng::Ptr<WCharacter> CreateAnime(const std::string& file, int count, int width,
                                            int height);

    WuiScrollMenu* buttons() const { return buttons_.get(); }
    eng::MenuItem* button(int tag) const;
    eng::Node* flash() const { return flash_.get(); }
    eng::Node* bubble() const { return bubble_.get(); }
    eng::Node* touchLock() const { return lock_.get(); }
    std::string describe() const override { return "UI_SysFunction"; }

protected:
    UI_SysFunction();

private:
    struct TeachStep;
    void placeTeachStep(const TeachStep& step);
    void removeTeachStep();
    void onFriendList(int friendCount);
    void openSelfInfo();
    void showBadge(int buttonTag, int badgeTag, int count);

    eng::Ptr<WuiScrollMenu> buttons_;
    eng::Ptr<eng::Node> flash_, bubble_, lock_;
    bool taskChanged_ = false;
    bool mailChanged_ = false;
    bool shopStepPending_ = false;
    /// The friends guide asked for the friend list (its row is looked up again by interface on
    /// the reply, because a finished row may have been removed meanwhile).
    bool friendsCheckSent_ = false;
};
