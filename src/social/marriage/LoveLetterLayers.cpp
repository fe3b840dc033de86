/*
 * Builds the love letter in its two forms: the one a player writes and the one a player receives
 * and answers. Both lay out a common paper, and the item of the letter picks its picture, text and
 * decoration. addPaper has to come first, since it sizes the layer and makes the scroll area on
 * which addLetterText and decorate rely. The writer resolves the addressee and leaves the rest to
 * a confirmation box; the received letter sends its answer itself. The style or letter data must
 * be set before InitData, which reads it once.
 */
#include "social/marriage/LoveLetterLayers.h"

#include "core/Account.h"
#include "core/Navigation.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/InstantActions.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/wedding/WeddingMessages.h"
#include "protocol/wedding/WeddingRules.h"
#include "social/marriage/MarryAdvisingLayer.h"
#include "social/marriage/MarryMainLayer.h"
#include "ui/Input.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiScrollLayer.h"

using namespace eng;
namespace marriage = pq::marriage;
namespace wedding = pq::wedding;

namespace {
constexpr const char* kPaper = "gameResources/ui/marry/letter_write.png";
constexpr const char* kBeauBack = "gameResources/ui/marry/beau_bg.png";
constexpr const char* kEffect = "gameResources/ui/marry/particle/particle7.plist";
constexpr const char* kFriends = "gameResources/ui/mail/friends_list_button";
constexpr const char* kSend = "gameResources/ui/mail/send_button";
constexpr float kNameFont = 32;
constexpr float kFadeSeconds = 2, kStaySeconds = 1;
constexpr int kThinnedParticles = 10;

/// A letter's item picture and text by item.
struct LetterLook {
    int item;
    const char* picture;
    const char* text;
};
constexpr LetterLook kLooks[] = {
    {wedding::kDreamItem, "gameResources/shopitems/marry4.png", "E_MARRY_LETEER_DREAM"},
    {wedding::kWarmItem, "gameResources/shopitems/marry1.png", "E_MARRY_LETEER_WARM"},
    {wedding::kRomanticItem, "gameResources/shopitems/marry3.png", "E_MARRY_LETEER_ROMANTIC"},
    {wedding::kSimpleItem, "gameResources/shopitems/marry6.png", "E_MARRY_LETEER_SIMPLE"},
};
// Null for an item outside the table, so callers need a fallback: the writer then leaves out the
// picture, and addLetterText takes a null key as no text.
const LetterLook* lookOf(int item) {
    for (const LetterLook& look : kLooks)
        if (look.item == item) return &look;
    return nullptr;
}

// The simple item has a look in the table but no decoration, so it falls under the default
// together with unknown items.
LoveLetterPaper::Decoration decorationOf(int item) {
    switch (item) {
    case wedding::kDreamItem: return LoveLetterPaper::Decoration::Dream;
    case wedding::kWarmItem: return LoveLetterPaper::Decoration::Middle;
    case wedding::kRomanticItem: return LoveLetterPaper::Decoration::Romantic;
    default: return LoveLetterPaper::Decoration::None;
    }
}

std::string ownName() {
    const auto* role = WKVT_GLOBAL.account.actorInfo.get();
    // The name is empty as long as the account holds no role data.
    return role ? role->playerName : std::string();
}

/// The addressee's name runs on after the greeting; the signature stands centred on its plate.
marriage::LabelStyle nameStyle(const Node& popup, bool signature) {
    marriage::LabelStyle style;
    style.pixels = kNameFont;
    // The wrap width comes from the popup's size, so the popup has to be set up before a style is
    // made for it.
    style.wrap = popup.contentSizeInPixels().width - 20;
    if (signature) style.align = TextAlign::Center;
    return style;
}

/// Flowers and effects of each decoration: pictures with their places from the paper's centre.
struct Flower {
    const char* picture;
    Vec2 at;
};
constexpr Flower kDreamFlowers[] = {{"gameResources/ui/marry/flower1-1.png", {-330, 200}},
                                    {"gameResources/ui/marry/flower2-1.png", {330, 190}},
                                    {"gameResources/ui/marry/flower3-1.png", {-340, -100}},
                                    {"gameResources/ui/marry/flower3-3.png", {340, -120}}};
constexpr Flower kMiddleFlowers[] = {{"gameResources/ui/marry/flower1-2.png", {-330, 190}},
                                     {"gameResources/ui/marry/flower3-2.png", {335, -110}}};
constexpr Vec2 kDreamEffects[] = {{-355, -273}, {350, 240}, {-360, 240},
                                  {355, -270},  {0, 280},   {0, -290}};
} // namespace

