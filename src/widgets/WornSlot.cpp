/*
 * Builds the nodes of one worn slot from its record and hangs them on a parent; a picture that
 * cannot be made just leaves its node out. A filled slot gets disc and ring, then the picture
 * button, then the level digits, while an empty one gets a placeholder; the gem marks are drawn in
 * both cases. Nothing is taken away here, so a caller that redraws a slot on the same parent has
 * to clear the old nodes first. The remaining functions turn a reply's columns into avatar texts
 * and a pet id into a button.
 */
#include "widgets/WornSlot.h"

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "protocol/Columns.h"
#include "protocol/player/PlayerMessages.h"
#include "spritekit/WAnimationManager.h"
#include "ui/Pictures.h"

using namespace eng;

namespace pq::player {

namespace {
constexpr const char* kLevelDigits = "gameResources/ui/strengthen/weapon_level_number.png";
constexpr const char* kStoneGlow = "gameResources/ui/property/property_stone.png";
/// The glow turns at the pace of every sprite-sheet loop of the player screens.
constexpr float kGlowFrame = 0.2f;

void addQuality(Node* parent, Vec2 centre, int32_t quality, const WornSlotLook& look) {
    // A quality without a disc picture gets no ring either: the return comes before both.
    const std::string disc = qualityPicture(quality);
    if (disc.empty()) return;
    if (Ptr<Node> colour = plistSprite(disc)) {
        colour->setScale(look.discScale);
        colour->setPosition(centre + look.discOffset);
        parent->addChild(colour, 2);
    }
    // The highest quality's ring is an animation.
    const std::string ring = qualityPiece(quality);
    // An empty ring name selects the animation. Qualities without a disc have already returned, so
    // they cannot end up here by having no ring name.
    Ptr<Node> piece;
    if (!ring.empty())
        piece = plistSprite(ring);
    else
        piece = WAnimationManagerQox::createAnime("shopEfficients", "line3", -1, 0.1f);
    if (!piece) return;
    piece->setScale(look.ringScale);
    piece->setPosition(centre);
    parent->addChild(piece, 2);
}

void addStones(Node* parent, Vec2 centre, const SlotRecord& record, const WornSlotLook& look) {
    // The place moves on only for holes above zero. With holes 1, 0, 1 and a step of 20, the third
    // hole's mark sits 20 below the first, yet its picture is still looked up as hole 3.
    Vec2 mark = centre + look.stoneStart;
    for (int hole = 1; hole <= 3; ++hole) {
        // An empty hole draws nothing and the next mark takes its place.
        if (record.holes[static_cast<size_t>(hole - 1)] <= 0) continue;
        const int32_t stone = record.stones[static_cast<size_t>(hole - 1)];
        const std::string picture = stonePicture(hole, stone);
        if (!picture.empty()) {
            // Glow and gem share z 4, so only the order of adding tells them apart: the glow goes
            // in first.
            if (stoneGlows(stone))
                if (Ptr<Node> glow = sheetLoop(kStoneGlow, 3, Size(99, 98), kGlowFrame, false)) {
                    glow->setScale(look.stoneScale);
                    glow->setPosition(mark);
                    parent->addChild(glow, 4);
                }
            if (Ptr<Node> gem = plistSprite(picture)) {
                gem->setScale(look.stoneScale);
                gem->setPosition(mark);
                parent->addChild(gem, 4);
            }
        }
        // Outside the picture test: a filled hole uses up its place even when its stone has no
        // picture.
        mark.y -= look.stoneStep;
    }
}
} // namespace

void addWornSlot(Node* parent, Vec2 centre, int slot, const SlotRecord& record,
                 const WornSlotLook& look, std::function<void()> pressed) {
    if (!parent) return;
    if (!record.empty()) {
        addQuality(parent, centre, record.quality, look);
        if (Ptr<Node> normal = plistSprite("gameResources/" + record.picture)) {
            // The button takes one node for each state, so the same picture is made twice.
            Ptr<Node> selected = plistSprite("gameResources/" + record.picture);
            auto item = MenuItemSprite::create(normal, selected, nullptr,
                                               [pressed = std::move(pressed)](MenuItem*) {
                                                   if (pressed) pressed();
                                               });
            item->setScale(look.pictureScale);
            Ptr<Menu> menu = Menu::create({item});
            menu->setPosition(centre);
            // The slot number goes along as the menu's tag, which lets the button be told from
            // those of other slots on the same parent.
            parent->addChild(menu, 3, slot);
        }
        // Outside the picture's block, so the level shows even when the item's picture is absent.
        const std::string level = strengthenText(record.strengthen);
        if (!level.empty())
            if (Ptr<LabelAtlas> digits = LabelAtlas::create(level, kLevelDigits, 24, 31, U'0')) {
                if (look.digitsCentred) digits->setAnchorPoint(Vec2(0.5f, 0.5f));
                digits->setScale(look.digitsScale);
                // Level 9 still uses the one-digit place; from 10 on the longer one applies.
                digits->setPosition(centre +
                                    (record.strengthen > 9 ? look.digitsAtLong : look.digitsAt));
                parent->addChild(digits, 3);
            }
    } else {
        const Placeholder placeholder = slotPlaceholder(slot);
        if (!placeholder.picture.empty())
            if (Ptr<Node> empty = plistSprite(placeholder.picture)) {
                empty->setScale(placeholder.scale * look.placeholderScale);
                empty->setPosition(centre);
                parent->addChild(empty, 2);
            }
    }
    addStones(parent, centre, record, look);
}

std::vector<std::string> wornAnimeTexts(const PlayerGetBodyEquipmentOk& reply) {
    std::vector<std::string> texts;
    const size_t rows = rowsPresent(reply.count, reply.itemIds.size());
    // A row with id -1 still adds a text, so a text's index stays its row's index: ids 7, -1, 9
    // give three texts with the middle one empty.
    for (size_t i = 0; i < rows; ++i)
        texts.push_back(reply.itemIds[i] == -1
                            ? std::string()
                            : columnAt(reply.animeNames, static_cast<int64_t>(i)));
    return texts;
}

Ptr<MenuItemSprite> makePetItem(int32_t petId, std::function<void()> pressed) {
    if (petId == 0) return nullptr;
    const std::string set = "pet" + std::to_string(petId);
    // Pet 5 is looked up as the set "pet5". Each button state needs an animation node of its own,
    // and if either is absent there is no button.
    Ptr<Node> normal = WAnimationManagerQox::GetSampleAnimation(set, "stand", 0.1f);
    Ptr<Node> selected = WAnimationManagerQox::GetSampleAnimation(set, "stand", 0.1f);
    if (!normal || !selected) return nullptr;
    return MenuItemSprite::create(normal, selected, nullptr,
                                  [pressed = std::move(pressed)](MenuItem*) {
                                      if (pressed) pressed();
                                  });
}

} // namespace pq::player
