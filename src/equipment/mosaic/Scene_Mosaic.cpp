/*
 * Lets the player put equipment into the slot, try gems from the grid in its three holes, and pay
 * to inlay them. A gem tried out is only a candidate, with its list row in the hole sprite's tag,
 * until the server accepts it. Comparing the sprite with the slot's row in the working list tells
 * a candidate from the inlaid gem; button, price and labels follow from that. The action button
 * leads through payment and, for a replacement, a question to sendMosaicProtocol, and
 * processMosaicOk then writes the candidates into the list.
 */
#include "equipment/mosaic/Scene_Mosaic.h"

#include "base/Format.h"
#include "core/Account.h"
#include "core/ClientTexts.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "equipment/hall/ActionFinishLayer.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/strengthen/GemHoles.h"
#include "protocol/system/SystemMessages.h"
#include "ui/OwnedNotice.h"
#include "ui/Pictures.h"
#include "ui/ScenePattern.h"
#include "ui/TouchableSprite.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "widgets/NoticeBoxes.h"
#include "widgets/PlayerMoney.h"

using namespace eng;
namespace hall = pq::hall;
namespace gems = pq::gem_holes;

namespace {

constexpr Vec2 kSlotPosition{240, 480};
constexpr Vec2 kHolePositions[] = {{100, 340}, {240, 340}, {380, 340}};
constexpr const char* kHoleFrames[] = {"gameResources/ui/strengthen/mosaic_bg1.png",
                                       "gameResources/ui/strengthen/mosaic_bg2.png",
                                       "gameResources/ui/strengthen/mosaic_bg3.png"};
constexpr const char* kHoleNames[] = {"E_MOSAIC_ATTACK", "E_MOSAIC_DEFEND", "E_MOSAIC_SPECIAL"};
constexpr Color3B kHoleColours[] = {{246, 18, 78}, {254, 192, 63}, {58, 187, 254}};
constexpr const char* kRowTitles[] = {"E_ATTACK_PROPERTY", "E_DEFEND_PROPERTY",
                                      "E_SPECIAL_PROPERTY"};
constexpr float kRowHeights[] = {260, 220, 180};
constexpr Color3B kWhite{255, 255, 255}, kGain{0, 255, 0}, kLoss{255, 0, 0};

// The first eleven pairs are the kinds and sub-kinds that getTextByStoneType knows; a gem added
// here without an entry there has no value text.
const hall::ShowItem kFilter[] = {{11, 1}, {11, 2}, {11, 3}, {11, 4}, {12, 1}, {12, 2},
                                  {12, 3}, {12, 4}, {13, 1}, {13, 2}, {13, 3}, {6, 5}};

void notice(const char* key) {
    WuiHelper::showMessage(lookupClientText(key));
}

constexpr Color3B kHintShadow{40, 30, 20};
// A hint hangs just under its hole's lower edge, clear of the row captions below the holes.
constexpr float kHintDrop = 6;

/// A hint under a hole or the slot: size 12, hidden until the holes are drawn.
Ptr<Label> hintLabel(Node* parent, Vec2 position, Color3B colour) {
    // The size is divided by the content scale: at a scale of 2 the label is made with size 6.
    Ptr<Label> label = Label::create("", "Helvetica", 12 / pq::ui::contentScale());
    label->setColor(colour);
    label->setPosition(position);
    if (pq::ui::language() == "ja") label->setScale(0.8f);
    label->setVisible(false);
    parent->addChild(label, 1);
    return label;
}

void paint(Label* label, const std::string& text, Color3B colour) {
    // The special hole has no second value label, so null is an ordinary argument here.
    if (!label) return;
    label->setString(text);
    label->setColor(colour);
}

} // namespace

Ptr<Scene> Scene_Mosaic::scene(int tag) {
    return pq::screenScene<Scene_Mosaic>(tag);
}

Ptr<Scene_Mosaic> Scene_Mosaic::node() {
    return Ptr<Scene_Mosaic>::adopt(new Scene_Mosaic());
}

Scene_Mosaic::Scene_Mosaic()
    : MosaicFrame(hall::kMosaic,
                  std::vector<hall::ShowItem>(std::begin(kFilter), std::end(kFilter))) {}

