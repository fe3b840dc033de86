/*
 * Shows a popup whose text comes from the server and whose tier table is placed beneath that text.
 * onEnter asks for the rules, registers the reply handler and builds the frame, the scrolling
 * layer and an empty label. The reply fills the label and measures it, and that height then fixes
 * where buildTable puts the table. Closing also moves on a running hint before the layer leaves
 * its parent.
 */
#include "rooms/RulesLayer.h"

#include "core/ClientTexts.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "protocol/qualifying/QualifyingMessages.h"
#include "rooms/QualifyingRules.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollLayer.h"
#include "widgets/OptionalTeach.h"

namespace rules = pq::rooms;

namespace {

constexpr const char* kFont = "Helvetica";
constexpr const char* kTitle = "gameResources/ui/qualifying/rule_title.png";
constexpr int kButtonSound = 3;
constexpr int kHintStage = 26, kHintSlot = 5;
constexpr eng::Color3B kRulesColour{94, 48, 6};
constexpr eng::Color3B kHeadColour{255, 127, 0};
constexpr eng::Color3B kCellColour{255, 255, 255};

// Divides out the content scale: size 28 at a scale of 2 asks for 14.
float fontSize(float size) {
    return size / pq::ui::contentScale();
}

} // namespace

eng::Ptr<RulesLayer> RulesLayer::node() {
    return eng::Ptr<RulesLayer>::adopt(new RulesLayer());
}

void RulesLayer::onEnter() {
    Send(std::make_unique<QualifingRules>(), true, true);
    onErrorsOf<QualifingRules>();
    on<QualifingRulesOk>([this](QualifingRulesOk& reply) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        if (rules_) {
            rules_->setString(reply.rules);
            // Must be read after the text is set and before buildTable, which starts the table
            // below this height.
            rulesHeight_ = rules_->contentSize().height;
        }
        buildTable();
    });
    initial();
    setIsTouchEnabled(true, true);
    Layer_Frame::onEnter();
}

void RulesLayer::onExit() {
    Layer_Frame::onExit();
}

// Leaves at once when the frame exists, so entering again does not build a second set of widgets.
void RulesLayer::initial() {
    if (frame_) return;
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    frame_ = pq::plistSprite(kFrame);
    eng::Size size(760, 560);
    if (frame_) {
        frame_->setAnchorPoint(eng::Vec2(0, 0));
        frame_->setPosition(eng::Vec2(0, 0));
        addChild(frame_, 0);
        size = frame_->contentSize();
    }
    setContentSize(size);
    const pq::Size window = WUtil::GetWindowSize();
    setPositionAtAnchor(true);
    setPosition(eng::Vec2(window.width / 2, window.height / 2));
    WuiHelper::addMessageBoxTitle(this, kTitle, 0);
    // The button's action checks this lifeline first, so a tap that arrives after the layer is
    // gone does not touch it.
    pq::WeakLifeline weak = lifeline();
    WuiHelper::addCloseBtn(
        this,
        [this, weak](eng::MenuItem*) {
            if (pq::alive(weak)) onCloseClick();
        },
        0);

    scroll_ = WuiScrollLayer::node();
    const eng::Size scroll(size.width - 10, size.height - 530);
    scroll_->setContentSize(scroll);
    scroll_->setPosition(eng::Vec2(10, 40));
    scroll_->setClipPosition(eng::Vec2(0, 0));
    // The visible window is 400 units taller than the layer's nominal height. With the substitute
    // size of 760 by 560, the layer is 750 by 30 and the clip 750 by 430.
    scroll_->setClipContentSize(eng::Size(scroll.width, scroll.height + 400));
    addChild(scroll_, 1);

    const float scale = pq::ui::contentScale();
    const bool ja = WKVT_GLOBAL.language == "ja";
    // The text also keeps clear of the frame's right rim, as far as it starts from the left.
    const float inset = (ja ? 50 : 40) / scale;
    // At scale 1 and a layer width of 750, the text wraps at 670, or at 650 for "ja".
    rules_ = eng::Label::create("", kFont, fontSize(28), eng::Size(scroll.width - 2 * inset, 0),
                                eng::TextAlign::Left);
    rules_->setColor(kRulesColour);
    // Anchored at its top left corner, so longer text grows downwards, towards the table.
    rules_->setAnchorPoint(eng::Vec2(0, 1));
    rules_->setPosition(eng::Vec2(ja ? 20 : 40, scroll.height - 60));
    scroll_->addChild(rules_, 1);
}

// Runs from the reply handler; the built_ flag keeps a second reply from adding the table twice.
void RulesLayer::buildTable() {
    if (built_ || !scroll_) return;
    built_ = true;
    // The table starts 10 units under the text. With a layer height of 640 and text 300 high, the
    // text runs from 50 down to -250 and the table begins at -260.
    const float top = contentSize().height - 600 - rulesHeight_;
    table_ = pq::plistSprite(kTableBackground);
    if (table_) {
        table_->setAnchorPoint(eng::Vec2(0, 1));
        table_->setPosition(eng::Vec2(15, top));
        scroll_->addChild(table_, 0);
    }
    const float width = scroll_->contentSize().width - 56;
    // The cells are worked out from the same top as the background, so the two stay aligned.
    for (const rules::TierCell& cell : rules::tierTable(top)) {
        eng::Ptr<eng::Node> node;
        if (cell.kind == rules::TierCell::Badge) {
            node = pq::plistSprite(cell.content);
        } else {
            // A number is shown as it stands, while the other text cells hold a key to look up.
            const std::string text = cell.kind == rules::TierCell::Number
                                         ? cell.content
                                         : lookupClientText(cell.content);
            auto l = eng::Label::create(text, kFont, fontSize(20), eng::Size(width, 0),
                                        eng::TextAlign::Center);
            l->setColor(cell.kind == rules::TierCell::Head ? kHeadColour : kCellColour);
            node = l;
        }
        // A badge whose picture cannot be made is left out and the remaining cells go on.
        if (!node) continue;
        node->setAnchorPoint(eng::Vec2(0.5f, 1));
        node->setPosition(eng::Vec2(cell.x, cell.y));
        scroll_->addChild(node, 1);
    }
    // Needs all the cells in place, since it measures what the layer holds.
    scroll_->autoCalContentSize();
}

// An error ends the loading display and never reaches the base class. Other messages count as
// handled, whatever the base returns.
bool RulesLayer::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        return false;
    }
    Layer_Frame::OnReceiveCallback(message);
    return true;
}

void RulesLayer::onCloseClick() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    kvt_global& g = WKVT_GLOBAL;
    // This has to happen before the removal below, because the next hint is attached to this
    // layer's parent.
    if (g.featureOrigin == kHintStage)
        if (auto* hints = dynamic_cast<OptionalTeach*>(g.optionalTeach.get())) {
            hints->removeCurrentDialog(kHintSlot);
            if (parent()) hints->setNextOptionalTeach(parent(), kHintStage, kHintSlot);
        }
    // Stays last: the removal may release the layer, so no member may be used after it.
    removeFromParent();
}
