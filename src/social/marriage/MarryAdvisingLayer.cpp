/*
 * Builds a marriage box whose background, buttons, text and effects follow its style, and sends
 * the request or answer that belongs to that style when a button is pressed. Each layerWithString
 * stores its values first and then calls made, because initWithString reads the style, the answer,
 * the marry mark and the layout while building. For an invitation, setData supplies the sender and
 * letter that the reply must name. The particle effects go on the running scene during creation,
 * so onExit has to take them away separately.
 */
#include "social/marriage/MarryAdvisingLayer.h"

#include "battle/scenes/WBFireWorks.h"
#include "core/WNotifyManager.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "net/NetSocketConnection.h"
#include "protocol/wedding/WeddingMessages.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiScrollLayer.h"
#include "widgets/NoticeBoxes.h"

using namespace eng;
namespace marriage = pq::marriage;

namespace {
// The order matters: addBackgrounds indexes this array by the style's distance from
// ConfirmLuxurious.
constexpr const char* kWeddingBackgrounds[] = {"gameResources/ui/marry/luxurious_wedding_bg.png",
                                               "gameResources/ui/marry/romantic_wedding_bg.png",
                                               "gameResources/ui/marry/luxury_wedding_bg.png",
                                               "gameResources/ui/marry/ordinary_wedding_bg.png"};
// The index here matches Shown::particles and the offset from kFirstEffectTag, so the first file
// gets tag 156 and the fifth 160.
constexpr const char* kParticles[] = {"gameResources/ui/marry/particle/particle1.plist",
                                      "gameResources/ui/marry/particle/particle2.plist",
                                      "gameResources/ui/marry/particle/particle3.plist",
                                      "gameResources/ui/marry/particle/particle4.plist",
                                      "gameResources/ui/marry/particle/particle5.plist"};
constexpr const char* kSparkle = "gameResources/ui/marry/particle/particle6.plist";
constexpr const char* kSideFlower = "gameResources/ui/marry/flower4-1.png";
constexpr const char* kTopFlower = "gameResources/ui/marry/flower4-2.png";
constexpr const char* kWilling = "gameResources/ui/marry/willing.png";
constexpr const char* kConsider = "gameResources/ui/marry/consider.png";
constexpr const char* kGood = "gameResources/ui/marry/good.png";
// Follows the tags 156 to 160 of the five particles and equals kLastEffectTag.
constexpr int kSparkleTag = 161;
// Pixels from the box's bottom edge, unlike the centre offsets that addButton expects; addButtons
// converts them.
constexpr float kButtonsY = 90;

bool isPortuguese() {
    return pq::ui::language() == "pt";
}

/// The particles (1 to 5) and the fireworks a style shows.
struct Shown {
    int particles[5];
    bool fireworks;
};
// A style not listed, such as AnswerResult, shows none of these. The flags decide visibility
// alone: addEffects creates all five particles and the fireworks in any case.
Shown shownFor(int style) {
    switch (style) {
    case MarryAdvisingLayer::ConfirmLuxurious: return {{1, 1, 1, 1, 1}, true};
    case MarryAdvisingLayer::ConfirmLuxury:
    case MarryAdvisingLayer::InviteLuxurious:
    case MarryAdvisingLayer::InviteLuxury: return {{1, 1, 1, 1, 1}, false};
    case MarryAdvisingLayer::ConfirmRomantic:
    case MarryAdvisingLayer::InviteRomantic: return {{1, 1, 1, 1, 0}, false};
    case MarryAdvisingLayer::ConfirmOrdinary:
    case MarryAdvisingLayer::InviteOrdinary: return {{1, 0, 0, 1, 0}, false};
    default: return {{0, 0, 0, 0, 0}, false};
    }
}

// Without a connection the message is simply destroyed and the caller is not told.
void send(std::unique_ptr<AbstractData> message) {
    if (NetSocketConnection* connection = pq::ui::connection())
        connection->send(std::move(message));
}
} // namespace

// Creating -------------------------------------------------------------------------------------

Ptr<MarryAdvisingLayer> MarryAdvisingLayer::made(Ptr<MarryAdvisingLayer> box,
                                                 const std::string& text) {
    // A failed build gives null, so callers must check the result before adding the box to a
    // scene.
    if (!box->initWithString(text)) return nullptr;
    return box;
}