void Scene_Mosaic::onEnter() {
    MosaicFrame::onEnter();
    // Each handler closes the loading notice before it does its work, so that a notice opened by a
    // follow-up request, such as the one in onConsumeInfo, is not closed along with it.
    on<StrengthenGetConsumeInfoOk>([this](StrengthenGetConsumeInfoOk& price) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        onConsumeInfo(price);
    });
    on<StrengthenPunchOk>([this](StrengthenPunchOk& reply) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        processPunchOk_Punch(reply);
    });
    on<StrengthenMosaicOk>([this](StrengthenMosaicOk&) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        processMosaicOk();
    });
    on<StrengthenGetItemListOk>([this](StrengthenGetItemListOk& list) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        onList(list);
    });
}

void Scene_Mosaic::onExit() {
    MosaicFrame::onExit();
    WNotifyManager::shareNotifyManager()->clearAllNotify();
}

void Scene_Mosaic::onRequestRefused() {
    // A purchase that failed leaves no drill purchase waiting for the next list; the inlay
    // button keeps its state.
    drillPurchase_ = false;
}

// Layout ---------------------------------------------------------------------------------------

void Scene_Mosaic::onPriceTable(SystemGetItemPriceAndVipOk&) {
    // Should the price table come again, the nodes are not built twice, but the list and the inlay
    // price are asked for anew.
    if (!built_) initScene();
    sendProtocol();
}

void Scene_Mosaic::sendProtocol() {
    Send(std::make_unique<StrengthenGetItemList>(), true, true);
    auto price = std::make_unique<StrengthenGetConsumeInfo>();
    price->function = gems::kInlayPrice;
    Send(std::move(price), true, true);
}

void Scene_Mosaic::onConsumeInfo(StrengthenGetConsumeInfoOk& price) {
    // Both prices come back in the same message type and are told apart by order alone. The first
    // reply is taken as the inlay price and sends the request for the punch price; the second is
    // taken as the punch price and turns the toggle back. Asking for both at once would break this
    // pairing.
    if (!priceToggle_) {
        inlayPrice_ = price;
        auto punch = std::make_unique<StrengthenGetConsumeInfo>();
        punch->function = gems::kPunchPrice;
        Send(std::move(punch), true, true);
        priceToggle_ = true;
    } else {
        punchPrice_ = price;
        priceToggle_ = false;
    }
    updateGoldLabel();
}

