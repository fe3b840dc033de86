/*
 * Shows single chat lines over the running scene in two forms: a banner that update moves frame by
 * frame, and a floating line that engine actions move. Each is built empty by node(), filled by
 * setMessage and then added to a parent, because entering the stage starts its timing. Both take
 * themselves off once they have finished. They share state with the chat panel through the global
 * account: the banner's flag, and the list from which a floating line removes its own pointer.
 */
#include "social/chat/Chat_WorldMessageShow.h"

#include "base/Log.h"
#include "core/ClientTexts.h"
#include "core/SceneTag.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "social/chat/ChatRules.h"
#include "ui/Pictures.h"
#include "ui/WuiCliper.h"
#include "ui/WuiMultiLabelTTF.h"

#include <algorithm>

namespace {

constexpr const char* kArea = "chat";
constexpr const char* kFont = "Helvetica";
constexpr const char* kBanner = "gameResources/ui/chat/suona.png";
constexpr const char* kColourBanner = "gameResources/ui/chat/color_suona.png";
constexpr const char* kFireworkFiles[Chat_WorldMessageShow::kFireworkCount] = {
    "gameResources/ui/marry/particle/particle1.plist",
    "gameResources/ui/marry/particle/particle2.plist",
    "gameResources/ui/marry/particle/particle3.plist",
    "gameResources/ui/marry/particle/particle4.plist",
};
/// The text's left margin in the banner, and what the clip leaves free on the right.
constexpr float kClipLeft = 60, kClipSpare = 80;

eng::Size window() {
    return eng::Director::instance().winSize();
}

} // namespace

// Banner ------------------------------------------------------------------------------------

eng::Ptr<Chat_WorldMessageShow> Chat_WorldMessageShow::node(bool colour) {
    return eng::Ptr<Chat_WorldMessageShow>::adopt(new Chat_WorldMessageShow(colour));
}

Chat_WorldMessageShow::Chat_WorldMessageShow(bool colour) : colour_(colour) {
    if (auto background = pq::plistSprite(colour ? kColourBanner : kBanner)) {
        background->setAnchorPoint(eng::Vec2(0, 0));
        background->setPosition(eng::Vec2(0, 0));
        addChild(background.get());
        setContentSize(background->contentSize());
    }
    const eng::Size size = contentSize();
    clip_ = WuiCliper::node();
    clip_->setAnchorPoint(eng::Vec2(0, 0.5f));
    clip_->setPosition(eng::Vec2(kClipLeft, size.height / 2));
    // A 600 wide banner gets a clip from 60 to 580. The maximum keeps the width from going
    // negative when the picture is missing or narrower than the spare.
    clip_->setContentSize(eng::Size(std::max(0.0f, size.width - kClipSpare), size.height));
    addChild(clip_.get());
    label_ = WuiMultiLabelTTF::labelWithString("", kFont, kFontSize);
    label_->setAnchorPoint(eng::Vec2(0, 0.5f));
    label_->setPosition(eng::Vec2(0, size.height / 2));
    clip_->addChild(label_.get());
}

void Chat_WorldMessageShow::setMessage(const std::string& name, const std::string& text) {
    if (text.empty()) return;
    label_->setString(name + ":" + text);
    pq::logInfo(kArea, "Chat_WorldMessageShow msg = ", text);
    // On a colour banner the random colour holds only while the text stands still; the first
    // scrolling frame replaces it with the cycling one.
    label_->setColor(colour_ ? pq::chat::randomSpeakerColour() : eng::colors::white);
}

void Chat_WorldMessageShow::onFinishShow() {
    removeFromParent(true);
}

void Chat_WorldMessageShow::onEnter() {
    eng::Node::onEnter();
    WKVT_GLOBAL.account.bannerOnStage = true;
    // Only the wait starts over on entry. The label's position and the colour phase are kept, so a
    // banner entering again goes on from where it stopped.
    still_ = 0;
    scheduleUpdate();
}

void Chat_WorldMessageShow::onExit() {
    // The marriage popups put their effects under the same tags: only the banner's own
    // fireworks go, wherever they stand now.
    for (const eng::Ptr<eng::Node>& effect : fireworks_)
        if (effect->parent()) effect->removeFromParent(true);
    fireworks_.clear();
    unscheduleUpdate();
    still_ = 0;
    // Layer_Chat::onTimer takes the next banner line only while this flag is down; left up, it
    // would hold back the whole banner queue.
    WKVT_GLOBAL.account.bannerOnStage = false;
    eng::Node::onExit();
}

void Chat_WorldMessageShow::update(float dt) {
    // With frames of 0.5 s the first four only fill the wait, and the fifth is the first to
    // scroll.
    if (still_ < kStillSeconds) {
        still_ += dt;
        return;
    }
    // The label is anchored at its left edge and the clip begins at 0, so this sum is the text's
    // right edge. A text 400 wide starting at 0 has passed after five seconds of scrolling.
    if (label_->positionX() + label_->contentSize().width <= 0) {
        fireworks = kNone;
        // Removal may release the last hold on this banner, so no member may be touched after it.
        return onFinishShow();
    }
    if (fireworks == kRequested) {
        // The state changes before the start, so the fireworks are tried once, even if
        // startFireworks returns early.
        fireworks = kStarted;
        startFireworks();
    }
    // The phase grows per frame and the scroll by elapsed time, so the frame rate changes the pace
    // of the colours but not of the text.
    phase_ += kPhaseStep;
    label_->setPosition(eng::Vec2(label_->positionX() - dt * kScrollSpeed, label_->positionY()));
    if (colour_) label_->setColor(pq::chat::speakerColour(phase_));
}

