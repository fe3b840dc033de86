/*
 * Provides the box for using a community skill, a bubble with a skill's description, and a strip
 * of the skills now running. The use box fetches its description on entry, and after a successful
 * use it requests the skill list again and closes. The strip fetches the running skills, makes a
 * tile for each and opens a bubble beside the one clicked. Tile tags are indexes into the reply
 * kept in kept_, so tiles and reply have to be replaced together.
 */
#include "social/community/UseSkillLayer.h"

#include "core/WUtil.h"
#include "engine/Label.h"
#include "social/community/CommunityKit.h"
#include "social/community/Scene_CommunitySkill.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollLayer.h"

using namespace eng;
using namespace pq::community;

namespace {
// Visible size of the strip. The width also gives the tiles' centre line at 95 / 2 = 47.5.
constexpr float kStripWidth = 95, kStripHeight = 320;
} // namespace

// ---- The use box -----------------------------------------------------------------------------

Ptr<UseSkillLayer> UseSkillLayer::node() {
    return Ptr<UseSkillLayer>::adopt(new UseSkillLayer());
}

void UseSkillLayer::onEnter() {
    // The box is built before the request, so the nodes for the description exist when the answer
    // arrives. The request is repeated on each entry, the building is not.
    if (!built_) initial();
    requestSkillInfo(*this, skillId_);
    setIsTouchEnabled(true, true);
    Layer_Frame::onEnter();
}

void UseSkillLayer::initial() {
    built_ = true;
    popupOn(this, "gameResources/ui/community_skill/use_bg.png", Vec2(0, 30));
    const Size size = contentSize();
    const pq::WeakLifeline weak = lifeline();
    Ptr<MenuItemSprite> use = WuiHelper::addSingleButton(
        this, localized("gameResources/ui/shop/use.png"),
        localized("gameResources/ui/shop/use_sel.png"),
        localized("gameResources/ui/shop/use_not.png"),
        [this, weak](MenuItem*) {
            if (pq::alive(weak)) onUseSkillClick();
        },
        Vec2(size.width / 2, 130), 1);
    // canUse_ is read only here, so it has to be set before the layer first enters.
    if (use) use->setEnabled(canUse_);
    Ptr<MenuItemSprite> close = WuiHelper::addSingleButton(
        this, "gameResources/ui/common/close.png", "gameResources/ui/common/close_sel.png",
        "gameResources/ui/common/close_not.png",
        [this, weak](MenuItem*) {
            if (pq::alive(weak)) onCloseClick();
        },
        Vec2(size.width - 38, size.height - 9), 2);
    if (close && pq::ui::language() == "ja") close->setScale(1.5f);
    // area_ and description_ are set up here and written to later, when the skill info reply
    // arrives.
    addSkillDescription(this, Size(size.width - 160, 600), Vec2(80, 160), Vec2(50, 16),
                        Size(600, 260), 50, area_, description_);
}

bool UseSkillLayer::OnReceiveCallback(AbstractData* message) {
    // Done for every message of this group, errors included and ahead of the handlers, so the
    // loading display does not depend on how the request ended.
    if (message->main == CommunityUseSkill::kMain) endLoading();
    return Layer_Frame::OnReceiveCallback(message);
}

void UseSkillLayer::InitProtocol() {
    onErrorsOf<CommunityUseSkill>();
    on<CommunityGetSkillInfoOk>([this](CommunityGetSkillInfoOk& reply) {
        showSkillDescription(area_.get(), description_.get(), reply.description);
    });
    on<pq::At<CommunityUseSkillOk, 52>>([this](CommunityUseSkillOk&) {
        // Asks for the list anew because a use changes what it shows. This box has no handler for
        // the answer, which is left to others.
        Send(std::make_unique<CommunityGetSkill>(), true, false);
        fadingNotice(kUsedNotice);
        // Keeps the layer alive through its own removal until the handler ends.
        Ptr<Node> keep(this);
        removeFromParent();
    });
}