void Scene_Mosaic::initScene() {
    built_ = true;
    const std::string language = pq::ui::language();
    addTitle("gameResources/ui/strengthen/mosaic_title.png");
    // The tap callbacks test this handle before they touch the screen, in case a tap is delivered
    // after the screen is gone.
    pq::WeakLifeline weak = lifeline();
    TouchableSprite* slot = addPositionTouchableSprite(kCellPicture, kSlotPosition);
    if (slot) {
        slot->setTouchCallback(
            [this, weak](TouchableSprite* tapped, void*) {
                if (pq::alive(weak)) onWeaponPositionClick(tapped);
            },
            nullptr);
        setEquipmentSlot(slot);
    }
    const float nameScale = language == "en" ? 0.6f : language == "pt" ? 0.4f : 1.0f;
    const Color3B hintColour = language == "en" ? Color3B{166, 166, 166} : Color3B{2, 250, 2};
    for (int i = 0; i < kHoles; ++i) {
        // The hole's ring goes in first: over the screen's background, under the hole.
        if (Ptr<Node> frame = pq::plistSprite(kHoleFrames[i])) {
            frame->setPosition(kHolePositions[i]);
            addChild(frame, 0);
        }
        MosaicPositionSprite* sprite = addStonePositionSprite(kStoneSlotPicture, kHolePositions[i]);
        // Stored even when the picture could not be loaded, so hole() can return null for a valid
        // number too.
        holes_[static_cast<size_t>(i)] = sprite;
        if (!sprite) continue;
        const int number = i + 1;
        sprite->setTouchCallback(
            [this, weak, number](TouchableSprite*, void*) {
                if (pq::alive(weak)) onHoleClick(number);
            },
            nullptr);
        Ptr<Label> name = Label::create(lookupClientText(kHoleNames[i]), "Helvetica",
                                        pq::ui::doubledFontSize(18));
        name->setColor(kHoleColours[i]);
        name->setScale(nameScale);
        name->setPosition(Vec2(sprite->contentSize().width / 2, sprite->contentSize().height / 2));
        // On the hole, under the gem picture that is added after it: an inlaid gem covers it.
        sprite->addChild(name, 0);
        // The hole's two hints are one text: the upper one lies under the lower as its shadow.
        const float bottom = kHolePositions[i].y - sprite->contentSize().height / 2;
        // For a hole 80 high the lower edge is at 340 - 40 = 300 and the hint at 294; its shadow
        // goes one unit right and one down, to 293.
        const Vec2 at(kHolePositions[i].x, bottom - kHintDrop);
        upperHints_[static_cast<size_t>(i)] = hintLabel(this, at + Vec2(1, -1), kHintShadow);
        lowerHints_[static_cast<size_t>(i)] = hintLabel(this, at, hintColour);
    }
    if (slot) {
        slotHint_ = hintLabel(
            this,
            Vec2(kSlotPosition.x, kSlotPosition.y - slot->contentSize().height / 2 - kHintDrop),
            hintColour);
        slotHint_->setString(lookupClientText("E_MOSAIC_PUT_ITEM"));
        slotHint_->setVisible(true);
    }
    // The slot is still empty at this point, so this draws a lock on each hole.
    updatePositionStone();
    // The inlay button sits a little higher than the other screens' action buttons.
    addActionButton(
        "gameResources/ui/strengthen/mosaic_big", [this] { onMosaicActionClick(); }, Vec2(350, 70));
    const float x0 = language == "en" ? 130 : language == "pt" ? 122 : 120;
    const float s = language == "en" || language == "pt" ? 4 : 0;
    for (int i = 0; i < kHoles; ++i) {
        Ptr<Label> title =
            addHallLabel(this, lookupClientText(kRowTitles[i]), Vec2(x0, kRowHeights[i]), 1);
        title->setTag(kAttributeTitleTag);
        values_[i][0] = addHallLabel(this, "", Vec2(x0 + 10, kRowHeights[i]), 0);
        // Attack and defend get a second label, so that the outgoing and the incoming gem can
        // stand side by side. The special row has one label only, and updateHoleLabel treats it
        // apart for that reason.
        if (i < 2) values_[i][1] = addHallLabel(this, "", Vec2(x0 + 160, kRowHeights[i]), 0);
    }
    addHallLabel(this, lookupClientText("E_CAST_GOLD"), Vec2(x0 + s, 140), 1);
    gold_ = addHallLabel(this, "", Vec2(x0 + 10 + s, 140), 0);
    setIntroduceEnabled(true);
}

Label* Scene_Mosaic::valueLabel(int number, int index) const {
    // Hole numbers count from 1, label indexes from 0. For the special hole index 1 passes this
    // test and still gives null.
    if (number < 1 || number > kHoles || index < 0 || index > 1) return nullptr;
    return values_[number - 1][index].get();
}

// Gems and holes -------------------------------------------------------------------------------

std::string Scene_Mosaic::getTextByStoneType(int32_t kind, int32_t subKind, int32_t value,
                                             bool plus) {
    struct Attribute {
        int32_t kind, subKind;
        const char* key;
        bool percent;
    };
    static constexpr Attribute kAttributes[] = {
        {11, 1, "E_FRIENDINFO_NEW_POW", false},   {11, 2, "E_FRIENDINFO_NEW_ATK", false},
        {11, 3, "E_FRIENDINFO_NEW_DEX", false},   {11, 4, "E_FRIENDINFO_NEW_CRI", true},
        {12, 1, "E_FRIENDINFO_NEW_ARMOR", false}, {12, 2, "E_FRIENDINFO_NEW_DEF", false},
        {12, 3, "E_FRIENDINFO_NEW_CON", false},   {12, 4, "E_FRIENDINFO_HP", false},
        {13, 1, "E_FRIENDINFO_NEW_LUCK", false},  {13, 2, "E_FRIENDINFO_NEW_DISRUPT", true},
        {13, 3, "E_FRIENDINFO_NEW_NOCRI", true},
    };
    for (const Attribute& attribute : kAttributes) {
        if (attribute.kind != kind || attribute.subKind != subKind) continue;
        // Percent values are held in hundredths: 250 becomes "2.50%", or "+2.50%" with the plus
        // sign. The others are printed as whole numbers.
        const std::string number = attribute.percent
                                       ? Format(plus ? "+%4.2f%%" : "%4.2f%%", value * 0.01)
                                       : Format(plus ? "+%d" : "%d", value);
        return lookupClientText(attribute.key) + number;
    }
    // An unknown pair gives an empty text, which updateHoleLabel reads as "no gem inlaid before".
    return "";
}