// The two unnamed bools have no effect in this or the other overloads. The style must be set
// before made, since the build chooses its pictures and buttons by it.
Ptr<MarryAdvisingLayer> MarryAdvisingLayer::layerWithString(const std::string& text, bool, bool,
                                                            int style, char layout) {
    auto box = Ptr<MarryAdvisingLayer>::adopt(new MarryAdvisingLayer());
    box->setAdvisingStyle(style);
    box->setIsCenter(layout);
    return made(box, text);
}

// An int as the fifth argument selects this overload and a bool the next one, so the argument's
// type decides whether it becomes the marry mark or the answer.
Ptr<MarryAdvisingLayer> MarryAdvisingLayer::layerWithString(const std::string& text, bool, bool,
                                                            int style, int marryMark, char layout) {
    auto box = Ptr<MarryAdvisingLayer>::adopt(new MarryAdvisingLayer());
    box->setAdvisingStyle(style);
    box->setMarryMark(marryMark);
    box->setIsCenter(layout);
    return made(box, text);
}

// Here the answer is known in advance; for AnswerResult it selects the success or failure pictures
// during the build.
Ptr<MarryAdvisingLayer> MarryAdvisingLayer::layerWithString(const std::string& text, bool, bool,
                                                            int style, bool willing, char layout) {
    auto box = Ptr<MarryAdvisingLayer>::adopt(new MarryAdvisingLayer());
    box->setAdvisingStyle(style);
    box->setBoolIsWilling(willing);
    box->setIsCenter(layout);
    return made(box, text);
}

// The couple id and the diamond count are kept for the gift message that onOkClick sends under
// ConfirmGift.
Ptr<MarryAdvisingLayer> MarryAdvisingLayer::layerWithString(const std::string& text, bool, bool,
                                                            int style, int coupleId, int diamonds,
                                                            char layout) {
    auto box = Ptr<MarryAdvisingLayer>::adopt(new MarryAdvisingLayer());
    box->setAdvisingStyle(style);
    box->setCoupleId(coupleId);
    box->setDiamondCount(diamonds);
    box->setIsCenter(layout);
    return made(box, text);
}

// Combines the answer with the marry mark, which together pick one of the four result titles in
// addBackgrounds.
Ptr<MarryAdvisingLayer> MarryAdvisingLayer::layerWithString(const std::string& text, bool, bool,
                                                            int style, int coupleId, int marryMark,
                                                            bool willing, char layout) {
    auto box = Ptr<MarryAdvisingLayer>::adopt(new MarryAdvisingLayer());
    box->setAdvisingStyle(style);
    box->setCoupleId(coupleId);
    box->setMarryMark(marryMark);
    box->setBoolIsWilling(willing);
    box->setIsCenter(layout);
    return made(box, text);
}

// Supplies the three values that onOkClick copies into a love letter: the couple's id, the name
// and the item.
Ptr<MarryAdvisingLayer> MarryAdvisingLayer::layerWithString(const std::string& text, bool, bool,
                                                            int style, int coupleId,
                                                            const std::string& coupleName, int item,
                                                            char layout) {
    auto box = Ptr<MarryAdvisingLayer>::adopt(new MarryAdvisingLayer());
    box->setAdvisingStyle(style);
    box->setCoupleId(coupleId);
    box->setCoupleName(coupleName);
    box->setUseItemId(item);
    box->setIsCenter(layout);
    return made(box, text);
}

// onOkClick and refuse send the sender id and letter id back in their answer, so an invitation
// needs this call before a button is pressed. The box's pictures and text do not depend on it.
void MarryAdvisingLayer::setData(const WeddingSendLoveLetterToCouple& letter) {
    senderId_ = letter.senderId;
    senderName_ = letter.text;
    itemKind_ = letter.itemKind;
    letterKind_ = letter.letterId;
}

// Replaces the string in the existing label and leaves the scrolling area as addText laid it out.
// Without a label the text is dropped.
void MarryAdvisingLayer::setContent(const std::string& text) {
    if (label_) label_->setString(text);
}

// Building -------------------------------------------------------------------------------------

