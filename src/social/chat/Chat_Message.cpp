/*
 * Turns received chat lines into rows of the scrolling lists and answers taps on the names in
 * them. A line enters through addToView, which picks the lists; addRow has buildLabel measure and
 * stack one row, and buildLabel takes the top line from createChatTitle. InitData has to run
 * first, since it creates the lists and sets the widths that rows are laid out from; lines that
 * come earlier are dropped. A sender button carries a player id as its tag, and getSenderInfo
 * works from that tag and the running scene. Two helper labels look after their own animation
 * while on the stage.
 */
#include "social/chat/Chat_Message.h"

#include "base/Format.h"
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/system/SystemMessages.h"
#include "social/chat/ChatRules.h"
#include "ui/Pictures.h"
#include "ui/WuiScrollMenu.h"
#include "ui/zrQoxDirector.h"

#include <algorithm>

using namespace pq::chat;

namespace {

constexpr const char* kFont = "Helvetica";
constexpr const char* kBackground = "gameResources/ui/chat/chat_transparent.png";
constexpr const char* kSeparator = "gameResources/ui/chat/chat_line.png";
constexpr float kWiderThanBackground = 30, kBelowCentre = 20;
constexpr float kRowGap = 2;
constexpr float kRightMargin = 20;
/// A little air between the pieces of a title line.
constexpr float kPieceGap = 6;
constexpr float kTextHeightFactor = 1.25f;
constexpr float kJapanesePrefixSqueeze = 0.7f;
constexpr int kViewPlayerZOrder = 5;

constexpr eng::Color3B kOrange{254, 177, 0};
constexpr eng::Color3B kNameGreen{0, 255, 60};
constexpr eng::Color3B kWorldBlue{0, 173, 252};
constexpr eng::Color3B kSystemRed{200, 0, 0};
constexpr eng::Color3B kColourRed{255, 0, 0};
constexpr eng::Color3B kColourVerb{238, 0, 67};
constexpr eng::Color3B kPrivatePurple{170, 32, 203};
constexpr eng::Color3B kExperienceRed{238, 0, 67};
constexpr eng::Color3B kHaloColour{255, 246, 230};
constexpr float kHaloOffset = 2;

eng::Ptr<eng::Label> titleLabel(const std::string& text, eng::Color3B colour) {
    auto label = eng::Label::create(text, kFont, Chat_Message::kFontSize);
    label->setColor(colour);
    label->setAnchorPoint(eng::Vec2(0, 0));
    return label;
}

/// The menu of a row's sender button. Rows scroll out of their list's clip while their nodes
/// stay where they are, so a touch counts only inside the list's visible rectangle.
class SenderMenu : public eng::Menu {
public:
    static eng::Ptr<SenderMenu> create() { return eng::Ptr<SenderMenu>::adopt(new SenderMenu()); }
    bool touchBegan(eng::Touch* touch) override {
        // Climbs from the menu to the nearest enclosing scroll list. The touch is converted into
        // that list's own space before it is compared with the clip rectangle. With no such list
        // above, the loop runs out and the menu handles the touch as usual.
        for (eng::Node* up = parent(); up; up = up->parent())
            if (auto* list = dynamic_cast<WuiScrollMenu*>(up)) {
                if (!list->getClipRect().contains(list->convertToNodeSpace(touch->location())))
                    return false;
                break;
            }
        return eng::Menu::touchBegan(touch);
    }
    std::string describe() const override { return "SenderMenu"; }
};

struct Self {
    int32_t id = 0;
    std::string name;
};
// Before the role record exists this gives id 0 and an empty name, so callers have to test for
// those values before they compare them with a message.
Self self() {
    const AccountRoleActorLoginOk* record = WKVT_GLOBAL.account.actorInfo.get();
    return record ? Self{record->playerId, record->playerName} : Self{};
}

int runningSceneTag() {
    eng::Scene* scene = eng::Director::instance().runningScene();
    return scene ? scene->tag() : pq::SceneTag::None;
}

} // namespace

// Colour label ------------------------------------------------------------------------------

