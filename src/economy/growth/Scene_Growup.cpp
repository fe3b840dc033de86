/*
 * Runs the growth fund screen, where a player buys one of three tiers and claims diamonds back,
 * and the popup that explains the returns. onEnter builds the fixed parts, registers the handlers
 * and then asks for the fund's data; the first answer also builds the tier columns and the notes,
 * which need its prices and level limit. After a purchase or a claim the data is asked for again,
 * and that answer updates the figures, the buttons and fundState_. One tier index, 0 to 2, runs
 * through the picture tables, the button tags and the purchase request.
 */
#include "economy/growth/Scene_Growup.h"

#include "base/Format.h"
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/challenge/ChallengeMessages.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/growup/GrowthFund.h"
#include "ui/OwnedNotice.h"
#include "ui/Pictures.h"
#include "ui/ScenePattern.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "widgets/RechargeTipLayer.h"

using namespace eng;
namespace fund = pq::growth_fund;

namespace {

constexpr const char* kFont = "Helvetica";
constexpr const char* kUi = "gameResources/ui/growup/";
constexpr const char* kClaimGlow = "gameResources/ui/animation_button/button_4.png";
constexpr int kClaimGlowFrames = 9;
constexpr Size kClaimGlowFrame{287, 78};
constexpr float kClaimGlowDelay = 0.2f;
constexpr const char* kTierNames[3] = {"primary.png", "intermediate.png", "advanced.png"};
constexpr const char* kTierPictures[3] = {"grow_up_primary.png", "grow_up_intermediate.png",
                                          "grow_up_advanced.png"};
// The order matches the four values that the GrowUpInfoData handler writes into figures_; change
// the two together.
constexpr const char* kCaptions[4] = {"grow_up_grade.png", "grow_up_sum.png", "grow_up_rebates.png",
                                      "grow_up_accumulative.png"};
constexpr const char* kEnsure[3] = {"E_GROWUP_ENSURE_A", "E_GROWUP_ENSURE_B", "E_GROWUP_ENSURE_C"};
constexpr Color3B kFigure{63, 2, 0}, kPromptText{228, 148, 0}, kNumber{50, 182, 255},
    kWhite{255, 255, 255}, kInk{52, 21, 1};
// Height of a column's lower text line above its buy button, and the sideways shift of both lines,
// by tier.
constexpr float kTierDy[3] = {195, 275, 355}, kTierDx[3] = {0, -20, -30};
/// The tier columns stand this much right of the design's places, and the figures panel with
/// its rows and the claim button that much further right, so that the first column and the
/// panel both fit a 960-point window without overlapping.
constexpr float kTierShift = 80, kPanelShift = 110;
constexpr int kSound = 3, kMusic = 2, kChatChannel = 18;
constexpr int kOk = 2;
constexpr int kTipZOrder = 100, kExplainTag = 153;

// Halves the size at a content scale of 2 or more: 22 becomes 11.
float sized(float size) {
    return pq::ui::contentScale() >= 2 ? size / 2 : size;
}

const std::string& text(const char* key) {
    return lookupClientText(key);
}

std::string ui(const std::string& name) {
    return kUi + name;
}

// Gives 0 without a role, so that claimAction still gets a number.
int32_t roleLevel() {
    const auto& role = WKVT_GLOBAL.account.actorInfo;
    return role ? role->level : 0;
}

void fading(const std::string& message) {
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(message, WNotifyManager::kFadingText);
}

using Pieces = std::initializer_list<std::pair<std::string, Color3B>>;

/// Labels following one another from a point, a space between them (the texts carry none at
/// their ends); `centred` centres the whole row on the point instead.
void inRow(Node* parent, Vec2 at, Pieces parts, float size, bool centred = false) {
    // The first pass makes the labels and adds up their widths, because a centred row can't be
    // placed before its whole width is known. Widths of 60, 30 and 50 centred on x = 300 start at
    // 230, 290 and 320. The space put before a later piece is part of its label, so it counts in
    // the width.
    std::vector<Ptr<Label>> labels;
    float width = 0;
    for (const auto& [words, colour] : parts) {
        Ptr<Label> label = Label::create(labels.empty() ? words : " " + words, kFont, sized(size));
        label->setColor(colour);
        label->setAnchorPoint(Vec2(0, 0.5f));
        width += label->contentSize().width;
        labels.push_back(label);
    }
    float x = centred ? at.x - width / 2 : at.x;
    for (const Ptr<Label>& label : labels) {
        label->setPosition(Vec2(x, at.y));
        x += label->contentSize().width;
        parent->addChild(label, 2);
    }
}

} // namespace

