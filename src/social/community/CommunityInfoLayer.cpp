/*
 * Shows one community's details with a button to apply for it, and offers a popup that founds a
 * new community. CommunityInfoLayer::loadData takes the details reply, keeps its id for the
 * application and puts a scrolling panel with the rows into the popup. CreateCommunityLayer sends
 * the typed name; its success reply goes to foundedCommunity, which fills the global community
 * state and opens the room. Applying or closing the details also moves the community guide on
 * while it is running.
 */
#include "social/community/CommunityInfoLayer.h"

#include "core/Account.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/community/CommunityMessages.h"
#include "social/community/CommunityHelper.h"
#include "social/community/CommunityKit.h"
#include "ui/Input.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "widgets/OptionalTeach.h"

using namespace eng;
using namespace pq::community;

namespace {
constexpr int kHintSlot = 0;

// Null when there is no hint object or it is of another type, so each caller tests the result.
OptionalTeach* hints() {
    return dynamic_cast<OptionalTeach*>(WKVT_GLOBAL.optionalTeach.get());
}

Ptr<Label> infoLabel(Node* parent, const std::string& text, Vec2 at, Vec2 anchor, float size,
                     Color3B colour) {
    Ptr<Label> label = Label::create(text, "Helvetica", size);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    label->setColor(colour);
    parent->addChild(label, 1);
    return label;
}
} // namespace

namespace pq::community {

// Only an id and a name are passed in, so the level is set to 1 here. The globals are written
// before the room opens because the shared community header is drawn from them; the role record,
// if there is one, gets the same id.
void foundedCommunity(int32_t id, const std::string& name) {
    WKVT_GLOBAL.communityId = id;
    WKVT_GLOBAL.communityName = name;
    WKVT_GLOBAL.communityLevel = 1;
    if (auto* role = WKVT_GLOBAL.account.actorInfo.get()) role->communityId = id;
    pq::navigation().communityRoom.open(pq::SceneTag::CommunityRoom);
    fadingNotice(CreateCommunityLayer::kCreatedNotice);
}

} // namespace pq::community

// ---- The scrolling panel ---------------------------------------------------------------------

Ptr<CommunityInfoMoveableLayer> CommunityInfoMoveableLayer::node() {
    return Ptr<CommunityInfoMoveableLayer>::adopt(new CommunityInfoMoveableLayer());
}

void CommunityInfoMoveableLayer::onEnter() {
    WuiScrollLayer::onEnter();
    setIsTouchEnabled(true, false);
}

void CommunityInfoMoveableLayer::initial(const CommunityGetCommunityInfoOk& reply) {
    // Must come before the labels: initTextLabel counts its rows down from this height. The clip
    // area runs from 4 to 322, inside the 326.
    setContentSize(Size(579, 326));
    setClipContentSize(Size(600, 318));
    setClipPosition(Vec2(0, 4));
    initTextLabel(reply);
}

// Caption and value are both anchored at their top left corner, so they share the top edge y; the
// value column starts at 340 whatever the caption's width.
void CommunityInfoMoveableLayer::addInfoRow(const char* image, const std::string& text, float y) {
    WuiHelper::addSprite(this, Vec2(0, 1), Vec2(50, y), localized(image), -1, 1);
    infoLabel(this, text, Vec2(340, y), Vec2(0, 1), 28, kInfoColour);
}