bool Scene_Mosaic::showsPicture(int number) const {
    MosaicPositionSprite* sprite = hole(number);
    // The picture child is the sign that a hole is occupied. The gem numbers are not, because
    // removePositionStone leaves them in place.
    return sprite && sprite->childByTag(kIconTag) != nullptr;
}

bool Scene_Mosaic::isSameStone(int number) const {
    MosaicPositionSprite* sprite = hole(number);
    const auto gem = slotHole(number);
    // This can also hold for a hole that shows nothing, if the remembered numbers happen to match
    // the row, so pair it with showsPicture where a gem must be visible.
    return sprite && gem && sprite->kind == gem->kind && sprite->subKind == gem->subKind &&
           sprite->grade == gem->grade;
}

bool Scene_Mosaic::isChanged(int number) const {
    MosaicPositionSprite* sprite = hole(number);
    const auto gem = slotHole(number);
    // A hole without a picture counts as unchanged, and so does each hole while the slot is empty.
    if (!sprite || !gem || !showsPicture(number)) return false;
    return sprite->kind != gem->kind || sprite->subKind != gem->subKind ||
           sprite->grade != gem->grade || sprite->value != gem->value;
}

bool Scene_Mosaic::isCanMosaicable() const {
    if (!isSelectedItemInPosition(equipmentSlot())) return false;
    for (int number = 1; number <= kHoles; ++number)
        if (isChanged(number)) return true;
    return false;
}

bool Scene_Mosaic::hasStoneReplace() const {
    // Only a filled hole can lose a gem, so a candidate in an open hole needs no question. No
    // picture test is needed: when a candidate leaves a filled hole, showInlaidAgain sets the
    // sprite's numbers back to those of the row.
    for (int number = 1; number <= kHoles; ++number)
        if (getPositionState(number) == gems::kFilled && !isSameStone(number)) return true;
    return false;
}

void Scene_Mosaic::setActionButtonIsEnabled() {
    if (button_) button_->setEnabled(isCanMosaicable());
}

// Taps -----------------------------------------------------------------------------------------