// One flag for the whole program, returned by reference so that callers can set it. While it is
// true, onBuy ignores presses; onClaim sets it, and the end of the notice or onExit clears it.
bool& Scene_Growup::blocked() {
    static bool flag = false;
    return flag;
}

Ptr<Scene> Scene_Growup::scene(int tag) {
    return pq::screenScene<Scene_Growup>(tag);
}

Ptr<Scene_Growup> Scene_Growup::node() {
    return Ptr<Scene_Growup>::adopt(new Scene_Growup());
}

void Scene_Growup::onEnter() {
    // Comes first because the info handler writes into the labels made here. The handlers are in
    // turn registered before the data is asked for at the end, so that no answer finds them
    // missing.
    buildStatic();
    auto channel = std::make_unique<ChatChangeChannel>();
    channel->location = kChatChannel;
    Send(std::move(channel), false, false);
    on<GrowUpInfoData>([this](GrowUpInfoData& info) {
        const int32_t values[4] = {info.grade, info.sum, info.rebates, info.accumulative};
        for (int i = 0; i < 4; ++i)
            if (figures_[i]) figures_[i]->setString(std::to_string(values[i]));
        // The limit, the prices and the returns must be stored before buildTiers, which reads the
        // members and not the message. A column holds a tier's row of numbers, from which
        // tierFigures takes the price and what comes back.
        levelLimit_ = info.buyLevelLimit;
        const std::vector<int32_t>* columns[3] = {&info.primary, &info.intermediate,
                                                  &info.advanced};
        for (int i = 0; i < 3; ++i) {
            const fund::TierFigures figures = fund::tierFigures(*columns[i]);
            prices_[i] = figures.price;
            returns_[i] = figures.back;
        }
        // The columns are built from the first answer alone; a second build would lay new buttons
        // and texts over the old ones.
        if (!tiersBuilt_) buildTiers(info);
        const bool canBuy[3] = {info.canBuyPrimary, info.canBuyIntermediate, info.canBuyAdvanced};
        // Runs on every answer, so a tier that can no longer be bought is greyed after the data is
        // asked for again. A button whose pictures were missing is null and skipped.
        for (int i = 0; i < 3; ++i)
            if (tiers_[i]) tiers_[i]->setEnabled(canBuy[i]);
        fundState_ = info.fundStatus;
    });
    // The same message type serves as the request in onBuy and as the answer here. The fund's data
    // is asked for again after a failure too.
    on<GrowUpBuyData>([this](GrowUpBuyData& bought) {
        if (bought.success) {
            WNotifyManager::shareNotifyManager()->SendNotifyToShow(bought.message,
                                                                   WNotifyManager::kMessageBox);
        } else if (Node* parent = this->parent()) {
            // A failed buy is a lack of diamonds: the box offers the recharge screen.
            parent->addChild(RechargeTipLayer::node(), kTipZOrder);
        }
        Send(std::make_unique<GrowUpGetInfo>(), true, true);
    });
    on<GrowUpGetFund>([this](GrowUpGetFund&) {
        fading(text("E_GET_FUN_OK"));
        Send(std::make_unique<GrowUpGetInfo>(), true, true);
    });
    onInvitations();
    // A team challenge's invitation reaches the player here too.
    on<ChallengeBeInvite>(
        [](ChallengeBeInvite& invite) { WKVT_GLOBAL.OnReceiveInviteCallback(&invite); });
    setIsTouchEnabled(true, true);
    Layer_Frame::onEnter();
    Send(std::make_unique<GrowUpGetInfo>(), true, true);
    WMusic::shareMusic().PlayBackGroundMusic(kMusic);
    WUtil::setFPS();
}

