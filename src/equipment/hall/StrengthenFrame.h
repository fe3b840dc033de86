#pragma once
/// The common base of the six screens of the equipment hall (stone merging, strengthening, gem
/// inlay, star upgrade, attribute recast, property transfer). It owns what they share: the
/// background, the three tabs over the grid of the player's equipment and materials, the shop,
/// introduction and close buttons, the money bar, the slots into which a screen puts items and
/// the bookkeeping that hides a cell while its item sits in a slot, the purchase of a missing
/// material from a slot and the handling of every purchase result, renewal of expired
/// equipment, and the feature tutorial's steps on the hall's list. A screen adds its own slots,
/// labels and action button and fills the hooks through which the frame drives it; the frame
/// is never shown by itself.
///
/// Slots and cells carry the list row they show as their tag (-1 empty). A new list empties
/// every slot first, so a slot never names a row of a list it did not come from.
#include "equipment/hall/HallRules.h"
#include "ui/Layer_Frame.h"
#include "widgets/TeachStepNodes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class OptionalTeach;
class PlayerMoney;
class TouchableSprite;
class WuiScrollLayer;
class RadioGroupMenu;
struct SystemGetItemPriceAndVipOk;
struct TrateBuyItemsOk;
namespace eng {
class Label;
class MenuItemSprite;
class Scene;
} // namespace eng

class StrengthenFrame : public Layer_Frame {
public:
    // Children of a cell or slot.
    static constexpr int kCountTag = 100, kLowerStripTag = 101, kNameTag = 102,
                         kUpperStripTag = 103, kIconTag = 104, kLevelTag = 105,
                         kSlotBackgroundTag = 106, kStarPlateTag = 114, kAttackDotTag = 115,
                         kStarFrameTag = 118, kAttackGlowTag = 119;
    // Children of the frame and of the running scene.
    static constexpr int kFirstSlotAnimationTag = 1001, kLastSlotAnimationTag = 1004;
    static constexpr int kShopDialogTag = 111;
    static constexpr int kBuyDialogTag = 135;
    static constexpr int kRechargeZOrder = 136;
    static constexpr int kClickSound = 3;
    static constexpr int kHallMusic = 1, kIslandMusic = 2;
    /// The page id the hall entry shows.
    static constexpr int kHallPageId = 17;
    /// Where every screen's action button stands, and the sheet of its glow.
    static constexpr eng::Vec2 kActionButtonAt{350, 60};
    static constexpr const char* kButtonGlowSheet =
        "gameResources/ui/animation_button/button_1.png";
    static constexpr const char* kStoneSlotPicture = "gameResources/ui/strengthen/stone_bg.png";
    static constexpr const char* kCellPicture = "gameResources/ui/strengthen/Item_icon_bg.png";
    /// What stands for a picture the server names and the resources lack.
    static constexpr const char* kMissingPicture = "gameResources/ui/strengthen/equipage_bg.png";
    static constexpr const char* kStripPicture =
        "gameResources/ui/strengthen/Item_icon_information.png";

    /// The purchase type of the last material slot tapped; shared by every frame and kept across
    /// screens, as the buy dialog and the re-entry read it.
    static int m_buyType;

    ~StrengthenFrame() override;