void CommunityInfoMoveableLayer::initTextLabel(const CommunityGetCommunityInfoOk& reply) {
    communityId_ = reply.communityId;
    // With the height of 326 this is 226. Rows follow every 64 below it: the id at 162, the money
    // at -158. They run below zero, which is why the content size is worked out again at the end.
    const float b = contentSize().height - 100;
    addInfoRow("gameResources/ui/community/community_name.png", reply.name, b);
    addInfoRow("gameResources/ui/community/community_id_text.png",
               std::to_string(reply.communityId), b - 64);
    addInfoRow("gameResources/ui/community/current_president_text.png", reply.presidentName,
               b - 128);
    addInfoRow("gameResources/ui/community/level_text.png", std::to_string(reply.level), b - 192);
    addInfoRow("gameResources/ui/community/number_text.png", std::to_string(reply.memberCount),
               b - 256);
    addInfoRow("gameResources/ui/community/prestige_text.png", std::to_string(reply.prestige),
               b - 320);
    addInfoRow("gameResources/ui/community/money_text.png", std::to_string(reply.money), b - 384);
    WuiHelper::addSprite(this, Vec2(0, 1), Vec2(50, b - 448),
                         localized("gameResources/ui/community_war/community_war_name.png"), -1, 1);
    const bool ja = pq::ui::language() == "ja";
    // The two war columns are parallel: a missing value shows empty.
    const size_t wars = reply.warNames.size();
    // The names set the number of rows; texts beyond them are not shown. With a base of 226 the
    // first war stands at -286 and the second at -350.
    for (size_t i = 0; i < wars; ++i) {
        const float y = b - 512 - 64 * static_cast<float>(i);
        // Both columns move 30 to the right in Japanese and stay 240 apart.
        WuiHelper::addLabel(this, reply.warNames[i], Vec2(ja ? 50 : 20, y), kRowColour,
                            Vec2(0, 0.5f), 12);
        WuiHelper::addLabel(this, i < reply.warTexts.size() ? reply.warTexts[i] : std::string(),
                            Vec2(ja ? 290 : 260, y), kRowColour, Vec2(0, 0.5f), 12);
    }
    // Starts where the next war row would be: -286 without wars, -414 with two.
    const float boxTop = b - 512 - 64 * static_cast<float>(wars);
    Ptr<Node> box =
        WuiHelper::addSprite(this, Vec2(0.5f, 1), Vec2(contentSize().width / 2, boxTop),
                             "gameResources/ui/community/declaration_info_bg.png", -1, 1);
    // Without the picture a 540 by 200 box is assumed, which leaves the text 516 by 120.
    const Size boxSize = box ? box->contentSize() : Size(540, 200);
    WuiHelper::addSprite(this, Vec2(0.5f, 1), Vec2(contentSize().width / 2, boxTop - 18),
                         localized("gameResources/ui/community/declaration_text.png"), -1, 2);
    const float left = contentSize().width / 2 - boxSize.width / 2;
    Ptr<Label> declaration =
        Label::create(reply.declaration, "Helvetica", 24,
                      Size(boxSize.width - 24, boxSize.height - 80), TextAlign::Left);
    declaration->setAnchorPoint(Vec2(0, 1));
    declaration->setColor(kRowColour);
    declaration->setPosition(Vec2(left + 12, boxTop - 78));
    addChild(declaration, 2);
    // Comes last, when all rows are in, since their number varies with the wars.
    autoCalContentSize();
}

// ---- The information popup -------------------------------------------------------------------

Ptr<CommunityInfoLayer> CommunityInfoLayer::node() {
    return Ptr<CommunityInfoLayer>::adopt(new CommunityInfoLayer());
}

void CommunityInfoLayer::onEnter() {
    CommunityHelper::loadSpriteFrame();
    // loadData may already have built the popup.
    if (!built_) initial();
    setIsTouchEnabled(true, true);
    Layer_Frame::onEnter();
}

void CommunityInfoLayer::initial() {
    built_ = true;
    popupOn(this, "gameResources/ui/community/messagebox2.png");
    const Size size = contentSize();
    WuiHelper::addSprite(this, Vec2(0.5f, 1), Vec2(size.width / 2, size.height - 24),
                         localized("gameResources/ui/community/community_info_text.png"), -1, 1);
    const pq::WeakLifeline weak = lifeline();
    WuiHelper::addCloseBtn(
        this,
        [this, weak](MenuItem*) {
            if (pq::alive(weak)) onClose();
        },
        -1);
    apply_ = triButton("gameResources/ui/community/apply_join_", [this, weak](MenuItem*) {
        if (pq::alive(weak)) onApplyEnterClick();
    });
    if (apply_) {
        // Stays off until loadData brings the community id and the reply's word on whether
        // applying is allowed.
        apply_->setEnabled(false);
        Ptr<Menu> menu = addMenu(this, {apply_.get()}, Vec2(size.width / 2, 74), 3);
        menu->setContentSize(apply_->contentSize());
    }
}

void CommunityInfoLayer::loadData(const CommunityGetCommunityInfoOk& reply) {
    if (!built_) initial();
    communityId_ = reply.communityId;
    if (apply_) apply_->setEnabled(reply.canApply);
    Ptr<CommunityInfoMoveableLayer> panel = CommunityInfoMoveableLayer::node();
    panel->setAnchorPoint(Vec2(0.5f, 0.5f));
    panel->setPositionAtAnchor(true);
    panel->setPosition(Vec2(contentSize().width / 2, contentSize().height / 2 + 16));
    addChild(panel, 1);
    panel->initial(reply);
}

void CommunityInfoLayer::onApplyEnterClick() {
    playButtonSound();
    auto request = std::make_unique<CommunityApplyJoinCommunity>();
    request->communityId = communityId_;
    Send(std::move(request), true, false);
    // Turned off at once, without waiting for an answer, so one loaded reply sends one
    // application.
    if (apply_) apply_->setEnabled(false);
    fadingNotice(kSubmittedNotice);
    if (WKVT_GLOBAL.communityOrigin == kGuideRunning) {
        if (OptionalTeach* teach = hints()) teach->removeCurrentDialog(kHintSlot);
        // This sets communityOrigin to kGuideFinished, so a later onClose skips its guide branch.
        CommunityHelper::finishCommunityGuide();
    }
}