void Scene_Mosaic::processItemClick(TouchableSprite* cell) {
    // On the tabs other than materials a tap chooses the equipment; on the materials tab it tries
    // a gem in the hole that its kind belongs to.
    const auto row = rowOf(cell);
    if (!row) return;
    if (currentTab() != hall::kMaterialsTab) {
        // The equipment already in the slot leaves first, while the slot's tag still names its
        // row. That also returns its candidates and clears the hidden rows, so it must come before
        // the new row is hidden.
        if (isSelectedItemInPosition(equipmentSlot())) onWeaponPositionClick(equipmentSlot());
        TouchableSprite* slot = equipmentSlot();
        addTouchableSpriteItem(slot, cell->tag(), false);
        setPositionItemBgIsVisiable(slot, false);
        // From here on rowOf finds the new equipment through the slot. The button, hole and label
        // updates below read through this tag and would see an empty slot without it.
        slot->setTag(cell->tag());
        hideGridCell(cell->tag());
        addHiddenRow(cell->tag());
        setActionButtonIsEnabled();
        updatePositionStone();
        updateTextLabelValue();
        if (slotHint_) slotHint_->setVisible(false);
        return;
    }
    if (!isSelectedItemInPosition(equipmentSlot())) return notice("E_FIRST_INPUT_EQUIPMENT");
    // The player does not choose the hole: the gem's kind decides it, and 0 means that the kind
    // fits none.
    const int number = gems::holeForGemKind(row->kind);
    if (number == 0) return notice("E_MOSAIC_NO_SELECT_ITEM");
    MosaicPositionSprite* sprite = hole(number);
    const int state = getPositionState(number);
    if (state == gems::kLocked) {
        // A locked hole takes no gem. The tap turns into the question about punching, and the
        // number is kept for its answer.
        confirmHole_ = number;
        return StoneMessage();
    }
    if (state == gems::kOpen) {
        // A candidate tried earlier goes back to the list before the new one moves in; with a bare
        // hole this does nothing.
        removePositionStone(number, true);
        moveIn(cell, number);
        showHoleHints(number, false);
    } else {
        const auto gem = slotHole(number);
        // Say a grade 3 gem is inlaid and a grade 5 candidate is shown. Tapping the grade 5 gem
        // again changes nothing, tapping a gem equal to the inlaid one brings the inlaid one back,
        // and tapping a grade 4 gem swaps the candidates.
        const bool sameAsShown = sprite->kind == row->kind && sprite->subKind == row->subKind &&
                                 sprite->grade == row->strengthenLevel &&
                                 sprite->value == row->stoneValue;
        if (sameAsShown && showsPicture(number)) return;
        if (isSameStone(number) && showsPicture(number)) {
            // The inlaid gem makes way; it is not given back.
            removePositionStone(number, false);
            moveIn(cell, number);
        } else if (gem && row->kind == gem->kind && row->subKind == gem->subKind &&
                   row->strengthenLevel == gem->grade && row->stoneValue == gem->value) {
            // The tapped gem equals the inlaid one, so no unit of it is used up: the candidate
            // goes back and the inlaid gem is shown again.
            removePositionStone(number, true);
            showInlaidAgain(number);
        } else {
            removePositionStone(number, true);
            moveIn(cell, number);
        }
    }
    updateHoleLabel(number);
}

void Scene_Mosaic::moveIn(TouchableSprite* cell, int number) {
    MosaicPositionSprite* sprite = hole(number);
    const auto row = rowOf(cell);
    if (!sprite || !row) return;
    dealClickOtherItem(cell, sprite);
    // The numbers come from the tapped row, so that isSameStone and isChanged can set the
    // candidate against the inlaid gem and processMosaicOk can later write them into the list.
    setPositionData(sprite, row->kind, row->subKind, row->strengthenLevel, row->stoneValue,
                    row->icon);
}

void Scene_Mosaic::showInlaidAgain(int number) {
    MosaicPositionSprite* sprite = hole(number);
    const auto gem = slotHole(number);
    if (!sprite || !gem) return;
    addPositionItem(sprite, gem->picture);
    setPositionData(sprite, gem->kind, gem->subKind, gem->grade, gem->value, gem->picture);
    // Tag -1 marks the gem as inlaid. With a list row in the tag, removing it would add a unit to
    // that row.
    sprite->setTag(-1);
}

void Scene_Mosaic::removePositionStone(int number, bool giveBack) {
    MosaicPositionSprite* sprite = hole(number);
    // A hole without a picture is left alone, so callers need not test first. The gem numbers
    // outlive the removal; callers overwrite them or call clearGem.
    if (!sprite || !showsPicture(number)) return;
    WuiHelper::clickNodeScale(sprite, 1.0f);
    while (sprite->childByTag(kIconTag))
        sprite->removeChildByTag(kIconTag, true);
    // Read before the tag is reset at the end, because both the unit count and the hidden row are
    // found by it.
    const int row = sprite->tag();
    // Only a candidate carries its row; the inlaid gem is no unit of the list.
    if (giveBack && row >= 0) {
        addOtherItemNumber(row, 1);
        // Only the materials grid shows these counts. On another tab the list alone is changed, as
        // a cell with the same row number is not looked up there.
        if (currentTab() == hall::kMaterialsTab)
            if (TouchableSprite* cell = gridCell(row)) showOtherItemNumber(cell);
    }
    // The row stops being hidden for this hole whether or not its unit was given back.
    if (row >= 0) removeHiddenRow(row);
    sprite->setTag(-1);
}

