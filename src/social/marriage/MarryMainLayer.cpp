/*
 * Turns marriage messages into windows and runs the marriage screen itself. OnReceiveMarryCallback
 * picks a helper by message type, and openScreen copies a status reply into a new screen, whose
 * InitData draws the labels and buttons for one of three styles. The touch handlers send no
 * request themselves: they open boxes and layers filled from the copied values. A proposal click
 * also stores proposal_, which the later steps for buying a missing item read back. Windows go on
 * the running scene under tags, and CheckWeddingItem finds the screen again by its tag.
 */
#include "social/marriage/MarryMainLayer.h"

#include "base/Format.h"
#include "base/Log.h"
#include "core/Account.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "net/NetSocketConnection.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/wedding/WeddingMessages.h"
#include "protocol/wedding/WeddingRules.h"
#include "social/marriage/GiveDiamondLayer.h"
#include "social/marriage/LoveLetterInfoListLayer.h"
#include "social/marriage/LoveLetterLayers.h"
#include "social/marriage/MarriageKit.h"
#include "social/marriage/MarryAdvisingLayer.h"
#include "ui/OwnedNotice.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"

using namespace eng;
namespace marriage = pq::marriage;
namespace wedding = pq::wedding;

namespace {
constexpr const char* kArea = "marriage";
/// The page the island counts the player back on.
constexpr int kIslandPage = 1;

// The pointer is borrowed from the global account and is null while no role record is held, so
// showGift and onGiveDiamondClick test it before reading.
const AccountRoleActorLoginOk* role() {
    return WKVT_GLOBAL.account.actorInfo.get();
}

// A creator gives null when the box cannot be built. The test here lets callers pass its result
// straight in, and nothing is shown in that case.
void showBox(Ptr<MarryAdvisingLayer> box, int tag) {
    if (box) marriage::addToRunning(box.get(), tag);
}

/// The proposal items by style, and their shop pictures.
struct Proposal {
    int item;
    // Path without state or extension; stem completes it, so "_sel" turns the dream entry into
    // "gameResources/ui/marry/dream_sel.png".
    const char* button;
    const char* shopPicture;
};
// Rows follow ProposalStyle, whose values start at 1, so a style finds its row at style - 1: Warm
// is 2 and reads row 1, the warm item with marry1.png. Reordering only the rows or only the enum
// would show the wrong button and offer the wrong item.
constexpr Proposal kProposals[] = {
    {wedding::kDreamItem, "gameResources/ui/marry/dream", "shopitems/marry4.png"},
    {wedding::kWarmItem, "gameResources/ui/marry/warm", "shopitems/marry1.png"},
    {wedding::kRomanticItem, "gameResources/ui/marry/romantic", "shopitems/marry3.png"},
    {wedding::kSimpleItem, "gameResources/ui/marry/simple", "shopitems/marry6.png"},
};

/// The wedding buttons in their places, with the box each opens.
struct WeddingButton {
    int serverKind;
    const char* picture;
    Vec2 at;
    const char* key;
    int boxStyle;
};
// onWeddingClick finds a row by serverKind, so a kind may appear only once or two boxes would
// open. The x positions belong together with kPrices in addLabels, which puts each price under its
// button: the luxury button is at -95 and its price at -92.
constexpr WeddingButton kWeddingButtons[] = {
    {wedding::kLuxurious,
     "gameResources/ui/marry/luxurious_wedding.png",
     {-270, 30},
     "E_MARRY_WEDDING_LUXURIOUS_ARRLY",
     MarryAdvisingLayer::ConfirmLuxurious},
    {wedding::kLuxury,
     "gameResources/ui/marry/luxury_wedding.png",
     {-95, 30},
     "E_MARRY_WEDDING_LUXURY_ARRLY",
     MarryAdvisingLayer::ConfirmLuxury},
    {wedding::kRomantic,
     "gameResources/ui/marry/romantic_wedding.png",
     {95, 30},
     "E_MARRY_WEDDING_ROMANTIC_ARRLY",
     MarryAdvisingLayer::ConfirmRomantic},
    {wedding::kOrdinary,
     "gameResources/ui/marry/ordinary_wedding.png",
     {270, 30},
     "E_MARRY_WEDDING_ORDINARY_ARRLY",
     MarryAdvisingLayer::ConfirmOrdinary},
};

std::string stem(const char* path, const char* state) {
    return std::string(path) + state + ".png";
}

/// The pressed picture of a button's picture ("x.png" -> "x_sel.png").
std::string pressed(std::string_view picture) {
    // The insertion point is four characters from the end, the length of ".png". A path shorter
    // than that would wrap the unsigned subtraction and make insert throw std::out_of_range.
    std::string path(picture);
    path.insert(path.size() - 4, "_sel");
    return path;
}

// The router's cases ---------------------------------------------------------------------------

void openScreen(const WeddingGetMaritalStatusOK& status) {
    Scene* scene = Director::instance().runningScene();
    // The status answers the island's chapel; anywhere else it opens nothing.
    if (!scene || scene->tag() != pq::SceneTag::Island) return;
    Ptr<MarryMainLayer> screen = MarryMainLayer::node();
    // The setters only store values and redraw nothing, so everything has to be in place before
    // InitData builds the labels and buttons from it.
    screen->setWeddingItemsNum(status);
    screen->setMarryUnder15(status.marryUnder15);
    screen->setDetail(status.detail);
    screen->setWeddingStyle(status.weddingStyle);
    // Any mark other than engaged or married is shown as single. The couple and price fields then
    // keep their defaults, which the single layout does not read.
    if (status.marryMark == wedding::kEngaged || status.marryMark == wedding::kMarried) {
        const bool married = status.marryMark == wedding::kMarried;
        screen->setLayerStyle(married ? MarryMainLayer::Married : MarryMainLayer::Engaged);
        screen->setCoupleId(status.coupleId);
        screen->setCoupleName(status.coupleName);
        screen->setMarryMark(status.marryMark);
        screen->setMarryDiamond(status.marryDiamonds);
        screen->setRemoveDiamond(status.removeDiamonds);
        // Only the married layout has the button that passes this allowance on; for an engaged
        // player it stays 0.
        if (married) screen->setCanGiveDiamond(status.canGiveDiamond);
    } else {
        screen->setLayerStyle(MarryMainLayer::Single);
    }
    marriage::addToRunning(screen.get(), marriage::kScreenTag);
}

void openList(const WeddingGetMarryMailList& list) {
    Ptr<LoveLetterInfoListLayer> screen = LoveLetterInfoListLayer::node();
    screen->LoadData(list);
    // The letter list takes the same tag as the marriage screen, so code that looks up kScreenTag
    // must check the type of what it finds.
    marriage::addToRunning(screen.get(), marriage::kScreenTag);
}

void openLetter(const WeddingSendLoveLetterToCouple& letter) {
    // Popups close before the letter is examined, so a letter of an unknown kind still closes them
    // although it opens nothing.
    marriage::closePopups();
    if (letter.letterId == wedding::kLoveLetter) {
        Ptr<ReceiverLoveLetterLayer> open = ReceiverLoveLetterLayer::node();
        open->setData(letter);
        marriage::addToRunning(open.get(), marriage::kLetterTag);
        return;
    }
    if (letter.letterId != wedding::kInvitation) return;
    struct Invitation {
        const char* key;
        int style;
    };
    Invitation invitation{};
    // For an invitation itemKind holds the kind of wedding. Text key and box style are chosen
    // together because the box has its own numbering: the four invitation styles are 15 to 18, the
    // range that isAnswer tests. A kind outside the four leaves without a box.
    switch (letter.itemKind) {
    case wedding::kLuxurious:
        invitation = {"E_MARRY_WEDDING_LUXURIOUS_INVITED", MarryAdvisingLayer::InviteLuxurious};
        break;
    case wedding::kLuxury:
        invitation = {"E_MARRY_WEDDING_LUXURY_INVITED", MarryAdvisingLayer::InviteLuxury};
        break;
    case wedding::kRomantic:
        invitation = {"E_MARRY_WEDDING_ROMANTIC_INVITED", MarryAdvisingLayer::InviteRomantic};
        break;
    case wedding::kOrdinary:
        invitation = {"E_MARRY_WEDDING_ORDINARY_INVITED", MarryAdvisingLayer::InviteOrdinary};
        break;
    default: return;
    }
    Ptr<MarryAdvisingLayer> box =
        MarryAdvisingLayer::layerWithString(marriage::text(invitation.key), false, false,
                                            invitation.style, MarryAdvisingLayer::kCentred);
    if (!box) return;
    // The creator used above takes only text, style and layout, so the sender and the kinds from
    // the letter are added separately, before the box is shown.
    box->setData(letter);
    showBox(box, marriage::kLetterTag);
}

/// The result of an answer, the own (84/14, `told` false) or the partner's (84/9).
void showAnswer(bool success, const std::string& name, int32_t weddingFlag, bool told) {
    marriage::closePopups();
    // The own failed answer is a refusal: nothing more to show.
    if (!told && !success) return;
    // Two flags choose among four texts: a nonzero weddingFlag takes the wedding pair, zero the
    // proposal pair, and success decides within the pair. A partner who refuses a wedding arrives
    // as flag 1, success false and told true, which gives E_MARRY_WEDDING_FAILURE.
    const char* key = weddingFlag != 0
                          ? (success ? "E_MARRY_WEDDING_SUCCESS" : "E_MARRY_WEDDING_FAILURE")
                          : (success ? "E_MARRY_PROPOSE_SUCCESS" : "E_MARRY_PROPOSE_FAILURE");
    // An accepted proposal only leads to an engagement, so the global spouse name changes for an
    // accepted wedding alone.
    if (weddingFlag != 0 && success) WKVT_GLOBAL.spouseName = name;
    // After the style come couple id, marriage mark and willingness: the id is passed as 0, and
    // the wedding flag serves as the mark.
    showBox(MarryAdvisingLayer::layerWithString(Format(marriage::text(key), name), false, false,
                                                MarryAdvisingLayer::AnswerResult, 0, weddingFlag,
                                                success, MarryAdvisingLayer::kCentred),
            marriage::kNoticeTag);
}

// isDivorce selects the text only. The box style is EngagementEnded for a divorce as well.
void showEnded(const WeddingRemoveEngagementToCouple& ended) {
    marriage::closePopups();
    const char* key = ended.isDivorce != 0 ? "E_MARRY_DIVORCEOK" : "E_MARRY_ENGAGEMENTOK";
    showBox(MarryAdvisingLayer::layerWithString(Format(marriage::text(key), ended.name), false,
                                                false, MarryAdvisingLayer::EngagementEnded,
                                                MarryAdvisingLayer::kCentred),
            marriage::kNoticeTag);
}

void showGift(const WeddingGiveDiamondOK& gift) {
    // The role record is refreshed with the new diamonds.
    if (NetSocketConnection* connection = pq::ui::connection())
        connection->send(std::make_unique<PlayerGetPlayerInfo>());
    const AccountRoleActorLoginOk* own = role();
    // If the receiver id is this player's, the open notice and the screen are taken down and no
    // result box appears. In the other cases, a missing role record included, the box gives the
    // name and the amount.
    if (own && gift.receiverId == own->playerId) {
        marriage::removeFromRunning({marriage::kNoticeTag, marriage::kScreenTag});
        return;
    }
    showBox(MarryAdvisingLayer::layerWithString(
                Format(marriage::text("E_MARRY_SENDDIAMONDOK"), gift.name, gift.diamondCount),
                false, false, MarryAdvisingLayer::DiamondsReceived, MarryAdvisingLayer::kCentred),
            marriage::kNoticeTag);
}
} // namespace