void Scene_Growup::onExit() {
    // Undoes the setFPS of onEnter, so the two calls must stay paired.
    WUtil::resetFPS();
    // Leaving the scene while the not-bought notice fades must not keep buying blocked.
    blocked() = false;
    SpriteFrameCache::instance().removeUnusedSpriteFrames();
    TextureCache::instance().removeUnusedTextures();
    Layer_Frame::onExit();
}

// Every reply ends the loading notice, which is why the handlers in onEnter don't do it
// themselves. An error stops here; for other messages the result is true whatever the base class
// returned.
bool Scene_Growup::OnReceiveCallback(AbstractData* message) {
    WNotifyManager::shareNotifyManager()->EndShowLoading();
    if (message && message->isError()) return false;
    Layer_Frame::OnReceiveCallback(message);
    return true;
}

void Scene_Growup::buildStatic() {
    // The first figure label marks the fixed parts as built. It is created even when its caption
    // picture is missing, so the mark can be relied on when the scene is entered again.
    if (figures_[0]) return;
    const Size win = Director::instance().winSize();
    const float cx = win.width / 2, cy = win.height / 2;
    WuiHelper::addBackGround(this, ui("grow_up_bg"));
    if (Ptr<Node> title = pq::plistSprite(ui("grow_up_title.png"))) {
        title->setAnchorPoint(Vec2(0.5f, 1));
        title->setPosition(Vec2(cx, win.height - 10));
        addChild(title, 1);
    }
    // The stem gives three pictures: a stem of "return" means return.png, return_sel.png and
    // return_not.png. The menu carries the position and the item sits at its origin. Without
    // pictures the result is null and nothing is added.
    auto button = [this](const std::string& stem, Vec2 at, std::function<void()> press) {
        Ptr<MenuItemSprite> item =
            pq::plistItem(stem + ".png", stem + "_sel.png", stem + "_not.png",
                          [press = std::move(press)](MenuItem*) { press(); });
        if (!item) return Ptr<MenuItemSprite>();
        Ptr<Menu> menu = Menu::create({item});
        menu->setPosition(at);
        item->setPosition(Vec2(0, 0));
        addChild(menu, 3);
        return item;
    };
    button("gameResources/ui/common/return", Vec2(cx + 375, cy - 275), [this] { onReturn(); });
    button("gameResources/ui/strengthen/explain", Vec2(cx + 235, cy - 275),
           [this] { onExplain(); });
    if (Ptr<Node> panel = pq::plistSprite(ui("grow_up_explain_bg.png"))) {
        panel->setPosition(Vec2(cx + 195 + kPanelShift, cy - 40));
        addChild(panel, 1);
    }
    const std::string language = pq::ui::language();
    // Captions start at a place that depends on the language: from a centre of 480 this is 625 by
    // default, 640 in Korean and 600 in Japanese.
    const float captionX = cx + kPanelShift + (language == "ko" ? 50 : language == "ja" ? 10 : 35);
    const float rowY[4] = {cy + 70, cy + 20, cy - 30, cy - 80};
    for (int i = 0; i < 4; ++i) {
        // The figure follows its caption by 3 points, whatever the width of the translated
        // picture. If the picture is missing, the figure moves up to the caption's own place.
        float right = captionX;
        if (Ptr<Node> caption = pq::plistSprite(ui(kCaptions[i]))) {
            caption->setAnchorPoint(Vec2(0, 0.5f));
            caption->setPosition(Vec2(captionX, rowY[i]));
            right += caption->contentSize().width;
            addChild(caption, 2);
        }
        figures_[i] = Label::create("0", kFont, sized(22));
        figures_[i]->setColor(kFigure);
        figures_[i]->setAnchorPoint(Vec2(0, 0.5f));
        figures_[i]->setPosition(Vec2(right + 3, rowY[i]));
        addChild(figures_[i], 2);
    }
    Ptr<MenuItemSprite> claim =
        pq::plistItem(ui("button_4_button_grow_up_nor.png"), ui("button_grow_up_sel.png"),
                      ui("button_grow_up_not.png"), [this](MenuItem*) { onClaim(); });
    if (claim) {
        // At rest the claim button glows: its caption stands on an endless glow animation.
        if (Ptr<Node> glow = pq::sheetLoop(kClaimGlow, kClaimGlowFrames, kClaimGlowFrame,
                                           kClaimGlowDelay, false))
            if (Ptr<Node> caption = pq::plistSprite(ui("button_4_button_grow_up_nor.png"))) {
                // The caption becomes a child of the glow, so both are drawn as the button's
                // normal image. If either picture is missing, the button keeps the plain image it
                // was made with.
                caption->setPosition(glow->anchorPointInPoints());
                glow->addChild(caption);
                claim->setNormalImage(glow.get());
            }
        Ptr<Menu> menu = Menu::create({claim});
        menu->setPosition(Vec2(cx + 195 + kPanelShift, cy - 160));
        claim->setPosition(Vec2(0, 0));
        addChild(menu, 3);
    }
}