eng::Ptr<Chat_ColorLabal> Chat_ColorLabal::create(bool colour, float width, float height) {
    return eng::Ptr<Chat_ColorLabal>::adopt(new Chat_ColorLabal(colour, width, height));
}

// The label wraps at the given width and is anchored at its left middle, so the text stays
// vertically centred in a taller box: text 40 high in a box of 50 leaves 5 above and 5 below.
Chat_ColorLabal::Chat_ColorLabal(bool colour, float width, float height) : colour_(colour) {
    setContentSize(eng::Size(width, height));
    label_ = eng::Label::create("", kFont, Chat_Message::kFontSize, eng::Size(width, 0),
                                eng::TextAlign::Left);
    label_->setAnchorPoint(eng::Vec2(0, 0.5f));
    label_->setPosition(eng::Vec2(0, height / 2));
    addChild(label_.get());
}

void Chat_ColorLabal::setMessage(const std::string& text) {
    if (text.empty()) return;
    label_->setString(text);
    // The random colour of a speaker line lasts only until the first update, which sets the colour
    // from phase_ instead.
    label_->setColor(colour_ ? randomSpeakerColour() : eng::colors::white);
}

void Chat_ColorLabal::onEnter() {
    eng::Node::onEnter();
    // Plain lines ask for no per-frame update, so a list full of them costs nothing here and their
    // colour stays white.
    if (colour_) scheduleUpdate();
}

void Chat_ColorLabal::onExit() {
    unscheduleUpdate();
    eng::Node::onExit();
}

void Chat_ColorLabal::update(float) {
    // The phase is not reset when the label leaves and comes back, so the cycle goes on from where
    // it stopped. Ten calls add about 1.
    phase_ += kPhaseStep;
    label_->setColor(speakerColour(phase_));
}

// Rising label ------------------------------------------------------------------------------

eng::Ptr<Chat_FadeOutLabel> Chat_FadeOutLabel::labelWithString(eng::Vec2 position,
                                                               const std::string& text) {
    auto label = eng::Ptr<Chat_FadeOutLabel>::adopt(new Chat_FadeOutLabel());
    label->text_ = text;
    label->style_.font = kFont;
    label->style_.size = 48;
    // Rendering comes after the text and style are set and before contentSize() is read, because
    // the halo is placed from that size. A label of 200 by 60 puts its halo at (102, 28): the
    // middle, moved 2 right and 2 down.
    label->render();
    label->setColor(kExperienceRed);
    label->setPosition(position);
    // A light halo under the red text keeps it readable on the dark message area.
    label->halo_ = eng::Label::create(text, kFont, 48);
    label->halo_->setColor(kHaloColour);
    const eng::Size size = label->contentSize();
    label->halo_->setPosition(size.width / 2 + kHaloOffset, size.height / 2 - kHaloOffset);
    label->addChild(label->halo_, -1);
    return label;
}

// The halo is a separate child label, so the opacity is handed on to it by hand. The null test
// covers calls made before labelWithString has created it.
void Chat_FadeOutLabel::setOpacity(uint8_t opacity) {
    eng::Label::setOpacity(opacity);
    if (halo_) halo_->setOpacity(opacity);
}

// Starts both actions afresh on each entry and keeps pointers to them, because update has to ask
// them whether they are finished.
void Chat_FadeOutLabel::onEnter() {
    eng::Label::onEnter();
    stopAllActions();
    move_ = eng::MoveBy::create(kSeconds, eng::Vec2(0, kRise));
    fade_ = eng::FadeOut::create(kSeconds);
    runAction(move_.get());
    runAction(fade_.get());
    scheduleUpdate();
}

void Chat_FadeOutLabel::onExit() {
    unscheduleUpdate();
    move_ = nullptr;
    fade_ = nullptr;
    eng::Label::onExit();
}

void Chat_FadeOutLabel::update(float) {
    // Both actions must be done, so neither the rise nor the fade is cut short. Removal can
    // release the last reference to this label, so nothing that touches its members may follow
    // this call.
    if (move_ && fade_ && move_->isDone() && fade_->isDone()) removeFromParent(true);
}