bool MarryMainLayer::OnReceiveMarryCallback(AbstractData* message) {
    WNotifyManager* notices = WNotifyManager::shareNotifyManager();
    // This comes before the checks, so the loading notice also ends for a null message, an error
    // or a message of another group. The first two then return false, the last returns true
    // without further effect.
    notices->EndShowLoading();
    if (!message || message->isError()) return false;
    if (message->main != WeddingGetMaritalStatus::kMain) return true;
    // The concrete type decides, and the first match ends the chain. The partner's answer and the
    // player's own come as different types but share showAnswer; the last argument tells them
    // apart, so that only the own refusal stays silent. A message of this group that matches no
    // type still returns true.
    if (auto* status = dynamic_cast<WeddingGetMaritalStatusOK*>(message))
        openScreen(*status);
    else if (auto* list = dynamic_cast<WeddingGetMarryMailList*>(message))
        openList(*list);
    else if (auto* letter = dynamic_cast<WeddingSendLoveLetterToCouple*>(message))
        openLetter(*letter);
    else if (auto* told = dynamic_cast<WeddingChangeMarryStatusToCouple*>(message))
        showAnswer(told->success, told->name, told->isWedding, true);
    else if (auto* own = dynamic_cast<WeddingChangeMarryStatusOK*>(message))
        showAnswer(own->success, own->name, own->isWedding, false);
    else if (auto* ended = dynamic_cast<WeddingRemoveEngagementToCouple*>(message))
        showEnded(*ended);
    else if (auto* gift = dynamic_cast<WeddingGiveDiamondOK*>(message))
        showGift(*gift);
    return true;
}