    /// Which screen this frame is; set right after the scene is made.
    void setFunctionIndex(int index) { function_ = index; }
    int functionIndex() const { return function_; }
    /// The frame opened as a scene of its own (0) or as a layer over another scene (1): as a
    /// layer its close only removes it, its shop opens over the running scene and a failed
    /// purchase adds no recharge prompt.
    static constexpr int kSceneEntry = 0, kLayerEntry = 1;
    void setEntryMode(int mode) { entryMode_ = mode; }
    int entryMode() const { return entryMode_; }
    /// The tab to select when the layout is built (-1 the screen's default).
    void setRememberedTab(int tab) { rememberedTab_ = tab; }
    int currentTab() const { return tab_; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    /// A refused request ends the loading notice and runs `onRequestRefused`; the frame base
    /// then shows the server's text.
    bool OnReceiveCallback(AbstractData* message) override;

    // The hooks a screen fills.
    /// The close button: back to the hall entry on the card of this screen.
    virtual void onReturnClick();
    virtual void palyGrooveAnimation() {}
    virtual void palyButtonAnimation() {}
    virtual void showIntroduceContent() {}
    virtual void updateLabelValue() {}
    virtual void setActionButtonIsEnabled() {}
    virtual void processItemClick(TouchableSprite* cell) { (void)cell; }
    /// The price table arrived (each screen builds its layout then).
    virtual void onPriceTable(SystemGetItemPriceAndVipOk& prices) { (void)prices; }
    /// The list arrived and the frame has taken it (slots emptied, grid rebuilt).
    virtual void onItemListArrived() {}

    /// Opens the screen of a function index in place of the running scene (through the
    /// navigation table, whose entries the screens fill), with that tab remembered.
    static bool openScreen(int function, int rememberedTab);
    /// The hall frame of a scene, if it holds one.
    static StrengthenFrame* frameOf(eng::Node* scene);

    // What the screens call.
    /// A slot made of the picture at a pixel position, added to the frame; null without the
    /// picture. Every slot made here is emptied when a new list arrives.
    TouchableSprite* addPositionTouchableSprite(const std::string& imagePath, eng::Vec2 position);
    /// Puts the item of a row into a cell or slot (icon, decorations, level, dots or strips).
    void addTouchableSpriteItem(TouchableSprite* cell, int row, bool withDots);
    /// Removes the icon and every decoration.
    void removeTouchableSpriteItem(TouchableSprite* cell);
    /// Whether the slot holds an item.
    static bool isSelectedItemInPosition(const TouchableSprite* slot);
    /// The picture of a path the server names, below "gameResources/". A path that could leave the
    /// resources, or names a missing picture, shows the empty cell's look instead, so that what
    /// the slot holds still shows.
    static eng::Ptr<eng::Node> serverPicture(const std::string& path);
    /// Shows or hides the slot's first empty-state background.
    static void setPositionItemBgIsVisiable(TouchableSprite* slot, bool visible);
    /// Moves one unit of the cell's material into the slot.
    void dealClickOtherItem(TouchableSprite* cell, TouchableSprite* slot);
    /// Adds to a row's count; a count that reaches 0 hides the row's cell.
    void addOtherItemNumber(int row, int delta);
    /// Shows a cell's count, or hides it when the material is used up.
    void showOtherItemNumber(TouchableSprite* cell);
    void updateOtherItemNumberByItemId(int32_t itemId, int delta);
    /// The stock every material slot carries (counts and purchase types).
    void setBuyCount(std::vector<int32_t>& counts, std::vector<int32_t>& types) const;
    /// Gives a material slot the current stock.
    void giveStock(TouchableSprite* slot) const;
    /// The strengthen level label of a sprite (nothing below level 1).
    static void addWeaponLevel(eng::Node* sprite, int level);
    void addColorPoint(TouchableSprite* cell);
    /// A tile animation of a loaded set: mode -1 forever, 1 once, other values still.
    static eng::Ptr<eng::Node> createAnime(const std::string& setName,
                                           const std::string& animationName, int mode,
                                           float frameDelay);
    /// A looping glow of nine frames from the sheet, with the overlay on it, on the button.
    void addButtonAnimation(const std::string& sheetPath, const std::string& overlayPath,
                            eng::Node* button);
    void removeButtonAnimation();
    void removeActionAnimation();
    void playAnimation();
    void refreshItems();
    void itemFilter();
    static void setNodeChildrenIsVisible(eng::Node* node, bool visible);
    static bool isNodeChildrenIsVisible(const eng::Node* node);
    void setIntroduceButtonPosition(eng::Vec2 point);
    void setIntroduceEnabled(bool enabled);
    /// The shop's buy dialog for gold.
    void showBuyGoldLayer();
    /// Shows a row's grid cell again after its item left a slot (nothing when the row has no cell
    /// on the current tab).
    void showGridCell(int row);
    /// Hides a row's grid cell while its item sits in a slot.
    void hideGridCell(int row);
    void addHiddenRow(int row);
    void removeHiddenRow(int row);
    void clearHiddenRows() { hiddenRows_.clear(); }
    /// The grid cell of a row on the current tab; null when it has none.
    TouchableSprite* gridCell(int row) const;

    // What the frame holds.
    const StrengthenGetItemListOk& itemList() const { return list_; }
    StrengthenGetItemListOk& itemList() { return list_; }
    const StrengthenGetItemListOk& pristineList() const { return pristine_; }
    /// The pristine list becomes a copy of the working list (after a completed action).
    void keepPristine() { pristine_ = list_; }
    /// The row of a slot or cell, when it names one of the list.
    std::optional<pq::StrengthenItemRow> rowOf(const TouchableSprite* cell) const;
    const std::vector<int>& hiddenRows() const { return hiddenRows_; }
    void setGridFilter(std::vector<pq::hall::ShowItem> filter) { filter_ = std::move(filter); }
    void setEquipmentSlot(TouchableSprite* slot) { equipmentSlot_ = slot; }
    TouchableSprite* equipmentSlot() const { return equipmentSlot_; }
    void setPurificationSlot(TouchableSprite* slot) { purificationSlot_ = slot; }
    TouchableSprite* purificationSlot() const { return purificationSlot_; }
    /// The next decoration of the equipment slot shows one star grade more.
    void setNextGradePreview(bool on) { nextGradePreview_ = on; }
    void setPrice(int32_t price) { price_ = price; }
    int32_t price() const { return price_; }
    bool listArrived() const { return listArrived_; }
    bool renewalPending() const { return renewalPending_; }
    WuiScrollLayer* grid() const { return grid_.get(); }
    /// The grid's cells in order (empty cells have tag -1).
    std::vector<TouchableSprite*> gridCells() const;
    RadioGroupMenu* tabs() const { return tabs_.get(); }
    PlayerMoney* money() const { return money_.get(); }
    /// The guided tutorial's lock, glow and bubble on this screen; removed when it leaves.
    TeachStepNodes& guideNodes() { return guide_; }
    /// Shows a guided step: touches pass only at `open`, the bubble with the text at
    /// `bubbleAt`, and a flashing glow of `flash` anchored at its lower left at `flashAt` when
    /// one is given, the bubble drawn at `bubbleScale`; every position in pixels of the design.
    void showGuideStep(eng::Rect open, const char* text, eng::Vec2 bubbleAt, eng::Size flash = {},
                       eng::Vec2 flashAt = {}, float bubbleScale = 1);
    std::string describe() const override { return "StrengthenFrame"; }

    /// A hall label: white, size 12 (doubled at scale 1), anchored at its left (0) or right (1)
    /// end; a caption that ends at its value and would leave the screen is made smaller.
    static eng::Ptr<eng::Label> addHallLabel(eng::Node* parent, const std::string& text,
                                             eng::Vec2 position, float anchorX, float size = 12);
    /// A slot's empty-state pictures: the first at the centre, the second (when given) at a
    /// third of the height.
    static void addSlotBackgrounds(TouchableSprite* slot, const char* back, const char* front);
    /// The screen's title picture in the top left corner.
    void addTitle(const std::string& picture);
    /// The screen's action button from a picture stem (with its "_sel" and "_not" pictures) at
    /// the foot of the slots, disabled until the screen enables it; a tap runs `onTap` while the
    /// screen lives.
    void addActionButton(const std::string& stem, std::function<void()> onTap,
                         eng::Vec2 at = kActionButtonAt);
    /// The feature tutorial's hints, its bubble of the hall's slot, and its removal.
    static OptionalTeach* featureHints();
    static eng::Node* featureHintNode();
    static void removeFeatureHint();

    /// Takes a new item list as its reply does (81/2).
    void receiveItemList(StrengthenGetItemListOk& list) { onList(list); }
    /// A grid cell was tapped (the cell's tap function).
    void onItemClick(TouchableSprite* cell);
    /// A material slot was tapped (the tap function of every material slot).
    void onPositionTouchableSpriteClick(TouchableSprite* slot);
    /// An expired cell was tapped: its renewal is offered.
    void onExpiredItemClick(TouchableSprite* cell);
    /// The answer to the material prompt: OK opens the hall's buy dialog.
    void goldReplaceAnswer(int code);
    /// The hall's buy dialog (on the running scene) for the material of the last purchase type,
    /// by shop kind: 6 buys it, 7 exchanges it, 8 buys it as a promotion. The prompt opens 6.
    void openMaterialBuyDialog(int shopKind);
    /// The answer to the renewal box: OK opens the shop's dialog for the item.
    void expiredRenewalsAnswer(int code);
    void onChangeItemSheet(int tab);
    void onShopClick();
    void onIntroduceClick();

protected:
    /// The frame of the screen with that function index, whose grid keeps the materials of the
    /// filter (every material when it is empty).
    explicit StrengthenFrame(int function, std::vector<pq::hall::ShowItem> filter = {});

    /// A request of the screen was refused. By default the action button waits for a change of
    /// the slots.
    virtual void onRequestRefused();
    /// The gold one diamond is worth, from the price table (0 before it arrives or without it).
    int32_t goldPerDiamond() const { return goldPerDiamond_; }
    /// Pays a price in gold: with gold enough `send(0)` at once, otherwise the offer to pay the
    /// whole price in diamonds, whose OK calls `send(1)` while the screen lives (or the box
    /// that says the diamonds are missing). The offer box goes to the running scene at
    /// `offerZOrder`.
    void payGoldOrOffer(int64_t price, std::function<void(int32_t replaceWithGold)> send,
                        int offerZOrder = 0);

    /// The screen's action button, which the frame disables on a refusal.
    eng::Ptr<eng::MenuItemSprite> button_;
    /// The frame's handling of a list, for a screen that takes the list reply itself and hands
    /// on what is not its own business.
    void takeItemList(StrengthenGetItemListOk& list) { onList(list); }
    /// A purchase of the screen's own is under way: after it succeeds the list is asked again.
    void markRenewalPending() { renewalPending_ = true; }
    void clearRenewalPending() { renewalPending_ = false; }

private:
    void subscribe();
    void initial();
    void buildTabs();
    void buildButtons();
    void onList(StrengthenGetItemListOk& list);
    void onPurchase(TrateBuyItemsOk& reply);
    void emptySlots();
    void finishListSteps();
    void addTouchableSprite(int index, int row);
    /// Puts a cell's item in (the first time the cell comes near the grid's area).
    void fillCell(TouchableSprite* cell);
    /// Shows the cells near the grid's area only, fills those that come near the first time and
    /// keeps their touch area on the grid's.
    void cullGrid();
    void addStarDecoration(TouchableSprite* cell, const pq::StrengthenItemRow& row);
    bool onFunctionTab() const { return tab_ == pq::hall::kMaterialsTab; }

    int function_ = pq::hall::kStrengthen;
    int entryMode_ = 0;
    int tab_ = pq::hall::kWeaponsTab;
    int rememberedTab_ = -1;
    bool refreshPending_ = false;
    bool renewalPending_ = false;
    bool listArrived_ = false;
    bool built_ = false;
    bool nextGradePreview_ = false;
    int expiredRow_ = -1;
    int32_t price_ = 0;
    int32_t goldPerDiamond_ = 0;
    StrengthenGetItemListOk list_;
    StrengthenGetItemListOk pristine_;
    std::vector<pq::hall::ShowItem> filter_;
    std::vector<int> hiddenRows_;
    TouchableSprite* equipmentSlot_ = nullptr;
    TouchableSprite* purificationSlot_ = nullptr;
    std::vector<eng::Ptr<TouchableSprite>> slots_;
    eng::Ptr<WuiScrollLayer> grid_;
    eng::Ptr<eng::Node> gridContent_;
    std::vector<TouchableSprite*> pendingCells_;
    eng::Ptr<RadioGroupMenu> tabs_;
    eng::Ptr<PlayerMoney> money_;
    eng::Ptr<eng::MenuItemSprite> introduce_;
    eng::Ptr<eng::Node> buttonGlow_, buttonOverlay_;
    TeachStepNodes guide_;
};
