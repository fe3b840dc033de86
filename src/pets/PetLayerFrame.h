#pragma once
/// The common base of the four pet function screens (the centre, training, culture and
/// inheritance): a full-screen background, a title, a close button, a scrolling list of pets on
/// the left and a panel with the chosen pet's details on the right. It keeps its own copy of
/// the server's pet list, asks for it on every enter, and offers the drawing the screens share:
/// an attribute bar with its title and value, a level sign, a name on its kind's plate, the gold
/// purchase dialog and the recharge prompt. Each screen derives from it and fills the virtual
/// operations below.
///
/// The right panel is a node centred on (360, 527) with the size of the right background
/// picture; the screens place its children from its bottom left corner, so with the 580 x 380
/// panel a child at (305, 145) stands at (375, 482) on the screen.
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "protocol/pet/PetMessages.h"
#include "ui/Layer_Frame.h"

#include <memory>
#include <string>
#include <vector>

class PetItem;
class WuiScrollMenu;
namespace eng {
class MenuItemSprite;
} // namespace eng

namespace pq::pets {

/// The pets a list reply really holds: the shortest of its columns, so that no row is read past
/// the end of any column whatever the server sent.
size_t petRows(const PetGetPetListOk& list);

} // namespace pq::pets

class PetLayerFrame : public Layer_Frame {
public:
    /// The screen kinds (`IsInheritance`).
    enum Kind : int { Centre = 1, Culture = 2, Training = 3, Inheritance = 4 };
    /// The rows of the list, whatever the number of pets.
    static constexpr int kCentreRows = 20;
    static constexpr float kPanelX = 360, kPanelTop = 527;
    static constexpr int kBuyGoldItem = 26;
    static constexpr int kBuyGoldShopKind = 6;

    ~PetLayerFrame() override;

    // What each screen fills.
    virtual std::string setRightBg() const = 0;
    virtual int IsInheritance() const = 0;
    /// Subscribes to the pet list and the played reply (the inheritance screen: its own list).
    virtual void registerProcessProtocol();
    /// Asks for the pet list.
    virtual void sendProtocol();
    virtual void addMenuButton() {}
    virtual void initialLeft() {}
    virtual void initialRight(int index) { (void)index; }
    virtual void InitPetItemPropList();
    virtual void InitPetRightLayer();
    /// The title picture of the screen.
    virtual std::string setTitle() const = 0;
    virtual void onExitClick();

    // What the screens share.
    /// The selection hook of every row: every other row's frame goes.
    void callback(int tag);
    /// One attribute bar on the right panel: the title above its left end, the frame and fill
    /// of `type` (0 attributes, 1 experience, 2 experience after training), the value on it. The
    /// percentage is drawn with the pets' clamps from `lowest` up. Returns the value's label.
    eng::Label* setProgressTimer(const std::string& title, const std::string& value,
                                 eng::Vec2 point, double percent, int type, double lowest);
    /// The level sign: "Lv" at the point and the digits 25 px (one digit) or 35 px (two) right.
    static void addLevelSign(eng::Node* parent, eng::Vec2 point, int level, float scale);
    /// A name on its kind's plate, in a group node at the point.
    static void addSpriteAndLabel(eng::Node* parent, const std::string& sign,
                                  const std::string& text, eng::Vec2 point, eng::Color3B colour,
                                  float fontSize);
    void showBuyGoldLayer();
    void showPurchaseLayer();

    /// The screen of this kind in a scene made by its `scene`, or null.
    template <typename Screen>
    static Screen* screenIn(eng::Scene* scene);

    /// Where a panel's head stands: the name on its plate, the level sign, the heading picture,
    /// the glow and the large picture, and the experience bar.
    struct HeadLook {
        eng::Vec2 name;
        float nameSize = 12;
        eng::Vec2 level;
        std::string heading;
        eng::Vec2 headingAt;
        float headingScale = 1.2f;
        float experienceY = -150;
        /// Experience below the level's start counts as the start (the training panel).
        bool floorAtStart = false;
        double lowest = 5;
    };
    /// Empties the right panel and draws the head of pet `index`.
    void drawPetHead(int index, const HeadLook& look);
    /// A row of pet `index`: name, icon, level digits, id and the mark of the pet in battle.
    void fillPetRow(PetItem* row, int index);
    /// The introduction button (once) and the text it opens.
    void addIntroduceButton(const std::string& text);

    /// Adds a new row to the left list; the rows' press hook is `callback`.
    PetItem* addRow(int tag, eng::MenuItem::Callback select);
    /// Removes every row and forgets them.
    void clearRows();
    /// Marks the row of a tag pressed and clears the others' frames.
    void markRow(int tag);

    const PetGetPetListOk& list() const { return *list_; }
    int petCount() const { return petCount_; }
    int openSlots() const { return openSlots_; }
    const std::vector<PetItem*>& items() const { return items_; }
    WuiScrollMenu* leftMenu() const { return leftMenu_.get(); }
    eng::Node* rightPanel() const { return right_.get(); }
    int touchedTag() const { return touchedTag_; }

    void onEnter() override;
    void onExit() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    bool touchBegan(eng::Touch* touch) override;
    std::string describe() const override { return "PetLayerFrame"; }

protected:
    PetLayerFrame();
    /// Stores a list reply: copies it and counts the rows that exist. False for an empty list.
    bool keepList(const PetGetPetListOk& list);
    /// The page: background, title, close button, the board, the list, the right panel and the
    /// screen's buttons.
    void initialBg();
    /// Empties the right panel.
    void clearRight();

    std::unique_ptr<PetGetPetListOk> list_;
    std::vector<PetItem*> items_;
    eng::Ptr<WuiScrollMenu> leftMenu_;
    eng::Ptr<eng::Node> leftPanel_;
    eng::Ptr<eng::Node> right_;
    int petCount_ = 0;
    int openSlots_ = 0;
    int slotPrice_ = 0;
    int touchedTag_ = -1;
    bool built_ = false;
    eng::Ptr<eng::MenuItemSprite> intro_;
    std::string introduction_;
};

template <typename Screen>
Screen* PetLayerFrame::screenIn(eng::Scene* scene) {
    if (!scene) return nullptr;
    for (const auto& child : scene->children())
        if (auto* screen = dynamic_cast<Screen*>(child.get())) return screen;
    return nullptr;
}