// The screen -----------------------------------------------------------------------------------

Ptr<MarryMainLayer> MarryMainLayer::node() {
    // The constructor is protected, so screens are made here and held by a Ptr from the start.
    // Nothing is drawn yet; that is left to InitData.
    return Ptr<MarryMainLayer>::adopt(new MarryMainLayer());
}

void MarryMainLayer::setWeddingStyle(int serverStyle) {
    // The screen's own enum has Romantic as 2 and Luxury as 3, so the server's number has to be
    // converted before addLabels can switch on it.
    weddingStyle_ = wedding::clientWeddingStyle(serverStyle);
}

void MarryMainLayer::setWeddingItemsNum(const WeddingGetMaritalStatusOK& reply) {
    // itemCount finds a count by the item's distance from kDreamItem, so these fields must stay in
    // rising item order. With items 228 to 231, item 230 has index 2 and reads weddingItems3.
    items_ = {reply.weddingItems1, reply.weddingItems2, reply.weddingItems3, reply.weddingItems4};
}

int MarryMainLayer::itemCount(int proposalStyle) const {
    const int item = wedding::proposalItem(proposalStyle);
    // Item 0 means that the style has no item. Without this test the subtraction would go negative
    // and the cast would turn it into a huge index.
    return item == 0 ? 0 : items_[static_cast<size_t>(item - wedding::kDreamItem)];
}