bool MarryAdvisingLayer::initWithString(const std::string& text) {
    const Size win = Director::instance().winSize();
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setPositionAtAnchor(true);
    setPosition(Vec2(win.width / 2, win.height / 2));
    setIsTouchEnabled(true, true);
    Ptr<Node> back = pq::plistSprite(marriage::kMainBackground);
    // The background gives the box its size, so nothing can be laid out without it. Leaving here
    // also comes before addEffects, so a failed build puts no effects on the scene.
    if (!back) return false;
    back->setAnchorPoint(Vec2(0, 0));
    back->setPosition(Vec2(0, 0));
    // Z-order -2 leaves -1 for the wedding or result background that addBackgrounds lays over this
    // one.
    addChild(back, -2);
    // Must come before the size is read in pixels and before addButtons, which places buttons by
    // the box's content size.
    setContentSize(back->contentSize());
    const Size size = contentSizeInPixels();
    addBackgrounds(size);
    addButtons(size);
    addText(text, size);
    addEffects(size);
    return true;
}

void MarryAdvisingLayer::addBackgrounds(Size size) {
    const float w = size.width, h = size.height;
    auto centred = [this](std::string_view path, Vec2 at, int z) {
        Ptr<Node> picture = pq::plistSprite(path);
        if (!picture) return;
        picture->setAnchorPoint(Vec2(0.5f, 0.5f));
        picture->setPositionInPixels(at);
        addChild(picture, z);
    };
    // The confirm and invite styles must form one run of fours in the array's order, so that both
    // kinds share pictures: a style 5 after ConfirmLuxurious gives 5 % 4 = 1, the romantic
    // background.
    if (style_ >= ConfirmLuxurious && style_ <= InviteOrdinary)
        centred(kWeddingBackgrounds[(style_ - ConfirmLuxurious) % 4], Vec2(w / 2, h / 2), -1);
    // The remaining pictures announce a result, so other styles stop here.
    if (style_ != AnswerResult) return;
    centred(willing_ ? "gameResources/ui/marry/success_bg.png"
                     : "gameResources/ui/marry/failure_bg.png",
            Vec2(w / 2, willing_ ? 0.45f * h : 0.48f * h), -1);
    // A marry mark other than 0 means the result is about a marriage, and 0 a proposal: mark 1
    // with a refusal gives marry_failure, mark 0 with consent gives propose_success.
    const char* title = marryMark_ != 0 ? (willing_ ? "gameResources/ui/marry/marry_success.png"
                                                    : "gameResources/ui/marry/marry_failure.png")
                                        : (willing_ ? "gameResources/ui/marry/propose_success.png"
                                                    : "gameResources/ui/marry/propose_failure.png");
    // Portuguese raises the title by 10 pixels; its centred text area in addText is also taller,
    // 250 against 120.
    centred(title, Vec2(w / 2, h / 2 + (isPortuguese() ? 90 : 80)), 0);
}

void MarryAdvisingLayer::addButtons(Size size) {
    const float w = size.width, h = size.height;
    const Vec2 centre(w / 2, h / 2);
    // Takes positions from the box's lower left corner and subtracts the centre, as addButton
    // wants offsets: in a box 400 pixels high, a y of 90 becomes -110. Capturing this is possible
    // because addButton runs the press only while the box lives.
    auto button = [this, centre](const char* picture, Vec2 at,
                                 void (MarryAdvisingLayer::*press)(MenuItem*)) {
        return marriage::addButton(*this, picture, picture, {}, at - centre,
                                   [this, press](MenuItem* sender) { (this->*press)(sender); });
    };
    // An invitation offers two choices, 120 pixels to either side of the middle; other styles get
    // one centred button. Both forms store the accepting button in ok_ and lead to onOkClick.
    if (isAnswer()) {
        ok_ = button(kWilling, Vec2(w / 2 + 120, kButtonsY), &MarryAdvisingLayer::onOkClick);
        consider_ =
            button(kConsider, Vec2(w / 2 - 120, kButtonsY), &MarryAdvisingLayer::onConsiderClick);
    } else {
        ok_ = button(kGood, Vec2(w / 2, kButtonsY), &MarryAdvisingLayer::onOkClick);
    }
    // This offset is already measured from the centre. close_ is read at the press, not now,
    // because it is assigned only after addClose returns.
    close_ = marriage::addClose(*this, Vec2(352, 207), [this] { onCloseClick(close_.get()); });
}