// Reads prices_, returns_ and levelLimit_, which the caller must have filled, and leaves the
// message unused. The mark is set at once, so that later answers don't build the columns again.
void Scene_Growup::buildTiers(const GrowUpInfoData&) {
    tiersBuilt_ = true;
    const Size win = Director::instance().winSize();
    const float cx = win.width / 2, cy = win.height / 2;
    const bool ja = pq::ui::language() == "ja";
    const float jaDx[3] = {8, -12, -35};
    for (int i = 0; i < 3; ++i) {
        // The columns stand 180 apart. With the centre at 480 they fall at x = 110, 290 and 470.
        const Vec2 at(cx - 450 + kTierShift + 180 * static_cast<float>(i), cy - 220);
        Ptr<MenuItemSprite> buy =
            pq::plistItem(ui("buy_grow_up.png"), ui("buy_grow_up_sel.png"),
                          ui("buy_grow_up_not.png"), [this](MenuItem* item) { onBuy(item); });
        if (buy) {
            // onBuy reads the tier back from this tag and sends it as the fund level, so it must
            // stay the loop's index.
            buy->setTag(i);
            Ptr<Menu> menu = Menu::create({buy});
            menu->setPosition(at);
            buy->setPosition(Vec2(0, 0));
            addChild(menu, 3);
            tiers_[i] = buy;
        }
        if (Ptr<Node> name = pq::plistSprite(ui(kTierNames[i]))) {
            name->setPosition(Vec2(at.x, at.y + 45));
            addChild(name, 2);
        }
        if (Ptr<Node> picture = pq::plistSprite(ui(kTierPictures[i]))) {
            picture->setPosition(Vec2(at.x, at.y + 190));
            addChild(picture, 1);
        }
        const float dx = ja ? jaDx[i] : kTierDx[i];
        // Two points under the design's 22, so that a line fits its card.
        const float size = 20;
        // The price stands 30 above the line with the return. With a button at y = 100 the first
        // tier's lines are at 325 and 295, and each further tier's pair is 80 higher. The first
        // line is centred on at.x + dx, the second 5 further right.
        inRow(this, Vec2(at.x + dx, at.y + kTierDy[i] + 30),
              {{text("E_GROWUP_PROMPT_BA"), kPromptText},
               {std::to_string(prices_[i]), kNumber},
               {text("E_GROWUP_PROMPT_BB"), kPromptText}},
              size, true);
        inRow(this, Vec2(at.x + dx + 5, at.y + kTierDy[i]),
              {{text("E_GROWUP_PROMPT_BC"), kPromptText},
               {std::to_string(returns_[i]), kNumber},
               {text("E_GROWUP_PROMPT_BD"), kPromptText}},
              size, true);
    }
    // The notes quote the level limit, so they wait for the first answer like the columns do.
    buildNotes();
}