void MarryMainLayer::InitData() {
    const Size size = marriage::setUpPopup(*this, marriage::kMainBackground);
    (void)size;
    marriage::addClose(*this, Vec2(350, 207), [this] { onCloseClick(); });
    marriage::addPicture(*this,
                         style_ == Single ? "gameResources/ui/marry/propose_title.png"
                                          : "gameResources/ui/marry/marry_title.png",
                         Vec2(0, 200));
    addLabels();
    addButtons();
}

void MarryMainLayer::addLabels() {
    const std::string& language = pq::ui::language();
    const bool pt = language == "pt", ja = language == "ja";
    const float wrap = contentSizeInPixels().width - 20;
    marriage::LabelStyle left;
    left.wrap = wrap;
    marriage::LabelStyle centred = left;
    centred.align = TextAlign::Center;
    // Narrows a label to 70 percent of its width and leaves its height alone. Each call names the
    // languages that need it, and a null label is ignored.
    auto squeeze = [](Label* label, bool when) {
        if (label && when) label->setScaleX(0.7f);
    };
    if (style_ == Single) {
        marriage::addLabel(*this, marriage::text("E_MARRY_PROPOAL_WAY"), Vec2(35, 133), left);
        squeeze(marriage::addLabel(*this, marriage::text("E_MARRY_DIAMONDRING_X1"), Vec2(-270, -87),
                                   centred)
                    .get(),
                ja || pt);
        squeeze(
            marriage::addLabel(*this, marriage::text("E_MARRY_POPCAN_X1"), Vec2(-87, -87), centred)
                .get(),
            pt);
        squeeze(
            marriage::addLabel(*this, marriage::text("E_MARRY_ROSE_X1"), Vec2(102, -87), centred)
                .get(),
            pt);
        squeeze(marriage::addLabel(*this, marriage::text("E_MARRY_BANKCARD_X1"), Vec2(277, -87),
                                   centred)
                    .get(),
                ja || pt);
        return;
    }
    if (style_ == Engaged) {
        marriage::LabelStyle way = left;
        way.colour = Color3B{110, 0, 110};
        marriage::addLabel(*this, marriage::text("E_MARRY_WEDDING_WAY"), Vec2(35, 143), way);
        // Luxurious, luxury, romantic and ordinary, left to right.
        constexpr Vec2 kPrices[] = {{-270, -77}, {-92, -77}, {97, -77}, {272, -77}};
        // Prices run through the server's kinds and kind - 1 indexes kPrices, so the kinds must be
        // 1 to 4 without gaps. Kind 3, for example, uses entry 2 and lands at x 97, under the
        // romantic button.
        for (int kind = wedding::kLuxurious; kind <= wedding::kOrdinary; ++kind)
            squeeze(marriage::addLabel(*this,
                                       Format(marriage::text("E_MARRY_DIAMONDCOUNT"),
                                              wedding::weddingPrice(weddingPrices_, kind)),
                                       kPrices[kind - 1], centred)
                        .get(),
                    pt);
        marriage::LabelStyle name = left;
        name.pixels = 24;
        marriage::addLabel(*this, coupleName_, ja || pt ? Vec2(195, -157) : Vec2(180, -157), name);
        return;
    }
    marriage::addLabel(*this, coupleName_, pt ? Vec2(245, 128) : Vec2(205, 114), left);
    // Stays null for None or an unknown wedding style, and then no bonus text is drawn.
    const char* bonus = nullptr;
    switch (weddingStyle_) {
    case Luxurious: bonus = "E_MARRY_MARRYBONUS_LUXURIOUS"; break;
    case Romantic: bonus = "E_MARRY_MARRYBONUS_ROMANTIC"; break;
    case Luxury: bonus = "E_MARRY_MARRYBONUS_LUXURY"; break;
    case Ordinary: bonus = "E_MARRY_MARRYBONUS_ORDINARY"; break;
    default: break;
    }
    if (bonus) {
        marriage::LabelStyle text = left;
        text.wrap = contentSizeInPixels().width - 80;
        text.pixels = 26;
        marriage::addLabel(*this, marriage::text(bonus), Vec2(0, -10), text);
    }
}