// The paper ------------------------------------------------------------------------------------

void LoveLetterPaper::addPaper(const char* title) {
    // Gives the layer its size, which the centring of the scroll area below depends on.
    marriage::setUpPopup(*this, marriage::kLetterBackground);
    marriage::addPicture(*this, title, Vec2(0, 270));
    Ptr<Node> paper = marriage::addPicture(*this, kPaper, Vec2(0, 0));
    const std::string& language = pq::ui::language();
    const Size paperSize = paper ? paper->contentSizeInPixels() : Size(600, 360);
    paperWidth_ = paperSize.width;
    // The text area differs by language. On a paper of 600 by 360, the size also assumed when the
    // picture is missing, it is 610 wide in English, 600 in Japanese and 550 otherwise, and 340
    // high in each case.
    const float widthChange = language == "en" ? 10 : language == "ja" ? 0 : -50;
    const Size area(paperSize.width + widthChange, paperSize.height - 20);
    scroll_ = WuiScrollLayer::node();
    scroll_->setContentSizeInPixels(area);
    const Size size = contentSizeInPixels();
    // Half of the space left over on each axis is the lower left corner of a centred area: with a
    // layer 800 wide and an area of 600, x is 100.
    scroll_->setPositionInPixels(
        Vec2((size.width - area.width) / 2, (size.height - area.height) / 2));
    scroll_->setClipPositionInPixels(Vec2(0, 12));
    scroll_->setClipContentSizeInPixels(Size(area.width, area.height - 20));
    scroll_->setIsTouchEnabled(false);
    addChild(scroll_, 1);
    marriage::addClose(*this, Vec2(350, 272), [this] {
        marriage::playButtonSound();
        removeFromParent(true);
    });
}

void LoveLetterPaper::addLetterText(const char* key) {
    // Does nothing before addPaper has made the scroll area, or when the item has no text.
    if (!scroll_ || !key) return;
    const float scale = pq::ui::contentScale();
    // Sizes in pixels are divided by the content scale: with a paper width of 600 and a scale of
    // 2, the text wraps at 280 and its font size is 16.
    text_ = Label::create(marriage::text(key), marriage::kFont, kNameFont / scale,
                          Size((paperWidth_ - 40) / scale, 0), TextAlign::Left);
    text_->setColor(marriage::kInk);
    const Size area = scroll_->contentSize();
    text_->setPosition(Vec2(area.width / 2 + 15 / scale, area.height / 2));
    scroll_->addChild(text_);
}