// Only sends. The box stays open until success is reported, so after a refusal the player can try
// again or close it.
void UseSkillLayer::onUseSkillClick() {
    playButtonSound();
    auto use = std::make_unique<CommunityUseSkill>();
    use->skillId = skillId_;
    Send(std::move(use), true, true);
}

void UseSkillLayer::onCloseClick() {
    playButtonSound();
    removeFromParent();
}

// ---- The bubble ------------------------------------------------------------------------------

Ptr<SkillDetailLayer> SkillDetailLayer::layerWithString(const std::string& text, int style) {
    Ptr<SkillDetailLayer> bubble = Ptr<SkillDetailLayer>::adopt(new SkillDetailLayer());
    bubble->initWithString(text, style);
    return bubble;
}

// Style 0 takes the left-hand picture, any other value the right-hand one. The bubble gets the
// picture's size, which the caller needs for anchoring it.
void SkillDetailLayer::initWithString(const std::string& text, int style) {
    Ptr<Node> back =
        WuiHelper::addSprite(this, Vec2(0, 0), Vec2(0, 0),
                             style == 0 ? "gameResources/ui/community_skill/l_back_list.png"
                                        : "gameResources/ui/community_skill/r_back_list.png",
                             -1, -1);
    // With the fallback of 300 x 160 the text area becomes 275 x 148, and the label wraps at 265.
    const Size size = back ? back->contentSize() : Size(300, 160);
    setContentSize(size);
    Ptr<WuiScrollLayer> inner = WuiScrollLayer::node();
    const Size innerSize(size.width - 25, size.height - 12);
    inner->setContentSize(innerSize);
    // For style 0 the text starts 20 further right; with a width of 300 it then ends at 20 + 275 =
    // 295, still inside the picture.
    inner->setPosition(Vec2(style == 0 ? 20 : 0, 6));
    inner->setClipPosition(Vec2(0, 0));
    inner->setClipContentSize(innerSize);
    addChild(inner, 0);
    Ptr<Label> label =
        Label::create(text, "Helvetica", 24, Size(innerSize.width - 10, 0), TextAlign::Left);
    label->setColor(Color3B{0, 0, 0});
    label->setAnchorPoint(Vec2(0, 1));
    label->setPosition(Vec2(10, innerSize.height));
    inner->addChild(label, 0);
    // Measures the content, so it has to come after the label is in place.
    inner->autoCalContentSize();
}

// ---- The running-skill strip -----------------------------------------------------------------

Ptr<BattleUseSkillLayer> BattleUseSkillLayer::node() {
    return Ptr<BattleUseSkillLayer>::adopt(new BattleUseSkillLayer());
}

// May be called before or after entry: without a strip only the style is stored, and onEnter()
// places the strip once it is created.
void BattleUseSkillLayer::setPositionStyle(int style) {
    style_ = style;
    placeStrip();
}

void BattleUseSkillLayer::placeStrip() {
    if (!strip_) return;
    strip_->setPositionAtAnchor(true);
    // Style 0 puts the left edge at x = 0; otherwise the right edge is at 960, so the strip covers
    // 865 to 960. Either way it reaches from y = 200 to 520.
    strip_->setAnchorPoint(Vec2(style_ == 0 ? 0 : 1, 0));
    strip_->setPosition(Vec2(style_ == 0 ? 0 : 960, 200));
}

void BattleUseSkillLayer::onEnter() {
    if (!strip_) {
        strip_ = WuiScrollLayer::node();
        strip_->setContentSize(Size(kStripWidth, kStripHeight));
        strip_->setClipPosition(Vec2(0, 0));
        strip_->setClipContentSize(Size(kStripWidth, kStripHeight));
        addChild(strip_, 0);
        placeStrip();
    }
    // Sent on every entry, after the strip exists, because show() fills it without testing for it.
    Send(std::make_unique<CommunityGetUsedSkill>(), true, false);
    setIsTouchEnabled(true, false);
    Layer_Frame::onEnter();
}