void MarryMainLayer::addButtons() {
    const bool pt = pq::ui::language() == "pt";
    marriage::addButton(*this, "gameResources/ui/strengthen/explain.png",
                        "gameResources/ui/strengthen/explain_sel.png",
                        "gameResources/ui/strengthen/explain_not.png", Vec2(275, -160),
                        [this](MenuItem*) { onExplainClick(); });
    if (style_ == Single) {
        // Dream, romantic, warm and simple, left to right.
        constexpr struct {
            int style;
            Vec2 at;
        } kButtons[] = {{Dream, {-270, 20}},
                        {RomanticProposal, {-85, 20}},
                        {Warm, {105, 20}},
                        {Simple, {275, 20}}};
        for (const auto& button : kButtons) {
            // The table is ordered by style, the buttons by place, so the row must come from the
            // style and not from the loop position: the second button is RomanticProposal, 3, and
            // reads row 2.
            const char* picture = kProposals[button.style - 1].button;
            // The lambda keeps its own copy of the number, because the loop variable no longer
            // exists when the button is touched.
            const int style = button.style;
            marriage::addButton(*this, stem(picture, ""), stem(picture, "_sel"), {}, button.at,
                                [this, style](MenuItem*) { onProposalClick(style); });
        }
        return;
    }
    if (style_ == Engaged) {
        if (Ptr<Node> sign = marriage::addPicture(*this, "gameResources/ui/marry/lover_name.png",
                                                  pt ? Vec2(-210, -160) : Vec2(-190, -160));
            sign && pt)
            sign->setScale(1.2f);
        marriage::addButton(*this, "gameResources/ui/marry/relieve.png",
                            pressed("gameResources/ui/marry/relieve.png"), {}, Vec2(90, -160),
                            [this](MenuItem*) { onRelieveClick(); });
        for (const WeddingButton& button : kWeddingButtons) {
            const int kind = button.serverKind;
            marriage::addButton(*this, button.picture, pressed(button.picture), {}, button.at,
                                [this, kind](MenuItem*) { onWeddingClick(kind); });
        }
        return;
    }
    if (Ptr<Node> sign = marriage::addPicture(*this, "gameResources/ui/marry/wife_name.png",
                                              pt ? Vec2(-200, 120) : Vec2(-10, 110));
        sign && pt)
        sign->setScale(1.3f);
    marriage::addButton(*this, "gameResources/ui/marry/send_diamond.png",
                        "gameResources/ui/marry/send_diamond_sel.png", {}, Vec2(-67, -160),
                        [this](MenuItem*) { onGiveDiamondClick(); });
    marriage::addButton(*this, "gameResources/ui/marry/divorce.png",
                        "gameResources/ui/marry/divorce_sel.png", {}, Vec2(123, -160),
                        [this](MenuItem*) { onDivorceClick(); });
}