void LoveLetterPaper::decorate(Decoration decoration) {
    if (decoration == Decoration::None) return;
    const bool dream = decoration == Decoration::Dream;
    const Size size = contentSizeInPixels();
    // The effects are given world positions, unlike the flowers, which are children placed from
    // the letter's own centre. The layer must therefore already stand in its final place when
    // decorate runs, or the effects appear beside the letter.
    const Vec2 centre = convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    if (dream) {
        // The count has to match the number of places in kDreamEffects, and the tags run on from
        // kFirstEffectTag in the same order.
        for (int i = 0; i < 6; ++i)
            effects_.add(kEffect, centre + kDreamEffects[i], marriage::kFirstEffectTag + i);
    } else {
        // The smaller decorations use the first two places of the dream letter, lower left and
        // upper right, but with the two tags the other way round.
        effects_.add(kEffect, centre + Vec2(-355, -273), marriage::kFirstEffectTag + 1);
        if (Node* second =
                effects_.add(kEffect, centre + Vec2(350, 240), marriage::kFirstEffectTag))
            if (decoration == Decoration::Romantic)
                if (auto* effect = dynamic_cast<ParticleSystem*>(second))
                    effect->setRadialAcceleration(-400);
    }
    const Flower* flowers = dream ? kDreamFlowers : kMiddleFlowers;
    const size_t count = dream ? std::size(kDreamFlowers) : std::size(kMiddleFlowers);
    const pq::WeakLifeline weak = lifeline();
    for (size_t i = 0; i < count; ++i) {
        Ptr<Node> flower = marriage::addPicture(*this, flowers[i].picture, flowers[i].at, 3);
        // A flower without a picture is skipped. If that is the last one, the steps that thin and
        // drop the effects do not run, and the effects stay until onExit.
        if (!flower) continue;
        // Starts invisible, so that the flower does not flash up before its fade begins.
        flower->setOpacity(0);
        const bool last = i + 1 == count;
        // Wraps a step of the paper as an action. The flowers all run the same sequence, but only
        // the last one carries the step out, so the shared effects are thinned and dropped once
        // and not once per flower. The lifeline is checked because the action may fire after the
        // letter is gone.
        auto then = [this, weak, last](void (LoveLetterPaper::*step)()) {
            return CallFunc::create(std::function<void()>([this, weak, last, step] {
                if (last && pq::alive(weak)) (this->*step)();
            }));
        };
        // The flower is fully visible after 2 seconds and stays for 1. The effects are thinned at
        // 3 seconds, as the flower starts to fade, and removed at 5, when it has vanished.
        flower->runAction(
            Sequence::create({FadeIn::create(kFadeSeconds), DelayTime::create(kStaySeconds),
                              then(&LoveLetterPaper::thinEffects), FadeOut::create(kFadeSeconds),
                              then(&LoveLetterPaper::dropEffects)}));
        flowers_.push_back(flower);
    }
}

void LoveLetterPaper::thinEffects() {
    effects_.thin(kThinnedParticles);
}

void LoveLetterPaper::dropEffects() {
    effects_.removeAll();
}

void LoveLetterPaper::onExit() {
    // A letter closed before its flowers have faded still has its effects, so they are removed
    // here as well.
    effects_.removeAll();
    marriage::dropTextures();
    Layer_Frame::onExit();
}

// The writer -----------------------------------------------------------------------------------

Ptr<WriteLoveLetterLayer> WriteLoveLetterLayer::node() {
    return Ptr<WriteLoveLetterLayer>::adopt(new WriteLoveLetterLayer());
}

void WriteLoveLetterLayer::InitData() {
    // The style has to be set by now: the item derived from it decides picture, text and
    // decoration below.
    item_ = wedding::proposalItem(style_);
    addPaper("gameResources/ui/marry/propose_title.png");
    marriage::addPicture(*this, "gameResources/ui/marry/beloved.png", Vec2(-295, 160));
    marriage::addPicture(*this, "gameResources/ui/marry/love_you.png", Vec2(-125, -160));
    marriage::addPicture(*this, "gameResources/ui/marry/love_line.png", Vec2(130, -175));
    marriage::addPicture(*this, kBeauBack, Vec2(142, -160));
    const LetterLook* look = lookOf(item_);
    if (look) marriage::addPicture(*this, look->picture, Vec2(-280, -190), 2);
    marriage::addButton(*this, pq::stemPicture(kFriends), pq::stemPicture(kFriends, "_sel"),
                        pq::stemPicture(kFriends, "_not"), Vec2(260, 160),
                        [this](MenuItem*) { onFriendClick(); });
    marriage::addButton(*this, pq::stemPicture(kSend), pq::stemPicture(kSend, "_sel"),
                        pq::stemPicture(kSend, "_not"), Vec2(0, -235),
                        [this](MenuItem*) { onOkClick(); });

    const std::string& language = pq::ui::language();
    const float font = kNameFont / pq::ui::contentScale();
    receiver_ = Input::create(font);
    receiver_->setTextColor(marriage::kInk);
    receiver_->setBackGround(kBeauBack, TextAlign::Left, font, false);
    receiver_->setPlaceholder("");
    receiver_->setMaxCount(language == "en" ? 16 : 8);
    receiver_->setMoveNode(this);
    const Size size = contentSizeInPixels();
    // The input's lower left corner.
    receiver_->setPosition(Vec2(size.width / 2 - 230, size.height / 2 + 137));
    addChild(receiver_, 2);

    marriage::addLabel(*this, ownName(), Vec2(190, -158), nameStyle(*this, true));
    addLetterText(look ? look->text : nullptr);
    decorate(decorationOf(item_));
}

