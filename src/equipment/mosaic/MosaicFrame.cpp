/*
 * Draws the three gem holes for the equipment in the slot and tells what each one holds. State
 * lookups go through slotHole, which finds the slot's row in the working list and hands it to
 * holeOf, so a change to that list shows at the next redraw. A redraw first strips a hole's gem
 * and lock pictures, then puts back what the state calls for: a lock for -1, the gem's picture for
 * 1, nothing for other values. A hole's sprite remembers only the gem it shows, through
 * setPositionData.
 */
#include "equipment/mosaic/MosaicFrame.h"

#include "core/ClientTexts.h"
#include "engine/Label.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"

#include <algorithm>

using namespace eng;

MosaicFrame::MosaicFrame(int function, std::vector<pq::hall::ShowItem> filter)
    : StrengthenFrame(function, std::move(filter)) {}

namespace {

/// The hole columns of a row, by hole number.
HoleGem holeOf(const pq::StrengthenItemRow& row, int hole) {
    // The braces fill HoleGem in the order its fields are declared: state, picture, grade, kind,
    // subKind, value. Grade comes before kind here, unlike in setPositionData, and a swap of two
    // integers would still compile.
    switch (hole) {
    case 1:
        return {row.attackHoleState, row.attackStoneName,    row.attackStoneLevel,
                row.attackStoneKind, row.attackStoneSubKind, row.attackStoneValue};
    case 2:
        return {row.defendHoleState, row.defendStoneName,    row.defendStoneLevel,
                row.defendStoneKind, row.defendStoneSubKind, row.defendStoneValue};
    case 3:
        return {row.specialHoleState, row.specialStoneName,    row.specialStoneLevel,
                row.specialStoneKind, row.specialStoneSubKind, row.specialStoneValue};
    // Any other number gives the default state -1, which reads as locked.
    default: return {};
    }
}

void clearHole(MosaicPositionSprite* sprite) {
    if (!sprite) return;
    // Only pictures go, repeats of a tag included. The sprite's own tag and gem numbers stay, so a
    // caller that empties the hole for good resets those itself.
    for (int tag : {StrengthenFrame::kIconTag, MosaicFrame::kLockTag})
        while (sprite->childByTag(tag))
            sprite->removeChildByTag(tag, true);
}

void addLock(MosaicPositionSprite* sprite) {
    if (!sprite) return;
    if (Ptr<Node> lock = pq::plistSprite(MosaicFrame::kLockPicture)) {
        lock->setAnchorPoint(Vec2(0.5f, 0.5f));
        lock->setPosition(Vec2(sprite->contentSize().width / 2, sprite->contentSize().height / 2));
        // Half size, and never wider than the hole: the picture must not cover a neighbour.
        const float width = lock->contentSize().width;
        // A hole 80 wide under a lock 200 wide gives 0.4, which becomes the scale; a lock 100 wide
        // gives 0.8, and the half size wins. A width of zero falls back to 0.5 instead of being
        // divided by.
        const float fit = width > 0 ? sprite->contentSize().width / width : 0.5f;
        lock->setScale(std::min(0.5f, fit));
        // Over the hole's picture and its name, which it dims: behind the opaque hole it would
        // not show at all.
        sprite->addChild(lock, 1, MosaicFrame::kLockTag);
    }
}

} // namespace

Ptr<MosaicPositionSprite> MosaicPositionSprite::PositionSpriteWithFile(std::string_view path) {
    auto sprite = Ptr<MosaicPositionSprite>::adopt(new MosaicPositionSprite());
    if (!sprite->initWithFile(path)) return nullptr;
    sprite->initTouchableSprite();
    return sprite;
}

std::optional<HoleGem> MosaicFrame::slotHole(int hole) const {
    if (!isSelectedItemInPosition(equipmentSlot())) return std::nullopt;
    const auto row = rowOf(equipmentSlot());
    if (!row) return std::nullopt;
    return holeOf(*row, hole);
}

int MosaicFrame::getPositionState(int hole) const {
    const auto gem = slotHole(hole);
    return gem ? gem->state : -1;
}

void MosaicFrame::setPositionData(MosaicPositionSprite* sprite, int32_t kind, int32_t subKind,
                                  int32_t grade, int32_t value, const std::string& picture) {
    if (!sprite) return;
    sprite->kind = kind;
    sprite->subKind = subKind;
    sprite->grade = grade;
    sprite->value = value;
    sprite->picture = picture;
}

MosaicPositionSprite* MosaicFrame::addStonePositionSprite(const std::string& path, Vec2 point) {
    Ptr<MosaicPositionSprite> sprite = MosaicPositionSprite::PositionSpriteWithFile(path);
    if (!sprite) return nullptr;
    sprite->setPosition(point);
    // Tag -1 means that no candidate is here, since 0 is already a valid list row.
    sprite->setTag(-1);
    addChild(sprite, 0);
    return sprite.get();
}

void MosaicFrame::addPositionItem(MosaicPositionSprite* sprite, const std::string& picture) {
    if (!sprite || picture.empty()) return;
    // A gem whose picture is refused or missing still shows, so that it can be taken out.
    if (Ptr<Node> gem = serverPicture(picture)) {
        gem->setPosition(Vec2(sprite->contentSize().width / 2, sprite->contentSize().height / 2));
        sprite->addChild(gem, 0, kIconTag);
    }
}

void MosaicFrame::updatePositionStone(int number) {
    MosaicPositionSprite* sprite = hole(number);
    clearHole(sprite);
    const auto gem = slotHole(number);
    // An empty slot has no row to read, so its hole is drawn locked too. An open hole ends up
    // bare, and the hints are not touched by this overload.
    if (!gem || gem->state == -1) return addLock(sprite);
    if (gem->state == 1) {
        addPositionItem(sprite, gem->picture);
        setPositionData(sprite, gem->kind, gem->subKind, gem->grade, gem->value, gem->picture);
    }
}

void MosaicFrame::showHoleHints(int number, bool visible, const char* key) {
    for (Label* label : {upperHint(number), lowerHint(number)}) {
        if (!label) continue;
        label->setVisible(visible);
        // Without a key the old text and width stay, which is enough for hiding.
        if (!key) continue;
        label->setString(lookupClientText(key));
        // English runs long: the hit-hole hint, and the attack hole's put-gem hint, are narrowed.
        const bool narrow =
            pq::ui::language() == "en" && (std::string(key) == "E_MOSAIC_HIT_HOLE" || number == 1);
        label->setScaleX(narrow ? 0.7f : 1.0f);
    }
}

void MosaicFrame::updatePositionStone() {
    for (int number = 1; number <= kHoles; ++number)
        clearHole(hole(number));
    // The hints stay as they were on this path, so code that empties the slot has to hide them
    // itself.
    if (!isSelectedItemInPosition(equipmentSlot())) {
        for (int number = 1; number <= kHoles; ++number)
            addLock(hole(number));
        return;
    }
    for (int number = 1; number <= kHoles; ++number) {
        const auto gem = slotHole(number);
        if (!gem) continue;
        if (gem->state == -1) {
            addLock(hole(number));
            showHoleHints(number, true, "E_MOSAIC_HIT_HOLE");
        } else if (gem->state == 1) {
            addPositionItem(hole(number), gem->picture);
            setPositionData(hole(number), gem->kind, gem->subKind, gem->grade, gem->value,
                            gem->picture);
            showHoleHints(number, false);
        } else {
            showHoleHints(number, true, "E_MOSAIC_PUT_DIAMOND");
        }
    }
}