void Chat_WorldMessageShow::startFireworks() {
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (!scene) return;
    pq::logInfo(kArea, "ZZZ: scene_tag = ", scene->tag());
    if (pq::SceneTag::isRoom(scene->tag())) return;
    // The effects become siblings of the banner, not children, so they do not leave with it by
    // themselves; onExit has to remove them.
    eng::Node* host = parent() ? parent() : scene;
    const eng::Size win = window();
    for (int i = 0; i < kFireworkCount; ++i) {
        auto effect = eng::ParticleSystem::createFromFile(kFireworkFiles[i]);
        // A file that fails to load is skipped without shifting the tags: the third effect gets
        // 158 even if the second is absent.
        if (!effect) continue;
        effect->setPosition(eng::Vec2(win.width / 2, win.height));
        host->addChild(effect.get(), kFireworkZOrder, kFirstFireworkTag + i);
        fireworks_.push_back(effect);
    }
}

// Floating line -----------------------------------------------------------------------------

eng::Ptr<Chat_CurMessageShow> Chat_CurMessageShow::node() {
    return eng::Ptr<Chat_CurMessageShow>::adopt(new Chat_CurMessageShow());
}

Chat_CurMessageShow::Chat_CurMessageShow() {
    const eng::Size size(window().width - 10, kHeight);
    setContentSize(size);
    setPosition(eng::Vec2(10, 100));
    clip_ = WuiCliper::node();
    clip_->setAnchorPoint(eng::Vec2(0, 0));
    clip_->setPosition(eng::Vec2(0, 0));
    clip_->setContentSize(size);
    addChild(clip_.get());
}

Chat_CurMessageShow::~Chat_CurMessageShow() {
    // The account's list holds plain pointers, so a line destroyed without passing through onExit
    // must still take its own out.
    leaveRecords();
}

void Chat_CurMessageShow::setMessage(int channel, const std::string& name,
                                     const std::string& text) {
    std::string prefix;
    eng::Color3B colour = eng::colors::white;
    // The current scene keeps the white default; a channel without a case is white too and has no
    // prefix.
    switch (channel) {
    case pq::chat::kCommunity:
        prefix = lookupClientText("E_CHAT_CHAN_COMM");
        colour = {254, 177, 0};
        break;
    case pq::chat::kPrivate:
        prefix = lookupClientText("E_CHAT_CHAN_PRI");
        colour = {170, 32, 203};
        break;
    case pq::chat::kCurrentScene: prefix = lookupClientText("E_CHAT_CHAN_CUR"); break;
    default: break;
    }
    const std::string line = prefix + name + ":" + text;
    // A second call replaces both labels. Only onEnter starts the slide, so the text has to be set
    // before the line is added to a running scene.
    clip_->removeAllChildren(true);
    const eng::Size wrap(window().width, 0);
    shadow_ = eng::Label::create(line, "Helvetica", kFontSize, wrap, eng::TextAlign::Left);
    shadow_->setColor(eng::colors::black);
    shadow_->setAnchorPoint(eng::Vec2(0, 0));
    // Both labels start wholly below the clip's lower edge. With a height of 34 the text waits at
    // -34 and the shadow at -35, one to the right; being added first, the shadow lies underneath.
    shadow_->setPosition(eng::Vec2(1, -shadow_->contentSize().height - 1));
    clip_->addChild(shadow_.get());
    label_ = eng::Label::create(line, "Helvetica", kFontSize, wrap, eng::TextAlign::Left);
    label_->setColor(colour);
    label_->setAnchorPoint(eng::Vec2(0, 0));
    label_->setPosition(eng::Vec2(0, -label_->contentSize().height));
    clip_->addChild(label_.get());
}

void Chat_CurMessageShow::pushUp(float height) {
    for (eng::Label* label : {label_.get(), shadow_.get()})
        if (label)
            label->runAction(eng::MoveTo::create(
                kSlideSeconds, eng::Vec2(label->positionX(), label->positionY() + height)));
}

void Chat_CurMessageShow::onFinishShow() {
    removeFromParent(true);
}

void Chat_CurMessageShow::onEnter() {
    eng::Node::onEnter();
    if (!label_ || !shadow_) return;
    label_->stopAllActions();
    shadow_->stopAllActions();
    // The target is the start raised by the label's own height, so -34 becomes 0. Slide, wait and
    // fade take 5.4 seconds together.
    auto show = [](eng::Label* label) {
        return eng::ActionList{
            eng::MoveTo::create(
                kSlideSeconds,
                eng::Vec2(label->positionX(), label->positionY() + label->contentSize().height)),
            eng::DelayTime::create(kShowSeconds), eng::FadeOut::create(kFadeSeconds)};
    };
    eng::ActionList text = show(label_.get());
    // The label's actions end with the line, so the call never outlives it.
    text.push_back(eng::CallFunc::create([this] { onFinishShow(); }));
    label_->runAction(eng::Sequence::create(text));
    // The shadow gets the same timing but no closing call, so the line is finished once.
    shadow_->runAction(eng::Sequence::create(show(shadow_.get())));
}

void Chat_CurMessageShow::onExit() {
    if (label_) label_->stopAllActions();
    if (shadow_) shadow_->stopAllActions();
    leaveRecords();
    eng::Node::onExit();
}

void Chat_CurMessageShow::leaveRecords() {
    // Only this line's own entry goes: the list may hold other lines, or not this one at all.
    auto& lines = WKVT_GLOBAL.account.chatRecords.floatingLines;
    // Removing an absent entry changes nothing, so onExit and the destructor can both come here.
    lines.erase(std::remove(lines.begin(), lines.end(), static_cast<eng::Node*>(this)),
                lines.end());
}

std::string Chat_CurMessageShow::describe() const {
    return "Chat_CurMessageShow \"" + (label_ ? label_->string() : std::string()) + "\"";
}