void WriteLoveLetterLayer::onOkClick() {
    // Checked before anything else: on failure the press ends here, without the button sound, and
    // the letter stays open.
    if (!MarryMainLayer::CheckWeddingItem(style_)) return;
    marriage::playButtonSound();
    const std::string typed = receiver_ ? receiver_->getString() : std::string();
    // Digits beyond any id name nobody, as an empty receiver does.
    const std::optional<pq::PlayerAddress> address = wedding::letterReceiver(typed);
    // Without a usable addressee the notice is shown and the letter stays, with what was typed
    // still in the field.
    if (!address) {
        WNotifyManager::shareNotifyManager()->SendNotifyToShow(marriage::text("E_MARRY_NONAME"),
                                                               WNotifyManager::kFadingText);
        return;
    }
    // The box gets either an id or a name, never both: an address by id passes the number with an
    // empty name, an address by name passes 0 with the name.
    const bool byId = address->kind == pq::PlayerAddress::Kind::Id;
    Ptr<MarryAdvisingLayer> box = MarryAdvisingLayer::layerWithString(
        marriage::text("E_MARRY_SENDLETTER"), false, false, MarryAdvisingLayer::ConfirmLetter,
        byId ? address->id : 0, byId ? std::string() : address->name, item_,
        MarryAdvisingLayer::kCentred);
    // The letter is taken down before the box goes up. Its parent may hold the last reference, so
    // hold keeps the object alive until the method ends.
    Ptr<Node> hold(this);
    removeFromParent(true);
    if (box) marriage::addToRunning(box.get(), marriage::kNoticeTag);
}

void WriteLoveLetterLayer::onFriendClick() {
    marriage::playButtonSound();
    const pq::WeakLifeline weak = lifeline();
    // The picked player's id is ignored and only the name goes into the field, so a picked friend
    // is resolved in onOkClick just like a typed one. The picker may report after the letter has
    // closed, hence the lifeline check.
    Ptr<Node> picker = pq::navigation().otherSexPicker([this, weak](int, const std::string& name) {
        if (!pq::alive(weak) || !receiver_) return;
        marriage::playButtonSound();
        receiver_->setString(name);
    });
    if (!picker) return;
    // Takes away a picker left from an earlier press, so that two never lie on top of each other.
    // When no new picker can be made, the method has already returned and an open one stays.
    removeChildByTag(kPickerTag);
    addChild(picker, marriage::kZOrder, kPickerTag);
    // The picker centres itself on the window as it enters, which on this letter (smaller than
    // the window and off its corner) is off centre: it is placed on the letter's centre after.
    const Size size = contentSize();
    picker->setAnchorPoint(Vec2(0.5f, 0.5f));
    picker->setPositionAtAnchor(true);
    picker->setPosition(Vec2(size.width / 2, size.height / 2));
}

void WriteLoveLetterLayer::onExitClick() {
    marriage::playButtonSound();
    removeFromParent(true);
}