void Scene_Mosaic::onWeaponPositionClick(TouchableSprite* slot) {
    if (!isSelectedItemInPosition(slot)) return;
    WuiHelper::clickNodeScale(slot, 1.0f);
    // Kept for the grid, since the slot's tag is reset before the cell is shown again.
    const int row = slot->tag();
    // The holes are emptied while the slot's row still names the equipment.
    for (int number = 1; number <= kHoles; ++number) {
        // An inlaid gem belongs to the equipment, so returning it would make a unit that never
        // left the list. Both tests read the slot's row and give no match once the slot's tag is
        // -1.
        const bool inlaid = getPositionState(number) == gems::kFilled && isSameStone(number);
        removePositionStone(number, !inlaid);
        if (MosaicPositionSprite* sprite = hole(number)) sprite->clearGem();
    }
    removeTouchableSpriteItem(slot);
    setPositionItemBgIsVisiable(slot, true);
    slot->setTag(-1);
    clearHiddenRows();
    setActionButtonIsEnabled();
    // The equipment's cell is brought back only when the grid is not showing materials.
    if (row >= 0 && currentTab() != hall::kMaterialsTab) {
        showGridCell(row);
        if (TouchableSprite* cell = gridCell(row)) addColorPoint(cell);
    }
    if (slotHint_) slotHint_->setVisible(true);
    for (int number = 1; number <= kHoles; ++number)
        showHoleHints(number, false);
    // With the slot now empty this draws the locks but leaves the hints alone, which is why they
    // are hidden just above.
    updatePositionStone();
    resetLabelValue();
}

void Scene_Mosaic::onHoleClick(int number) {
    if (!isSelectedItemInPosition(equipmentSlot())) return notice("E_FIRST_INPUT_EQUIPMENT");
    const int state = getPositionState(number);
    // The three cases run from hole to gem: a locked hole asks about punching, an inlaid gem asks
    // about removal, and a candidate leaves at once, since nothing has been paid for it yet.
    if (state == gems::kLocked) {
        confirmHole_ = number;
        return StoneMessage();
    }
    // An open hole without a candidate has nothing to take out.
    if (!showsPicture(number)) return;
    if (state == gems::kFilled && isSameStone(number)) {
        confirmHole_ = number;
        return UnPunchMessage();
    }
    removePositionStone(number, true);
    // Under a candidate in a filled hole lies the inlaid gem, which comes back into view. An open
    // hole becomes bare again, so its numbers are cleared and its hint returns.
    if (state == gems::kFilled) {
        showInlaidAgain(number);
    } else {
        if (MosaicPositionSprite* sprite = hole(number)) sprite->clearGem();
        showHoleHints(number, true, "E_MOSAIC_PUT_DIAMOND");
    }
    updateHoleLabel(number);
    setActionButtonIsEnabled();
}

// Labels ---------------------------------------------------------------------------------------

void Scene_Mosaic::updateGoldLabel() {
    // Zero comes first, so that an early return does not leave the price of an earlier choice for
    // onMosaicActionClick to charge.
    setPrice(0);
    if (!gold_) return;
    if (!isSelectedItemInPosition(equipmentSlot())) return gold_->setString("");
    std::vector<int32_t> grades;
    // Only candidates are charged for: a gem that is already inlaid adds no grade to the sum.
    for (int number = 1; number <= kHoles; ++number)
        if (showsPicture(number) && !isSameStone(number)) grades.push_back(hole(number)->grade);
    const int64_t price = gems::inlayPrice(grades, inlayPrice_.cost);
    // The sum is held in 64 bits and capped for the 32-bit price: 3000000000 would be stored as
    // 2147483647 instead of wrapping to a negative number.
    setPrice(static_cast<int32_t>(std::min<int64_t>(price, INT32_MAX)));
    gold_->setString(isCanMosaicable() ? Format("%d", price) : std::string());
}