void MarryMainLayer::InitProtocol() {
    // A generic lambda serves both reply types, since neither reply's content is read. It only
    // clears the windows; the box telling that an engagement or marriage has ended comes from
    // showEnded, when the message to the couple arrives.
    auto closeAll = [](auto&) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        marriage::closePopups();
    };
    on<WeddingSendLoveLetterOK>(closeAll);
    on<WeddingRemoveEngagementOK>(closeAll);
}

bool MarryMainLayer::OnReceiveCallback(AbstractData* message) {
    // Errors stop here and never reach the base class. The message must not be null, whereas the
    // static router accepts null.
    if (message->isError()) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        return false;
    }
    return Layer_Frame::OnReceiveCallback(message);
}

void MarryMainLayer::onExit() {
    marriage::dropTextures();
    Layer_Frame::onExit();
}

// What a touch does ----------------------------------------------------------------------------

void MarryMainLayer::onCloseClick() {
    WuiHelper::setPageId(kIslandPage);
    marriage::playButtonSound();
    // Detaching may release the last reference to this layer, so it comes last and no member may
    // be used after it.
    removeFromParent(true);
}

void MarryMainLayer::onExplainClick() {
    marriage::playButtonSound();
    showBox(MarryAdvisingLayer::layerWithString(detail_, false, false, MarryAdvisingLayer::Explain,
                                                MarryAdvisingLayer::kScrolling),
            marriage::kExplainTag);
}

void MarryMainLayer::onProposalClick(int proposalStyle) {
    marriage::playButtonSound();
    // The question about a missing item and the buy dialog come later and receive only the screen,
    // so they need the chosen style stored here.
    proposal_ = proposalStyle;
    Ptr<WriteLoveLetterLayer> writer = WriteLoveLetterLayer::node();
    writer->setLayerStyle(proposalStyle);
    marriage::addToRunning(writer.get(), marriage::kWriterTag);
}

void MarryMainLayer::onWeddingClick(int serverKind) {
    marriage::playButtonSound();
    // The matching row supplies text and box style, while serverKind goes to the price lookup and
    // into the box as its item value. A kind without a row opens nothing.
    for (const WeddingButton& button : kWeddingButtons)
        if (button.serverKind == serverKind)
            showBox(MarryAdvisingLayer::layerWithString(
                        Format(marriage::text(button.key),
                               wedding::weddingPrice(weddingPrices_, serverKind)),
                        false, false, button.boxStyle, coupleId_, coupleName_, serverKind,
                        MarryAdvisingLayer::kCentred),
                    marriage::kNoticeTag);
}

void MarryMainLayer::onRelieveClick() {
    marriage::playButtonSound();
    // marryMark_ has to be passed as an int: an overload of the same length takes a bool there and
    // would set the willingness instead of the mark. The false asks for the price of ending an
    // engagement; onDivorceClick passes true.
    showBox(MarryAdvisingLayer::layerWithString(
                Format(marriage::text("E_MARRY_ISENGAGEMENT_ARRLY"),
                       wedding::removalPrice(removalPrices_, false)),
                false, false, MarryAdvisingLayer::ConfirmCancelEngagement, marryMark_,
                MarryAdvisingLayer::kCentred),
            marriage::kNoticeTag);
}

void MarryMainLayer::onDivorceClick() {
    marriage::playButtonSound();
    showBox(MarryAdvisingLayer::layerWithString(Format(marriage::text("E_MARRY_DIVORCE_ARRLY"),
                                                       wedding::removalPrice(removalPrices_, true)),
                                                false, false, MarryAdvisingLayer::ConfirmDivorce,
                                                marryMark_, MarryAdvisingLayer::kCentred),
            marriage::kNoticeTag);
}