void MarryAdvisingLayer::addText(const std::string& text, Size size) {
    const bool pt = isPortuguese();
    pq::ScrollingTextLayout layout;
    // Leaves 28 pixels on each side, matching the left edge of 28 used for the text and its
    // clipping.
    layout.area = Size(size.width - 56, 600);
    layout.clipOrigin = Vec2(28, 16);
    layout.margin = 0;
    layout.colour = marriage::kInk;
    layout.topLeft = true;
    // The centred layout is for short text that does not scroll. Portuguese gets a smaller font,
    // 28 against 30, and a clip of 250 instead of 120 pixels in height.
    if (layout_ == kCentred) {
        layout.at = pt ? Vec2(28, 50) : Vec2(28, 150);
        layout.clipSize = pt ? Size(700, 250) : Size(700, 120);
        layout.scrolls = false;
        layout.fontPixels = pt ? 28 : 30;
        layout.align = TextAlign::Center;
    } else {
        // Otherwise the text keeps the layout's default scrolling and alignment, with the same 250
        // pixel clip in each language.
        layout.at = Vec2(28, 120);
        layout.clipSize = Size(700, 250);
        layout.fontPixels = 30;
    }
    pq::ScrollingText area = pq::addScrollingText(this, text, layout);
    scroll_ = area.scroll;
    label_ = area.label;
}

void MarryAdvisingLayer::addEffects(Size size) {
    const float w = size.width, h = size.height;
    // The particles are placed on the scene, so they use the window's pixel size; the fireworks
    // and flowers are children of the box and use the size passed in.
    const Size win = Director::instance().winSizeInPixels();
    const Vec2 centre(win.width / 2, win.height / 2);
    const Shown shown = shownFor(style_);
    // The fifth particle starts 700 pixels below the centre: in a window 640 pixels high that is
    // 320 - 700 = -380, under the bottom edge. A file that cannot be read is skipped without
    // stopping the others.
    for (int i = 0; i < 5; ++i)
        effects_.add(kParticles[i], i == 4 ? centre - Vec2(0, 700) : centre,
                     marriage::kFirstEffectTag + i, shown.particles[i] != 0);
    // The fireworks stand in the box, where the window's centre less (230, 100) falls.
    Ptr<WBFireWorks> fireworks = WBFireWorks::fireWorksWithBounderInPixel(Size(300, 100));
    fireworks->setPositionInPixels(Vec2(w / 2 - 230, h / 2 - 100));
    fireworks->setVisible(shown.fireworks);
    // As a child of the box the fireworks leave with it and need no entry in effects_. Z-order 3
    // puts them above the buttons' menus at 2.
    addChild(fireworks, 3);

    // The sparkle and the flowers celebrate an accepted answer; otherwise they are still created,
    // but hidden.
    const bool happy = style_ == AnswerResult && willing_;
    if (Node* sparkle = effects_.add(kSparkle, centre, kSparkleTag, happy)) {
        // A loop around the box's centre of about four seconds.
        const float dx = win.width * 0.25f, dy = win.height * 0.2f;
        auto leg = [](float seconds, Vec2 c1, Vec2 c2, Vec2 end) -> Ptr<FiniteTimeAction> {
            return BezierBy::create(seconds, BezierPoints{c1, c2, end});
        };
        // Starts at the leftmost point of the loop, so that the four legs circle the centre by way
        // of the top, the right and the bottom.
        sparkle->setPositionInPixels(centre - Vec2(dx, 0));
        // Each leg is relative to where the last one ended. The ends (dx, dy), (dx, -dy), (-dx,
        // -dy) and (-dx, dy) add up to zero, so a repeat begins where the first round did; a
        // changed leg must keep that sum or the sparkle drifts away. The times 1.2, 0.8, 0.8 and
        // 1.2 make 4 seconds.
        sparkle->runAction(RepeatForever::create(
            Sequence::create({leg(1.2f, Vec2(0, dy), Vec2(dx, dy), Vec2(dx, dy)),
                              leg(0.8f, Vec2(dx / 2, 0), Vec2(dx, 0), Vec2(dx, -dy)),
                              leg(0.8f, Vec2(0, -dy), Vec2(-dx, -dy), Vec2(-dx, -dy)),
                              leg(1.2f, Vec2(-dx / 2, 0), Vec2(-dx, 0), Vec2(-dx, dy))})
                .get()));
    }
    auto flower = [this, happy](const char* path, Vec2 at, bool mirrored) {
        Ptr<Sprite> picture = pq::plistPicture(path);
        if (!picture) return;
        picture->setFlipX(mirrored);
        picture->setPositionInPixels(at);
        picture->setVisible(happy);
        addChild(picture, 1);
    };
    flower(kSideFlower, Vec2(w / 2 - 222, h / 2 + 10), false);
    // The same picture serves the right side, flipped to face the left one.
    flower(kSideFlower, Vec2(w / 2 + 222, h / 2 + 10), true);
    flower(kTopFlower, Vec2(w / 2, h / 2 + 220), false);
}