void Scene_Mosaic::updateHoleLabel(int number) {
    Label* first = valueLabel(number, 0);
    Label* second = valueLabel(number, 1);
    MosaicPositionSprite* sprite = hole(number);
    const auto gem = slotHole(number);
    // With nothing shown in the hole both texts go, and the price is still worked out again
    // because a candidate may just have left.
    if (!sprite || !gem || !showsPicture(number)) {
        paint(first, "", kWhite);
        paint(second, "", kWhite);
        return updateGoldLabel();
    }
    const std::string now = getTextByStoneType(sprite->kind, sprite->subKind, sprite->value, false);
    // One label has to do for the special hole, so the outgoing value is not shown: the text is
    // white with a plus sign for the inlaid gem, green with an arrow for a candidate.
    if (number == 3) {
        if (!now.empty()) {
            if (isSameStone(number))
                paint(first, getTextByStoneType(sprite->kind, sprite->subKind, sprite->value, true),
                      kWhite);
            else
                paint(first, now + "↑", kGain);
        }
        return updateGoldLabel();
    }
    // The old text comes from the list and the new one from the sprite. With 20 inlaid and a
    // candidate of 35 the labels end in "20↓" in red and "35↑" in green. The arrows mark which gem
    // goes out and which comes in, whichever is larger.
    const std::string old = getTextByStoneType(gem->kind, gem->subKind, gem->value, false);
    // No gem was inlaid before, so the gain takes the first label and the second stays blank.
    if (old.empty()) {
        paint(second, "", kWhite);
        paint(first, now + "↑", kGain);
    } else if (old == now) {
        paint(first, getTextByStoneType(sprite->kind, sprite->subKind, sprite->value, true),
              kWhite);
        paint(second, "", kWhite);
    } else {
        paint(first, old + "↓", kLoss);
        paint(second, now + "↑", kGain);
    }
    updateGoldLabel();
}

void Scene_Mosaic::resetLabelValue() {
    for (auto& row : values_)
        for (auto& label : row)
            paint(label.get(), "", kWhite);
    if (gold_) gold_->setString("");
}

void Scene_Mosaic::updateTextLabelValue() {
    resetLabelValue();
    for (int number = 1; number <= kHoles; ++number) {
        // The text comes from the row, not the sprite, so a candidate's value would not appear
        // here. It is called when the two agree: after equipment is put in and after an accepted
        // inlay.
        const auto gem = slotHole(number);
        if (!gem || !showsPicture(number)) continue;
        paint(valueLabel(number, 0), getTextByStoneType(gem->kind, gem->subKind, gem->value, true),
              kWhite);
    }
    updateGoldLabel();
}

void Scene_Mosaic::updateLabelValue() {
    updateGoldLabel();
}

// The inlay ------------------------------------------------------------------------------------

void Scene_Mosaic::onMosaicActionClick() {
    WMusic::shareMusic().PlaySound(kClickSound);
    // Tested here as well as through the button's state, so that no payment is asked for without a
    // changed hole.
    if (!isCanMosaicable()) return;
    payGoldOrOffer(price(), [this](int32_t replaceWithGold) {
        // Kept in a field because the question about replacing may come between the payment and
        // the request; sendMosaicProtocol reads it on both paths.
        goldReplace_ = replaceWithGold != 0;
        if (hasStoneReplace()) return confirmReplace();
        sendMosaicProtocol();
    });
}

void Scene_Mosaic::confirmReplace() {
    pq::sendNotice(
        lookupClientText("E_MOSAIC_IS_REPLACE"), WNotifyManager::kOkCancelBox,
        pq::NoticeReply{lifeline(), [this](int code) { onReplaceCallback(code); }, nullptr});
}

void Scene_Mosaic::onReplaceCallback(int code) {
    // Any code but 2 sends nothing and leaves the candidates in their holes.
    if (code == 2) sendMosaicProtocol();
}

void Scene_Mosaic::sendMosaicProtocol() {
    const auto row = rowOf(equipmentSlot());
    // Checked once more, because the holes or the slot may have changed while the questions were
    // open.
    if (!row || !isCanMosaicable()) return;
    auto request = std::make_unique<StrengthenMosaic>();
    request->itemId = row->itemId;
    const StrengthenGetItemListOk& list = itemList();
    for (int number = 1; number <= kHoles; ++number) {
        // Only candidates are sent, in hole order and without a hole number, as a gem's kind
        // already fixes its hole on this screen.
        if (!showsPicture(number) || isSameStone(number)) continue;
        // The tag is an index into the list's parallel columns, so it is checked against their
        // length before the id is read.
        const int candidate = hole(number)->tag();
        if (candidate >= 0 && static_cast<size_t>(candidate) < list.itemIds.size())
            request->pushbackStoneId(list.itemIds[static_cast<size_t>(candidate)]);
    }
    request->replaceWithGold = goldReplace_ ? 1 : 0;
    // The reply is matched against this id, since other equipment may be in the slot by the time
    // it arrives.
    sentItem_ = row->itemId;
    Send(std::move(request), true, true);
}

