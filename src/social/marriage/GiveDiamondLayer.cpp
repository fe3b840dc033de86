/*
 * Builds the popup in which a married player types an amount of diamonds for the spouse, and
 * checks that amount on confirmation. The couple, the diamonds held and the allowance come in
 * through the setters, and InitData writes name and counts into labels, so they have to be set
 * before it runs. A refused amount shows a fading notice and leaves the popup open for another
 * try. An accepted one goes with the couple id to a confirmation box that takes the popup's place.
 */
#include "social/marriage/GiveDiamondLayer.h"

#include "base/Format.h"
#include "core/WNotifyManager.h"
#include "protocol/wedding/WeddingRules.h"
#include "social/marriage/MarriageKit.h"
#include "social/marriage/MarryAdvisingLayer.h"
#include "ui/Input.h"
#include "ui/UiState.h"

using namespace eng;
namespace marriage = pq::marriage;
namespace wedding = pq::wedding;

namespace {
constexpr const char* kAmountBack = "gameResources/ui/marry/send_diamond_bg.png";

void fading(const char* key) {
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(marriage::text(key),
                                                           WNotifyManager::kFadingText);
}
} // namespace

Ptr<GiveDiamondLayer> GiveDiamondLayer::node() {
    return Ptr<GiveDiamondLayer>::adopt(new GiveDiamondLayer());
}

void GiveDiamondLayer::InitData() {
    const Size size = marriage::setUpPopup(*this, marriage::kMainBackground);
    marriage::addPicture(*this, "gameResources/ui/marry/send_diamond_title.png", Vec2(0, 200));
    marriage::addPicture(*this, "gameResources/ui/marry/send_diamond_name.png", Vec2(-290, 110));
    marriage::addPicture(*this, "gameResources/ui/marry/love_line.png", Vec2(-13, 98));

    // The font is 32 pixels expressed in points: at a content scale of 2 it is 16.
    const float font = 32 / pq::ui::contentScale();
    amount_ = Input::create(font);
    amount_->setTextColor(marriage::kInk);
    amount_->setBackGround(kAmountBack, TextAlign::Left, font, false);
    amount_->setPlaceholder("");
    amount_->setMaxCount(pq::ui::language() == "en" ? 16 : 8);
    amount_->setMoveNode(this);
    amount_->setPosition(Vec2(size.width / 2 - 340, size.height / 2 - 50));
    addChild(amount_, 2);

    marriage::LabelStyle style;
    style.wrap = size.width - 20;
    style.colour = marriage::kListInk;
    marriage::addLabel(*this, coupleName_, Vec2(230, 113), style);
    marriage::addLabel(*this, marriage::text("E_MARRY_SENDDIAMOND_INPUT"), Vec2(40, 40), style);
    std::string held = marriage::text("E_MARRY_DIAMONDCOUNT_HAVE") + std::to_string(diamonds_);
    // A negative allowance means no limit, so its phrase is left out; an allowance of 0 is a real
    // limit and is still shown.
    if (allowance_ >= 0)
        held += Format(marriage::text("E_MARRY_CAN_GIVE_DIAMOND_COUNT"), allowance_);
    style.colour = marriage::kInk;
    marriage::addLabel(*this, held, Vec2(40, -90), style);
    marriage::addClose(*this, Vec2(350, 207), [this] { onExitClick(); });
    marriage::addButton(*this, "gameResources/ui/marry/presentation.png",
                        "gameResources/ui/marry/presentation_sel.png", {}, Vec2(0, -160),
                        [this](MenuItem*) { onOKClick(); });
}

void GiveDiamondLayer::onOKClick() {
    marriage::playButtonSound();
    // Until InitData has made the field, an empty text is checked in its place.
    const wedding::GiftCheck check =
        wedding::checkGift(amount_ ? amount_->getString() : std::string(), diamonds_, allowance_);
    switch (check.fault) {
    case wedding::GiftFault::NoInput: return fading("E_MARRY_DIAMOND_NOINPUT");
    case wedding::GiftFault::NotANumber: return fading("E_MARRY_DIAMOND_NOREGULATE");
    case wedding::GiftFault::Zero: return fading("E_MARRY_DIAMOND_ZERO");
    case wedding::GiftFault::NotEnough: return fading("E_MARRY_DIAMOND_NOENOUGH");
    case wedding::GiftFault::None: break;
    }
    // The box is built while the popup still stands, because its text reads coupleName_.
    Ptr<MarryAdvisingLayer> box = MarryAdvisingLayer::layerWithString(
        Format(marriage::text("E_MARRY_SENDDIAMOND_ARRLY"), check.amount, coupleName_), false,
        false, MarryAdvisingLayer::ConfirmGift, coupleId_, check.amount,
        MarryAdvisingLayer::kCentred);
    // Removal may drop the last reference to this popup; hold keeps the object alive until the
    // method returns.
    Ptr<Node> hold(this);
    if (box) marriage::addToRunning(box.get(), marriage::kNoticeTag);
    removeFromParent(true);
}

void GiveDiamondLayer::onExitClick() {
    marriage::playButtonSound();
    removeFromParent(true);
}

void GiveDiamondLayer::onExit() {
    marriage::dropTextures();
    Layer_Frame::onExit();
}