bool BattleUseSkillLayer::OnReceiveCallback(AbstractData* message) {
    // Any error takes the strip off the screen, just as an empty reply does. The local reference
    // keeps the layer alive until the function returns.
    if (message->isError()) {
        Ptr<Node> keep(this);
        removeFromParent();
        return false;
    }
    return Layer_Frame::OnReceiveCallback(message);
}

void BattleUseSkillLayer::InitProtocol() {
    on<CommunityGetUsedSkillOk>([this](CommunityGetUsedSkillOk& reply) { show(reply); });
}

void BattleUseSkillLayer::show(const CommunityGetUsedSkillOk& reply) {
    // A copy is kept because the descriptions are needed later, when a tile is clicked.
    kept_ = reply;
    // The reply holds parallel lists. The shortest one sets the count, so no index runs past an
    // end: three ids with two descriptions give two tiles.
    const size_t count = std::min({kept_.skillIds.size(), kept_.icons.size(), kept_.texts.size(),
                                   kept_.secondsLeft.size(), kept_.descriptions.size()});
    if (count == 0) {
        Ptr<Node> keep(this);
        removeFromParent();
        return;
    }
    strip_->removeAllChildren();
    const pq::WeakLifeline weak = lifeline();
    for (size_t i = 0; i < count; ++i) {
        Ptr<CommunitySkillItem> tile = CommunitySkillItem::tile(
            "gameResources/ui/community_skill/itembg1.png", kept_.icons[i], kept_.texts[i],
            kept_.secondsLeft[i], strip_->getClipRect(), [this, weak](TouchableSprite* sprite) {
                if (pq::alive(weak)) onItemClickCallback(sprite);
            });
        // A tile that cannot be made leaves its place empty; the others keep their position and
        // tag.
        if (!tile) continue;
        tile->setScale(0.7f);
        // Tiles go downwards in steps of 85: 400, 315, 230 and so on.
        tile->setPosition(Vec2(kStripWidth / 2, 400 - 85 * static_cast<float>(i)));
        // The tag is the index into kept_, from which onItemClickCallback() finds the description.
        strip_->addChild(tile, 0, static_cast<int>(i));
    }
    strip_->setTouchCallBackFunc([this, weak](Touch*) {
        if (pq::alive(weak)) onTouchBeginCallback();
    });
    strip_->autoCalContentSize();
}

// A touch on the strip closes the open bubble; without one nothing happens.
void BattleUseSkillLayer::onTouchBeginCallback() {
    removeChildByTag(kBubbleTag);
}

void BattleUseSkillLayer::onItemClickCallback(TouchableSprite* tile) {
    if (!tile) return;
    WuiHelper::clickNodeScale(tile, 0.7f);
    removeChildByTag(kBubbleTag);
    const size_t i = static_cast<size_t>(tile->tag());
    // A negative tag turns into a huge unsigned number above, so this one test rejects both ends
    // of the range.
    if (i >= kept_.descriptions.size()) return;
    Ptr<SkillDetailLayer> bubble = SkillDetailLayer::layerWithString(kept_.descriptions[i], style_);
    // The tile's position is relative to the strip, while the bubble is a child of this layer, so
    // it is converted by way of world coordinates.
    const Vec2 at = convertToNodeSpace(strip_->convertToWorldSpace(tile->position()));
    // Half the width as drawn: a tile 100 wide at scale 0.7 gives 35.
    const float half = tile->contentSize().width * tile->scale() / 2;
    bubble->setPositionAtAnchor(true);
    // The bubble opens towards the middle of the screen. With a tile centre at 47.5 and a half
    // width of 35, its left edge is at 47.5 + 35 + 5 = 87.5; on the right side the same distance
    // is subtracted and the right edge is anchored.
    if (style_ == 0) {
        bubble->setAnchorPoint(Vec2(0, 0.5f));
        bubble->setPosition(Vec2(at.x + half + 5, at.y - 10));
    } else {
        bubble->setAnchorPoint(Vec2(1, 0.5f));
        bubble->setPosition(Vec2(at.x - half - 5, at.y - 10));
    }
    addChild(bubble, 0, kBubbleTag);
}