// Message area ------------------------------------------------------------------------------

eng::Ptr<Chat_Message> Chat_Message::node() {
    auto area = eng::Ptr<Chat_Message>::adopt(new Chat_Message());
    area->setIsTouchEnabled(true, false);
    return area;
}

// The area must already be a child of its panel, since its position is worked out from the
// parent's size. A missing background picture leaves the size at zero and the lists are still
// created.
void Chat_Message::InitData() {
    eng::Size size(0, 0);
    if (auto background = pq::plistSprite(kBackground)) {
        background->setAnchorPoint(eng::Vec2(0, 0));
        background->setPosition(eng::Vec2(0, 0));
        addChild(background.get(), -1);
        size = background->contentSize();
    }
    // The pane width is taken before the extra 30 is added, so row contents keep to the picture
    // while the touch and clip area is wider. A picture 600 wide gives an area of 630, with rows
    // running from 16 to 584.
    paneWidth_ = size.width;
    size.width += kWiderThanBackground;
    setContentSize(size);
    const eng::Size around = parent() ? parent()->contentSize() : size;
    setPosition(eng::Vec2((around.width - size.width) / 2,
                          (around.height - size.height) / 2 - kBelowCentre));
    for (auto& list : lists_) {
        list = Chat_ScrollMenu::node();
        list->setContentSize(size);
        list->setPosition(eng::Vec2(size.width / 2, size.height / 2));
        list->setClipContentSize(size);
        // The clip offset is the negative of the list's position, so the two cancel out and the
        // clip starts at the area's lower left corner, covering the whole area.
        list->setClipPosition(eng::Vec2(-size.width / 2, -size.height / 2));
        list->setIsEnableClip(true);
        list->setVisible(false);
        list->alignItemsVerticallyWithPadding(kRowGap, true);
        list->setScrollAutoEnd(true);
        list->setManaulScrollOnce();
        addChild(list.get());
    }
    shownTab_ = kAllTab;
}

void Chat_Message::onEnter() {
    Layer_Frame::onEnter();
    // Shows the remembered tab again, which also refreshes that list's order and scroll position
    // after the area was off the stage.
    showMessage(shownTab_);
}

Chat_ScrollMenu* Chat_Message::list(int index) const {
    return index >= 0 && index < kTabCount ? lists_[index].get() : nullptr;
}

size_t Chat_Message::rowCount(int index) const {
    Chat_ScrollMenu* menu = list(index);
    return menu ? menu->childCount() : 0;
}

void Chat_Message::addToView(const ChatReceiveMessage& message, int index) {
    // InitData creates the three lists together, so testing the first one answers for all of them.
    if (!lists_[0]) return;
    if (index != -1) {
        if (list(index)) addRow(index, message);
        return;
    }
    // The tab goes to addRow unchecked, so tabOfChannel must give an index of the array. A private
    // line gets two separately built rows, because a node can stand under only one parent.
    const int tab = tabOfChannel(message.channel);
    addRow(tab, message);
    if (tab != kAllTab) addRow(kAllTab, message);
}

void Chat_Message::addRow(int index, const ChatReceiveMessage& message) {
    Chat_ScrollMenu* menu = lists_[index].get();
    eng::Ptr<eng::MenuItem> row = buildLabel(message);
    // With 41 rows present the first child leaves and the new row makes it 41 again; with 40
    // present nothing leaves. The test comes before the add, so the new row can't be the one
    // dropped.
    if (menu->childCount() > kMaxRowsBeforeAdd) menu->removeChild(menu->childAt(0), true);
    menu->addChild(row.get(), 0);
    menu->setManaulScrollOnce();
}

// An index outside the tabs hides the lists and shows none, yet it is still remembered in
// shownTab_ and used by the next onEnter.
void Chat_Message::showMessage(int tab) {
    for (auto& menu : lists_)
        if (menu) menu->setVisible(false);
    if (Chat_ScrollMenu* menu = list(tab)) {
        menu->setVisible(true);
        menu->setReorder();
        menu->setManaulScrollOnce();
    }
    shownTab_ = tab;
}