void Scene_Mosaic::processMosaicOk() {
    Ptr<ActionFinishLayer> overlay = ActionFinishLayer::node();
    overlay->setResultFilePath("gameResources/ui/strengthen/mosaic_success.png");
    addChild(overlay, 1);
    if (money()) money()->ResetData();
    const auto row = rowOf(equipmentSlot());
    // If the slot was emptied or holds another item by now, its holes say nothing about the inlay
    // that was accepted, and writing them would spoil the wrong row. The overlay and the money are
    // refreshed in either case.
    if (!row || row->itemId != sentItem_) return;
    const auto index = static_cast<size_t>(equipmentSlot()->tag());
    StrengthenGetItemListOk& list = itemList();
    for (int number = 1; number <= kHoles; ++number) {
        // The reply's content is not used: the candidates still in the holes are what gets written
        // into the list.
        if (!showsPicture(number) || isSameStone(number)) continue;
        MosaicPositionSprite* sprite = hole(number);
        // The three writers are called with the same arguments, so the hole's number picks the
        // member function and a single call serves them all.
        auto write = number == 1   ? &StrengthenGetItemListOk::updateAttackDataAfterMosaicOk
                     : number == 2 ? &StrengthenGetItemListOk::updateDefendDataAfterMosaicOk
                                   : &StrengthenGetItemListOk::updateSpecialDataAfterMosaicOk;
        (list.*write)(sprite->kind, sprite->subKind, sprite->grade, sprite->value, sprite->picture,
                      gems::kFilled, index);
        // The candidate is now the inlaid gem: its unit is gone for good.
        if (sprite->tag() >= 0) removeHiddenRow(sprite->tag());
        // Without this a later removal would take the gem for a candidate and give its unit back.
        sprite->setTag(-1);
    }
    keepPristine();
    // Has to follow the writes, as both the text and the button state are worked out from the
    // list.
    updateTextLabelValue();
    setActionButtonIsEnabled();
}

// Lists ----------------------------------------------------------------------------------------

void Scene_Mosaic::onList(StrengthenGetItemListOk& list) {
    if (renewalPending()) {
        // The list that follows a drill purchase goes to the punching code and leaves the slot and
        // holes as they are here.
        if (drillPurchase_) return updatePunchStone(list);
        // The slot is emptied while its tag still points into the old list; the same number may
        // stand for another item in the new one.
        if (isSelectedItemInPosition(equipmentSlot())) onWeaponPositionClick(equipmentSlot());
        return takeItemList(list);
    }
    if (pendingGemId_ != 0) {
        // This list was awaited for one gem, so only the row with that id is asked for out of it
        // instead of taking the whole list. The id then returns to 0, or the next ordinary list
        // would be handled the same way.
        itemList().addItemById(&list, pendingGemId_);
        keepPristine();
        refreshItems();
        pendingGemId_ = 0;
        return;
    }
    takeItemList(list);
}

void Scene_Mosaic::onItemListArrived() {
    // A new list empties the slot: the holes forget what they showed.
    for (int number = 1; number <= kHoles; ++number) {
        if (MosaicPositionSprite* sprite = hole(number)) {
            // The candidates go without a give-back: their tags are rows of the old list, and
            // adding a unit by such a number could raise the count of another item.
            while (sprite->childByTag(kIconTag))
                sprite->removeChildByTag(kIconTag, true);
            sprite->clearGem();
            sprite->setTag(-1);
        }
        showHoleHints(number, false);
    }
    if (slotHint_) slotHint_->setVisible(true);
    updatePositionStone();
    resetLabelValue();
}

void Scene_Mosaic::showIntroduceContent() {
    // The box is added at order 2, above the success overlay, which processMosaicOk adds at 1.
    if (Ptr<AdvisingCenterLayer> box = AdvisingCenterLayer::layerWithString(
            lookupClientText("E_MOSAIC_INTRODUCE"), false, false))
        addChild(box, 2);
}