// The received letter --------------------------------------------------------------------------

Ptr<ReceiverLoveLetterLayer> ReceiverLoveLetterLayer::node() {
    return Ptr<ReceiverLoveLetterLayer>::adopt(new ReceiverLoveLetterLayer());
}

void ReceiverLoveLetterLayer::setData(const WeddingSendLoveLetterToCouple& letter) {
    // The sender's name travels in the message's text field. The sender's id and the letter's id
    // are kept to be sent back unchanged with the answer.
    senderId_ = letter.senderId;
    senderName_ = letter.text;
    item_ = letter.itemKind;
    letterKind_ = letter.letterId;
    // Holds the item itself, unlike the writer's style, which proposalItem first turns into an
    // item. An item that is no proposal becomes 0.
    style_ = wedding::isProposalItem(item_) ? item_ : 0;
}

void ReceiverLoveLetterLayer::InitData() {
    addPaper("gameResources/ui/marry/letter_title.png");
    marriage::addPicture(*this, kBeauBack, Vec2(142, -160));
    marriage::addPicture(*this, "gameResources/ui/marry/beloved.png", Vec2(-295, 150));
    marriage::addPicture(*this, "gameResources/ui/marry/love_line.png", Vec2(-38, 135));
    marriage::addPicture(*this, "gameResources/ui/marry/love_line.png", Vec2(130, -175));
    marriage::addPicture(*this, "gameResources/ui/marry/love_you.png", Vec2(-125, -160));
    const LetterLook* look = lookOf(style_);
    // Without a look the letter borrows the simple letter's picture, but it gets neither text nor
    // decoration.
    marriage::addPicture(*this, look ? look->picture : "gameResources/shopitems/marry6.png",
                         Vec2(-280, -190), 2);
    willingItem_ = marriage::addButton(
        *this, "gameResources/ui/marry/willing.png", "gameResources/ui/marry/willing_sel.png", {},
        Vec2(110, -235), [this](MenuItem* button) { onWillingClick(button); });
    rejectionItem_ = marriage::addButton(
        *this, "gameResources/ui/community/rejection_1.png",
        "gameResources/ui/community/rejection_2.png", "gameResources/ui/community/rejection_3.png",
        Vec2(265, -235), [this](MenuItem* button) { onRejectionClick(button); });
    // The names stand the other way round from the writer's letter: the player's own name follows
    // the greeting and the sender's is the signature.
    marriage::addLabel(*this, ownName(), Vec2(150, 152), nameStyle(*this, false));
    marriage::addLabel(*this, senderName_, Vec2(190, -158), nameStyle(*this, true));
    addLetterText(look ? look->text : nullptr);
    decorate(decorationOf(style_));
}

// Both buttons end here and differ only in the flag. The choice is also kept in willing_, and the
// letter is not closed at this point, because the server may still refuse the answer.
void ReceiverLoveLetterLayer::answer(MenuItem* button, bool willing) {
    marriage::playButtonSound();
    marriage::holdButton(button);
    willing_ = willing;
    auto reply = std::make_unique<WeddingChangeMarryStatus>();
    reply->senderId = senderId_;
    reply->letterId = letterKind_;
    reply->willing = willing;
    Send(std::move(reply), true, true);
}

void ReceiverLoveLetterLayer::onWillingClick(MenuItem* button) {
    answer(button, true);
}

void ReceiverLoveLetterLayer::onRejectionClick(MenuItem* button) {
    answer(button, false);
}

void ReceiverLoveLetterLayer::onExitClick() {
    marriage::playButtonSound();
    removeFromParent(true);
}

bool ReceiverLoveLetterLayer::OnReceiveCallback(AbstractData* message) {
    // An error is used up here: the loading display ends and the base class does not see the
    // message.
    if (message->isError()) {
        // The letter stays for another answer.
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        return false;
    }
    return Layer_Frame::OnReceiveCallback(message);
}
