#pragma once
/// The item shop: a row of category tabs, a paged list of shop cells and, on the right, the
/// player's avatar, attributes and money. Tapping a cell tries the item on the avatar and
/// previews the attribute change; a cell's button opens the buy dialog. After a purchase the
/// screen shows the new money and reads the worn equipment again. The bag screen derives from it
/// and reuses its replies, avatar and panels.
#include "ui/Layer_Frame.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class PlayerAnime;
class PlayerInfo;
class PlayerMoney;
class PlayerStatus;
class ShopItem;
class WuiScrollMenu;
struct TrateGetShopListOk;
struct PlayerGetBodyEquipmentOk;
struct TrateBuyItemsOk;
namespace eng {
class Scene;
}

namespace pq::shop {

/// The hit points the worn parts give, and the total that a preview changes.
struct WornParts {
    int head = 0, face = 0, body = 0, wing = 0, leftRing = 0, rightRing = 0, necklace = 0;
    int totalHp = 0;
    int wornRingId = 0;
};
/// Tries an item of a kind on the worn parts: the part it replaces takes its HP and the total
/// moves by the difference. False for kinds without HP (weapons) and for the worn ring itself.
bool previewHp(WornParts& parts, int kind, int subkind, int itemId, int hp);
/// The skill an avatar shows for two skill ids and their weights at `first` and `first + 1` of
/// the columns: the heavier one (the first on a tie); none when the first id is missing or
/// negative.
std::optional<int> heavierSkill(const std::vector<int32_t>& ids,
                                const std::vector<int32_t>& weights, int64_t first);

} // namespace pq::shop

class Scene_Shop : public Layer_Frame {
public:
    /// Where the return button leads: 0 to 5 an equipment screen, 6 back to what lies below.
    static constexpr int kReturnBelow = 6;
    static constexpr int kFromViewPlayer = 10010;
    static constexpr int kPageId = 13;
    static constexpr int kShopChannel = 13;

    static eng::Ptr<Scene_Shop> node();
    static eng::Ptr<eng::Scene> scene(int tag);
    ~Scene_Shop() override;

    virtual void setIsmlastScene(int code) { returnCode_ = code; }
    int returnCode() const { return returnCode_; }
    /// The view-player screen that opened the shop; kept as a link only.
    void setPlayerinfoSceneIndex(Layer_Frame* screen);
    /// True while this screen's own worn-equipment request is unanswered.
    bool waitingForWorn() const { return wornPending_; }
    /// Asks for the current tab's list again (after an item was used).
    void rebuildList();
    /// Selects a tab by its tag and asks for its first page.
    void selectTab(int tag);
    int currentTab() const { return tab_; }

    void InitData() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onEnter() override;
    void onExit() override;

    WuiScrollMenu* list() const { return list_.get(); }
    /// The cells of the list, in order.
    std::vector<ShopItem*> cells() const;
    PlayerStatus* status() const { return status_.get(); }
    PlayerMoney* money() const { return money_.get(); }
    PlayerAnime* avatar() const { return avatar_.get(); }
    const pq::shop::WornParts& worn() const { return worn_; }
    std::string describe() const override { return "Scene_Shop"; }

protected:
    Scene_Shop();
    virtual void InitTopMenu();
    virtual void InitShopList();
    virtual void BuildShopList();
    virtual void InitPlayerInfo();
    virtual void InitPlayerAnime();
    virtual void InitPlayerStatus();
    /// The bag screen's own buttons over the avatar; the shop has none.
    virtual void InitPlayerButton() {}
    virtual void InitMoney();
    virtual void InitCloseButton();
    virtual void _onClose();
    virtual void buildEquiment();
    virtual void setPlayerStatus(ShopItem* cell);
    virtual void checkIsEquipMentTakeOn();
    /// A tab pressed: its first page is asked for.
    void _onSelectTopMenu(int tag);
    void askPage(int page);
    /// The page replies: the ordinary list, or the promotion list.
    void subscribeList(bool promotion);
    void keepList(std::unique_ptr<TrateGetShopListOk> list);
    void onWorn(PlayerGetBodyEquipmentOk& worn);
    void onBought(TrateBuyItemsOk& bought);
    void _onSelectItem(ShopItem* cell);
    void refreshPanels();
    /// Asks for the role's worn equipment; only the answer to this is taken.
    void askWorn();

    int tab_ = 0;
    int returnCode_ = kReturnBelow;
    int weaponLevel_ = 0;
    bool wornPending_ = false;
    pq::WeakLifeline viewPlayer_;
    pq::shop::WornParts worn_;
    eng::Ptr<eng::Menu> tabs_;
    eng::Ptr<WuiScrollMenu> list_;
    eng::Ptr<PlayerInfo> info_;
    eng::Ptr<PlayerAnime> avatar_;
    eng::Ptr<PlayerStatus> status_;
    eng::Ptr<PlayerMoney> money_;
};