// What a touch does ----------------------------------------------------------------------------

void MarryAdvisingLayer::onOkClick(MenuItem* sender) {
    marriage::playButtonSound();
    willing_ = true;
    // Comes before the switch so that a second press within two seconds cannot send the message
    // again. If the box is still open afterwards, the button works once more.
    marriage::holdButton(sender);
    switch (style_) {
    case ConfirmLetter:
    case ConfirmLuxurious:
    case ConfirmRomantic:
    case ConfirmLuxury:
    case ConfirmOrdinary: {
        // The proposal letter and the four wedding confirmations share one message and differ by
        // the item id; the couple's name travels in the text field.
        auto letter = std::make_unique<WeddingSendLoveLetter>();
        letter->coupleId = coupleId_;
        letter->text = coupleName_;
        letter->useItemId = item_;
        return Send(std::move(letter), true, true);
    }
    // Ending an engagement and a divorce send the same message, with no fields filled in.
    case ConfirmCancelEngagement:
    case ConfirmDivorce: return Send(std::make_unique<WeddingRemoveEngagement>(), true, true);
    case ConfirmGift: {
        auto gift = std::make_unique<WeddingGiveDiamond>();
        gift->coupleId = coupleId_;
        gift->diamondCount = diamonds_;
        return Send(std::move(gift), true, true);
    }
    case InviteLuxurious:
    case InviteRomantic:
    case InviteLuxury:
    case InviteOrdinary: {
        // The ids come from setData and tell which sender and which letter this consent answers.
        auto answer = std::make_unique<WeddingChangeMarryStatus>();
        answer->senderId = senderId_;
        answer->letterId = letterKind_;
        answer->willing = true;
        return Send(std::move(answer), true, true);
    }
    case AnswerResult:
    case EngagementEnded: {
        // The removals below can drop the last other reference to this box, so this one keeps it
        // alive until the function returns.
        Ptr<Node> hold(this);
        // A result also closes the marriage screen and the writer beneath it, and then any notice
        // still on the scene.
        marriage::removeFromRunning({marriage::kScreenTag, marriage::kWriterTag});
        removeFromParent(true);
        marriage::removeFromRunning({marriage::kNoticeTag});
        return;
    }
    // Any other style is a plain notice: the press closes it and nothing is sent.
    default: removeFromParent(true); return;
    }
}

// Does nothing for a box that is not an answer, which lets onCloseClick call it for every style.
// It uses the local send instead of Send, since the box closes straight afterwards.
void MarryAdvisingLayer::refuse() {
    if (!isAnswer()) return;
    auto answer = std::make_unique<WeddingChangeMarryStatus>();
    answer->senderId = senderId_;
    answer->letterId = letterKind_;
    answer->willing = false;
    send(std::move(answer));
    willing_ = false;
}

void MarryAdvisingLayer::onCloseClick(MenuItem*) {
    marriage::playButtonSound();
    // Closing an invitation refuses it, as "consider" does.
    refuse();
    // Comes last because the removal may destroy the box, and refuse still reads its sender and
    // letter ids.
    removeFromParent(true);
}

// Shares the closing path, so a change to onCloseClick also changes what this button does.
void MarryAdvisingLayer::onConsiderClick(MenuItem* sender) {
    onCloseClick(sender);
}

// An error reply ends the loading display and closes the box, and it is not passed on to
// Layer_Frame. Other messages go to the base class unchanged.
bool MarryAdvisingLayer::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        removeFromParent(true);
        return false;
    }
    return Layer_Frame::OnReceiveCallback(message);
}

void MarryAdvisingLayer::onExit() {
    // Removing the box does not remove these effects, because their parent is the scene. They go
    // before dropTextures so that they no longer hold their pictures when the caches are cleared.
    effects_.removeAll();
    marriage::dropTextures();
    Layer_Frame::onExit();
}