void MarryMainLayer::onGiveDiamondClick() {
    marriage::playButtonSound();
    const int minimum = wedding::giftMinimumLevel(giftLevel_);
    const AccountRoleActorLoginOk* own = role();
    // A missing role record is treated like too low a level, so own is valid below this block.
    // With a minimum of 15, level 14 gets the explanation and level 15 goes on.
    if (!own || own->level < minimum) {
        showBox(MarryAdvisingLayer::layerWithString(
                    Format(marriage::text("E_MARRY_UNDER15"), minimum), false, false,
                    MarryAdvisingLayer::Explain, MarryAdvisingLayer::kCentred),
                marriage::kExplainTag);
        return;
    }
    Ptr<GiveDiamondLayer> gift = GiveDiamondLayer::node();
    gift->setCoupleId(coupleId_);
    gift->setCoupleName(coupleName_);
    gift->setDiamondCount(own->ticket);
    gift->setCanGiveDiamond(allowance_);
    marriage::addToRunning(gift.get(), marriage::kWriterTag);
}

// Proposal items -------------------------------------------------------------------------------

bool MarryMainLayer::CheckWeddingItem(int proposalStyle) {
    // This is a static call without a screen at hand, so the open one is looked up on the scene.
    // The cast yields null for a letter list under the same tag.
    Node* scene = marriage::running();
    auto* screen =
        scene ? dynamic_cast<MarryMainLayer*>(scene->childByTag(marriage::kScreenTag)) : nullptr;
    if (!screen) {
        pq::logInfo(kArea, "no marriage screen to count the proposal items");
        return false;
    }
    // False tells the caller to hold back, since the player's reply to the question arrives only
    // later. The buying steps go by proposal_ and not by this parameter, so the style asked about
    // should be the one last clicked.
    if (screen->itemCount(proposalStyle) > 0) return true;
    pq::NoticeReply reply;
    // The answer comes after this function has returned, and the callback holds only a bare
    // pointer, so the screen's lifeline goes along with the notice.
    reply.owner = screen->lifeline();
    reply.onAnswer = [screen](int button) { CreateWeddingItemWin(screen, button); };
    pq::sendNotice(marriage::text("E_WEDDING_ITEM"), WNotifyManager::kMessageBox, std::move(reply));
    return false;
}

void MarryMainLayer::CreateWeddingItemWin(MarryMainLayer* screen, int button) {
    constexpr int kConfirm = 2, kShopKind = 6;
    if (!screen || button != kConfirm) return;
    const int style = screen->proposal_;
    pq::BuyDialogRequest request;
    request.buyMode = 0;
    request.shopKind = kShopKind;
    request.itemId = 0;
    // proposal_ is 0 until a proposal is clicked, which would index row -1. Outside 1 to 4 the
    // request therefore keeps item 0 and gets no picture from the table.
    if (style >= Dream && style <= Simple) {
        request.iconPath = kProposals[style - 1].shopPicture;
        request.itemId = kProposals[style - 1].item;
    }
    // The screen can be gone by the time the purchase succeeds. The callback holds a lifeline and
    // tests it before it uses the bare pointer.
    request.bought = [weak = screen->lifeline(), screen] {
        if (pq::alive(weak)) buyItemSuccessCallBack(screen);
    };
    Ptr<Node> dialog = pq::navigation().buyDialog(request);
    Node* scene = marriage::running();
    if (!dialog || !scene) return;
    const Size win = Director::instance().winSize();
    dialog->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The position now refers to the anchor, here the middle of the dialog, so half the window
    // size centres it: a window of 800 by 480 gives 400, 240.
    dialog->setPositionAtAnchor(true);
    dialog->setPosition(Vec2(win.width / 2, win.height / 2));
    scene->addChild(dialog, marriage::kZOrder);
}

void MarryMainLayer::buyItemSuccessCallBack(MarryMainLayer* screen) {
    if (!screen) return;
    const int item = wedding::proposalItem(screen->proposal_);
    // Raising the stored count lets the next CheckWeddingItem succeed without a new status reply:
    // 0 becomes 1. Item 0 is skipped, which keeps the index inside the array.
    if (item != 0) ++screen->items_[static_cast<size_t>(item - wedding::kDreamItem)];
}