void Chat_Message::clearAllMsg() {
    for (auto& menu : lists_)
        if (menu) menu->removeAllChildren(true);
}

// Lays the pieces out from left to right, with x holding the left edge of the next one. The
// prefix, sender and verb are prepared first, then the channel decides their text, colour and
// whether they are added at all. For the world and colour channels it can also add a rising label
// to this area, so calling it does more than build a node.
eng::Ptr<eng::Node> Chat_Message::createChatTitle(const ChatReceiveMessage& message) {
    const std::string& language = WKVT_GLOBAL.language;
    const bool english = language == "en", japanese = language == "ja";
    const Self me = self();
    auto title = eng::Node::create();
    title->setContentSize(eng::Size(areaWidth(), kTitleHeight));

    auto prefix = titleLabel(lookupClientText("E_CHAT_CHAN_WORLD"), kOrange);
    prefix->setPosition(eng::Vec2(rowLeft(), 0));
    title->addChild(prefix.get());

    auto senderLabel = titleLabel(message.senderName, kNameGreen);
    // The callback holds a plain this, so a title or row must not be kept in use after this area
    // is gone.
    auto sender = eng::MenuItemLabel::create(senderLabel.get(),
                                             [this](eng::MenuItem* item) { getSenderInfo(item); });
    sender->setAnchorPoint(eng::Vec2(0, 0));
    sender->setTag(message.senderId);
    auto senderMenu = SenderMenu::create();
    senderMenu->setPosition(eng::Vec2(0, 0));
    senderMenu->addChild(sender.get());
    // The button joins the title only through this helper. If a branch doesn't call it, the menu
    // is never added and goes away with the local pointers.
    auto placeSender = [&](float x) {
        sender->setPosition(eng::Vec2(0, 0));
        senderMenu->setPosition(eng::Vec2(x, 0));
        title->addChild(senderMenu.get());
    };

    // The verb follows the word order of the language: Japanese has its own text here and goes
    // back to the common one for private lines, while English shows none.
    auto verb =
        titleLabel(lookupClientText(japanese ? "E_CHAT_SAY_2" : "E_CHAT_SAY"), eng::colors::white);
    bool showVerb = !english;
    const int32_t channel = message.channel;

    if (channel == kPrivate) {
        prefix->setString(lookupClientText("E_CHAT_CHAN_PRI"));
        prefix->setColor(kPrivatePurple);
        float x = prefix->contentSize().width;
        if (japanese) {
            prefix->setScaleX(kJapanesePrefixSqueeze);
            // Scaling doesn't change contentSize(), so the advance is squeezed by hand as well. A
            // prefix 100 wide counts as 70, and the sender starts at 70 + 16 + 6 = 92.
            x *= kJapanesePrefixSqueeze;
        }
        x += rowLeft() + kPieceGap;
        auto to = titleLabel(lookupClientText("E_CHAT_TO"), eng::colors::white);
        eng::Ptr<eng::Label> receiver;
        // Tells an outgoing line from an incoming one by name, and puts the word for "you" on the
        // matching side. The empty-name test keeps a missing role record from matching a message
        // without a sender name.
        if (!me.name.empty() && message.senderName == me.name) {
            senderLabel->setString(lookupClientText("E_CHAT_YOU"));
            senderLabel->setColor(kOrange);
            receiver = titleLabel(message.receiverName, kNameGreen);
        } else {
            receiver = titleLabel(lookupClientText("E_CHAT_YOU"), kOrange);
        }
        // The label's text may just have been replaced, so the button takes its size again; both
        // the touch area and the next piece's x depend on it.
        sender->setContentSize(senderLabel->contentSize());
        placeSender(x);
        x += sender->contentSize().width + kPieceGap;
        to->setPosition(eng::Vec2(x, 0));
        title->addChild(to.get());
        x += to->contentSize().width + kPieceGap;
        receiver->setPosition(eng::Vec2(x, 0));
        title->addChild(receiver.get());
        x += receiver->contentSize().width;
        if (showVerb) {
            if (japanese) verb->setString(lookupClientText("E_CHAT_SAY"));
            verb->setPosition(eng::Vec2(x, 0));
            title->addChild(verb.get());
        }
    } else if (channel == kWorld || channel == kCurrentScene || channel == kCommunity ||
               channel == kSystem || channel == kColour) {
        switch (channel) {
        case kWorld:
            prefix->setString(lookupClientText("E_CHAT_CHAN_WORLD"));
            prefix->setColor(kWorldBlue);
            break;
        case kCurrentScene:
            prefix->setString(lookupClientText("E_CHAT_CHAN_CUR"));
            prefix->setColor(eng::colors::white);
            break;
        case kCommunity:
            prefix->setString(lookupClientText("E_CHAT_CHAN_COMM"));
            prefix->setColor(kOrange);
            break;
        case kSystem:
            prefix->setString(lookupClientText("E_CHAT_CHAN_SYS"));
            prefix->setColor(kSystemRed);
            showVerb = false;
            break;
        case kColour:
            prefix->setString(lookupClientText(
                message.senderId == kColourSystem ? "E_CHAT_CHAN_SYS" : "E_CHAT_CHAN_COLOR"));
            prefix->setColor(kColourRed);
            verb->setColor(kColourVerb);
            if (message.senderId == kColourSystem) showVerb = false;
            break;
        }
        float x = rowLeft() + prefix->contentSize().width + kPieceGap;
        if (channel == kSystem && !message.receiverName.empty()) {
            // A system line that names a player opens that player's profile from the name.
            senderLabel->setString(message.receiverName);
            sender->setContentSize(senderLabel->contentSize());
            // The tag has to change along with the text, or a tap on the shown name would open the
            // sender instead. x isn't advanced, since a system line has no verb to follow.
            sender->setTag(message.receiverId);
            placeSender(x);
        } else if (message.senderName != lookupClientText("E_CHAT_SYS")) {
            placeSender(x);
            x += sender->contentSize().width + kPieceGap;
        }
        if (showVerb) {
            verb->setPosition(eng::Vec2(x, 0));
            title->addChild(verb.get());
        }
        if (channel == kWorld || channel == kColour) {
            const SystemGetIslandStateOk* island = WKVT_GLOBAL.islandState.get();
            const int exp = island
                                ? earnedExperience(channel, message.senderId, me.id,
                                                   island->expAddChannel0, island->expAddChannel6)
                                : 0;
            // Without a role record the id is 0, so no gain is shown even if the rule returned
            // one. The label is added to the area and not to the row, so it rises from the middle
            // and doesn't scroll with the list.
            if (exp != 0 && me.id != 0) {
                const eng::Size size = contentSize();
                addChild(
                    Chat_FadeOutLabel::labelWithString(eng::Vec2(size.width / 2, size.height / 2),
                                                       Format(lookupClientText("E_EXP_ADD"), exp))
                        .get());
            }
        }
    }
    // Channel 3 and unknown channels keep the first prefix and show no sender and no verb.

    auto right = eng::Label::create(message.value7, kFont, kFontSize);
    right->setAnchorPoint(eng::Vec2(1, 0));
    // Anchored at its right edge, so longer text grows to the left. With the sizes from InitData
    // the row's edge is the smaller value: a pane of 600 compares 610 with 584.
    right->setPosition(eng::Vec2(std::min(areaWidth() - kRightMargin, rowRight()), 0));
    title->addChild(right.get());
    return title;
}