// The notes differ by language in where the limit goes, since the word order differs. inRow
// colours whole labels, so the limit is a piece of its own wherever it is to stand out, and its
// place in the list is its place in the sentence.
void Scene_Growup::buildNotes() {
    const Size win = Director::instance().winSize();
    const float cx = win.width / 2, cy = win.height / 2;
    const std::string limit = Format(text("E_GROWUP_PROMPT_AB"), levelLimit_);
    const std::string language = pq::ui::language();
    const float left = cx - 450 + kTierShift / 2;
    if (language == "ja") {
        // The first note wraps beside its bullet; the limit then leads the second.
        inRow(this, Vec2(cx - 203 + kTierShift / 2, cy - 252), {{"•", kWhite}}, 24);
        Ptr<Label> first = Label::create(text("E_GROWUP_PROMPT_AA"), kFont, sized(24), Size(470, 0),
                                         TextAlign::Left);
        first->setColor(kWhite);
        first->setAnchorPoint(Vec2(0, 0.5f));
        first->setPosition(Vec2(cx - 205 + kTierShift / 2, cy - 262));
        addChild(first, 2);
        inRow(this, Vec2(left, cy - 300),
              {{"•", kWhite}, {limit, kNumber}, {text("E_GROWUP_PROMPT_AC"), kWhite}}, 24);
    } else if (language == "pt") {
        // Portuguese carries the level limit inside the first note.
        inRow(this, Vec2(left, cy - 255),
              {{"•", kWhite}, {Format(text("E_GROWUP_PROMPT_AA"), levelLimit_), kWhite}}, 24);
        inRow(this, Vec2(left, cy - 300), {{"•", kWhite}, {text("E_GROWUP_PROMPT_AC"), kWhite}},
              24);
    } else {
        inRow(this, Vec2(left, cy - 255), {{"•", kWhite}, {text("E_GROWUP_PROMPT_AA"), kWhite}},
              24);
        // English puts the limit after the second note; the remaining languages here put it
        // before.
        if (language == "en")
            inRow(this, Vec2(left, cy - 295),
                  {{"•", kWhite}, {text("E_GROWUP_PROMPT_AC"), kWhite}, {limit, kNumber}}, 24);
        else
            inRow(this, Vec2(left, cy - 295),
                  {{"•", kWhite}, {limit, kNumber}, {text("E_GROWUP_PROMPT_AC"), kWhite}}, 24);
    }
    Ptr<Label> headline = Label::create(text("E_GROWUP_PROMPT_CA"), kFont, sized(24));
    // Dark over the light sky of the backdrop.
    headline->setColor(kInk);
    headline->setPosition(Vec2(cx + (language == "ja" ? 30 : 105), cy + 232));
    addChild(headline, 2);
}

void Scene_Growup::onBuy(MenuItem* item) {
    WMusic::shareMusic().PlaySound(kSound, false);
    // The click sounds even when the press is ignored. Blocking covers the time in which the
    // notice about a fund not yet bought is still on the screen.
    if (!item || blocked()) return;
    const int tier = item->tag();
    // The tag indexes kEnsure and prices_ below, both with three entries, so anything outside 0 to
    // 2 must stop here.
    if (tier < 0 || tier > 2) return;
    pq::sendNotice(Format(text(kEnsure[tier]), prices_[tier]), WNotifyManager::kOkCancelBox,
                   {lifeline(),
                    [this, tier](int code) {
                        if (code != kOk) return;
                        auto buy = std::make_unique<GrowUpBuyData>();
                        buy->fundLevel = tier;
                        Send(std::move(buy), true, true);
                    },
                    nullptr});
}