// The guide is still running when the player closes without applying: the current hint is taken
// down and the next one is attached to the parent. This has to come before removeFromParent, after
// which there is no parent to hand over.
void CommunityInfoLayer::onClose() {
    if (WKVT_GLOBAL.communityOrigin == kGuideRunning)
        if (OptionalTeach* teach = hints()) {
            teach->removeCurrentDialog(kHintSlot);
            if (parent()) teach->setNextOptionalTeach(parent(), 1, kHintSlot);
        }
    playButtonSound();
    removeFromParent();
}

// ---- The create popup ------------------------------------------------------------------------

Ptr<CreateCommunityLayer> CreateCommunityLayer::node() {
    return Ptr<CreateCommunityLayer>::adopt(new CreateCommunityLayer());
}

void CreateCommunityLayer::onEnter() {
    CommunityHelper::loadSpriteFrame();
    // The reply handlers are set up at every entry, the widgets only at the first.
    InitProtocol();
    if (!built_) initial();
    setIsTouchEnabled(true, true);
    Layer_Frame::onEnter();
}

void CreateCommunityLayer::initial() {
    built_ = true;
    popupOn(this, "gameResources/ui/community/create_box_bg.png");
    const Size size = contentSize();
    WuiHelper::addSprite(this, Vec2(0.5f, 1), Vec2(size.width / 2, size.height - 24),
                         localized("gameResources/ui/community/create_community_title.png"), -1, 1);
    const pq::WeakLifeline weak = lifeline();
    WuiHelper::addCloseBtn(
        this,
        [this, weak](MenuItem*) {
            if (pq::alive(weak)) onClose();
        },
        -1);
    // Portuguese gets a smaller caption and a count limit of 16 in place of 8.
    const bool pt = pq::ui::language() == "pt";
    if (Ptr<Node> caption = WuiHelper::addSprite(
            this, Vec2(0, 0.5f), Vec2(70, 200),
            localized("gameResources/ui/community/community_name_create.png"), -1, 1))
        if (pt) caption->setScale(0.7f);
    input_ = Input::create(12);
    input_->setBackGround("gameResources/ui/community/community_name_input_bg.png", TextAlign::Left,
                          pt ? 10 : 32, false);
    input_->setMaxCount(pt ? 16 : 8);
    input_->setTextColor(kRowColour);
    input_->setPlaceholder(text("E_COMMUNITY_INPUTNAME"));
    input_->setMoveNode(this);
    input_->setPosition(Vec2(size.width / 2 - 40, 174));
    addChild(input_, 1);
    create_ = triButton("gameResources/ui/community/create_community_", [this, weak](MenuItem*) {
        if (pq::alive(weak)) onCreateButtonClick();
    });
    addMenu(this, {create_.get()}, Vec2(size.width / 2, 100), 1);
}

void CreateCommunityLayer::InitProtocol() {
    onErrorsOf<CommunityCreateCommunity>();
    // The handler captures nothing and works on globals alone, so it does not depend on this popup
    // still being there.
    on<CommunityCreateCommunityOk>(
        [](CommunityCreateCommunityOk& reply) { foundedCommunity(reply.communityId, reply.name); });
}

// Three ways out: a refused creation is handled here and returns true, another error ends the
// loading notice and returns false, and anything else goes to the frame.
bool CreateCommunityLayer::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) {
        if (message->main == CommunityCreateCommunity::kMain &&
            message->sub == CommunityCreateCommunity::kSub) {
            // A refused name: the box stays for another try.
            if (create_) create_->setEnabled(true);
            // The isError() test above is what allows the cast.
            WNotifyManager::shareNotifyManager()->SendNotifyToShow(
                static_cast<ErrorProtocol*>(message)->errorText, WNotifyManager::kMessageBox);
            return true;
        }
        endLoading();
        return false;
    }
    return Layer_Frame::OnReceiveCallback(message);
}

void CreateCommunityLayer::onCreateButtonClick() {
    playButtonSound();
    const std::string name = input_ ? input_->getString() : std::string();
    // An empty name sends nothing and leaves the button usable.
    if (name.empty()) return fadingNotice(kNameEmptyNotice);
    auto request = std::make_unique<CommunityCreateCommunity>();
    request->name = name;
    Send(std::move(request), true, false);
    // Blocks a second request while the first is open; a refusal in OnReceiveCallback turns the
    // button on again.
    if (create_) create_->setEnabled(false);
}

void CreateCommunityLayer::onClose() {
    playButtonSound();
    removeFromParent();
}