// Heights are measured first, because children are placed from the bottom up while the row reads
// from the top down. Since it calls createChatTitle, building a row can also start the rising
// label.
eng::Ptr<eng::MenuItem> Chat_Message::buildLabel(const ChatReceiveMessage& message) {
    const float width = areaWidth();
    eng::Ptr<eng::Node> title = createChatTitle(message);
    const float titleHeight = title->contentSize().height;

    // Without the background picture the difference is -16 - 16 = -32, so the lower bound keeps
    // the wrapping width positive.
    const float textWidth = std::max(1.0f, rowRight() - rowLeft());
    // This label is never shown; it only tells how high the wrapped text becomes at this width, so
    // its font and size must match those of the colour label.
    auto measure = eng::Label::create(message.text, kFont, kFontSize, eng::Size(textWidth, 0),
                                      eng::TextAlign::Left);
    const float textHeight = measure->contentSize().height * kTextHeightFactor;
    auto colourText = Chat_ColorLabal::create(message.channel == kColour, textWidth, textHeight);
    colourText->setPosition(eng::Vec2(rowLeft(), 0));
    colourText->setMessage(message.text);
    auto text = eng::MenuItem::create();
    text->setContentSize(eng::Size(width, textHeight));
    text->setAnchorPoint(eng::Vec2(0, 0));
    text->addChild(colourText.get());

    auto separator = pq::plistItem(kSeparator, kSeparator, kSeparator, nullptr);
    const float separatorHeight = separator ? separator->contentSize().height : 0;

    auto row = eng::MenuItem::create();
    // Two separator heights are reserved but one is drawn, which leaves the other as space below
    // it. With a title of 40, text of 50 and a separator of 4 the row is 98 high: title at 58,
    // text at 8, separator at 4.
    const float height = titleHeight + 2 * separatorHeight + textHeight;
    row->setContentSize(eng::Size(width, height));
    row->setAnchorPoint(eng::Vec2(0.5f, 1));
    title->setAnchorPoint(eng::Vec2(0, 0));
    title->setPosition(eng::Vec2(0, height - titleHeight));
    row->addChild(title.get());
    text->setPosition(eng::Vec2(0, height - titleHeight - textHeight));
    row->addChild(text.get());
    if (separator) {
        // The separator is built as a menu item but serves as a picture, so it is disabled to keep
        // it from taking touches.
        separator->setEnabled(false);
        separator->setAnchorPoint(eng::Vec2(0, 0));
        separator->setPosition(
            eng::Vec2(rowLeft(), height - titleHeight - textHeight - separatorHeight));
        row->addChild(separator.get());
    }
    return row;
}