void Scene_Growup::onClaim() {
    WMusic::shareMusic().PlaySound(kSound, false);
    // The choice rests on the state from the last answer, the role's level and the level limit.
    // Only Ask sends something to the server; the other cases show a notice or do nothing.
    switch (fund::claimAction(fundState_, roleLevel(), levelLimit_)) {
    case fund::ClaimAction::TooLate: return fading(text("E_GET_FUN_LENELOVER"));
    case fund::ClaimAction::NotBought:
        blocked() = true;
        // The closing callback captures nothing and is given no lifeline, because it touches the
        // shared flag and not the scene. It can therefore clear the flag even when the scene has
        // gone.
        pq::sendNotice(text("E_GET_FUN_STATUS0"), WNotifyManager::kFadingText,
                       {std::nullopt, nullptr, [] { blocked() = false; }});
        return;
    case fund::ClaimAction::NotYet: return fading(text("E_GET_FUN_STATUS1"));
    case fund::ClaimAction::Ask: return Send(std::make_unique<GrowUpGetFund>(), true, true);
    case fund::ClaimAction::AllClaimed: return fading(text("E_GET_FUN_OVER"));
    case fund::ClaimAction::Nothing: return;
    }
}

void Scene_Growup::onExplain() {
    WMusic::shareMusic().PlaySound(kSound, false);
    // The popup is added to the running scene and not to this layer. With no scene running,
    // nothing is created and no request is sent.
    if (Scene* running = Director::instance().runningScene())
        running->addChild(GrowupAdvisingLayer::layerWithString("", false, false, 0, true),
                          kTipZOrder, kExplainTag);
}

void Scene_Growup::onReturn() {
    WMusic::shareMusic().PlaySound(kSound, false);
    pq::navigation().island.open(pq::SceneTag::Island);
}

// ---- The explanation popup --------------------------------------------------------------------

Ptr<GrowupAdvisingLayer> GrowupAdvisingLayer::layerWithString(const std::string&, bool, bool, int,
                                                              bool) {
    // The parameters are ignored; the content comes from the server. The request leaves here, but
    // its handler is registered in onEnter, so the caller must add the layer to a running scene
    // right away, as onExplain does.
    Ptr<GrowupAdvisingLayer> layer = Ptr<GrowupAdvisingLayer>::adopt(new GrowupAdvisingLayer());
    layer->Send(std::make_unique<GrowupGetExplainData>(), true, true);
    return layer;
}

void GrowupAdvisingLayer::onEnter() {
    // Built before the answer can arrive, so that the rows of showTable are added over the panel
    // and its headings.
    build();
    on<GrowupGetExplainDataOk>([this](GrowupGetExplainDataOk& table) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        showTable(table);
    });
    setIsTouchEnabled(true, true);
    Layer_Frame::onEnter();
}

void GrowupAdvisingLayer::onExit() {
    // The table's pictures are seldom seen again: the whole texture cache goes with it.
    SpriteFrameCache::instance().removeUnusedSpriteFrames();
    TextureCache::instance().removeUnusedTextures();
    TextureCache::instance().removeAllTextures();
    Layer_Frame::onExit();
}

// An error closes the popup, since there is no table to show. The extra reference keeps the layer
// alive until the return, because removal may drop the last other one.
bool GrowupAdvisingLayer::OnReceiveCallback(AbstractData* message) {
    if (message && message->isError()) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        Ptr<GrowupAdvisingLayer> self(this);
        removeFromParent(true);
        return false;
    }
    return Layer_Frame::OnReceiveCallback(message);
}

void GrowupAdvisingLayer::build() {
    // Any child means that the popup is already built, so entering again adds nothing.
    if (!children().empty()) return;
    const Size win = Director::instance().winSize();
    const float cx = win.width / 2, cy = win.height / 2;
    // A missing picture is left out and the rest still appears.
    auto place = [this](const std::string& path, Vec2 at) {
        if (Ptr<Node> node = pq::plistSprite(path)) {
            node->setPosition(at);
            addChild(node, 1);
        }
    };
    place("gameResources/ui/mail/mail_background.png", Vec2(cx, cy));
    place(ui("growup_explanation.png"), Vec2(cx - 4, cy - 20));
    place(ui("primary.png"), Vec2(cx - 255, cy + 190));
    place(ui("intermediate.png"), Vec2(cx - 15, cy + 190));
    place(ui("advanced.png"), Vec2(cx + 225, cy + 190));
    place(ui("growup_chest.png"), Vec2(cx - 170, cy - 160));
    // The heading places repeat the six column places in showTable, a level and a diamond column
    // for each tier; move both together. With the centre at 480 the pairs are 175 and 290, 410 and
    // 530, 650 and 767.
    const float levelX[3] = {cx - 305, cx - 70, cx + 170},
                diamondX[3] = {cx - 190, cx + 50, cx + 287};
    for (int i = 0; i < 3; ++i) {
        Ptr<Label> level = Label::create(text("E_GROWUP_PLAYER_LV"), kFont, sized(22));
        level->setColor(kPromptText);
        level->setPosition(Vec2(levelX[i], cy + 155));
        addChild(level, 2);
        Ptr<Label> diamonds = Label::create(text("E_GROWUP_DIA"), kFont, sized(22));
        diamonds->setColor(kPromptText);
        diamonds->setPosition(Vec2(diamondX[i], cy + 155));
        if (pq::ui::language() == "ja") diamonds->setScaleX(0.8f);
        addChild(diamonds, 2);
    }
    if (Ptr<MenuItemSprite> close = pq::stemItem(pq::kCloseStem, true, [this](MenuItem*) {
            WMusic::shareMusic().PlaySound(kSound, false);
            // Removal can destroy the layer, and with it the button whose handler is running. This
            // reference puts that off until the handler ends.
            Ptr<GrowupAdvisingLayer> self(this);
            removeFromParent(true);
        })) {
        if (pq::ui::language() == "ja") close->setScale(1.5f);
        Ptr<Menu> menu = Menu::create({close});
        menu->setPosition(Vec2(cx + 350, cy + 273));
        close->setPosition(Vec2(0, 0));
        addChild(menu, 3);
    }
}

void GrowupAdvisingLayer::showTable(const GrowupGetExplainDataOk& table) {
    // An empty first column is taken as an empty table, and the headings stay without rows.
    if (table.primaryLevels.empty()) return;
    const Size win = Director::instance().winSize();
    const float cx = win.width / 2, cy = win.height / 2;
    // Levels and diamonds alternate in the same order as xs below; swapping entries in one array
    // alone would put numbers under the wrong heading.
    const std::vector<int32_t>* columns[6] = {
        &table.primaryLevels,        &table.primaryDiamonds, &table.intermediateLevels,
        &table.intermediateDiamonds, &table.advancedLevels,  &table.advancedDiamonds};
    const float xs[6] = {cx - 305, cx - 190, cx - 70, cx + 50, cx + 170, cx + 287};
    for (int c = 0; c < 6; ++c)
        for (size_t row = 0; row < columns[c]->size(); ++row) {
            Ptr<Label> value = Label::create(std::to_string((*columns[c])[row]), kFont, sized(22));
            value->setColor(kWhite);
            // Rows go down in steps of 35, the same distance as from the headings to the first
            // row: with the centre at 320 the headings are at 475 and the rows at 440, 405, 370. A
            // column runs to its own length, so unequal columns just end at different heights.
            value->setPosition(Vec2(xs[c], cy + 120 - 35 * static_cast<float>(row)));
            addChild(value, 2);
        }
}