// Ids below 1 stand for no player and are ignored. The running scene then decides the form: the
// player's own panel, a scene of its own from the island, or a pop-up over the chat panel.
void Chat_Message::getSenderInfo(eng::MenuItem* item) {
    const int playerId = item ? item->tag() : 0;
    if (playerId < 1) return;
    const int sceneTag = runningSceneTag();
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (!scene) return;
    pq::Navigation& nav = pq::navigation();
    // In battle the player's own id isn't handled here and falls through to the pop-up below,
    // which is told about the battle.
    if (playerId == self().id && sceneTag != pq::SceneTag::Battle) {
        if (eng::Ptr<eng::Node> panel = nav.selfInfoPanel(playerId))
            scene->addChild(panel, 0, pq::PopupTag::SelfInfo);
        return;
    }
    pq::ViewPlayerRequest request;
    request.playerId = playerId;
    if (sceneTag == pq::SceneTag::Island) {
        request.entrance = kEntranceScene;
        if (auto next = nav.viewPlayerScene(request))
            zrQoxDirector::sharedDirector()->replaceScene(next.get());
        return;
    }
    request.entrance = kEntrancePopup;
    request.shortcutsAllowed = !pq::SceneTag::isRoom(sceneTag);
    request.inBattle = sceneTag == pq::SceneTag::Battle;
    // The pop-up goes on the panel that holds this area and is centred there, so it isn't tied to
    // the area's size. Without a parent there is nowhere to show it.
    eng::Node* panel = parent();
    if (!panel) return;
    if (auto view = nav.viewPlayerPopup(request)) {
        view->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        const eng::Size size = panel->contentSize();
        view->setPosition(eng::Vec2(size.width / 2, size.height / 2));
        panel->addChild(view.get(), kViewPlayerZOrder);
    }
}
