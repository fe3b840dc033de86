/*
 * Builds the pet calling screen once and fills it from two requests sent on every enter, the
 * catalogue of pets and the price table. The catalogue reply is kept as a copy, and the cards,
 * their tags and the call checks all read from it by row. Tapping a card stores its tag; the call
 * button turns that tag back into a row, lets the shared pet rules decide, and then sends the
 * summon, shows a notice or opens a diamond box. A confirmed summon empties the row and asks for
 * the catalogue again, so the cards are rebuilt from the server's answer and not patched here.
 */
#include "pets/Scene_CallPet.h"

#include "base/Format.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WMusic.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Ease.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "pets/CallPetItem.h"
#include "pets/PetDrawing.h"
#include "pets/Scene_SelectPet.h"
#include "protocol/pet/PetRules.h"
#include "protocol/system/DiamondOffer.h"
#include "protocol/system/SystemMessages.h"
#include "ui/Pictures.h"
#include "ui/ScenePattern.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollLayer.h"
#include "ui/zrQoxDirector.h"
#include "widgets/RechargeTipLayer.h"

#include <algorithm>

using namespace eng;
namespace pets = pq::pets;
namespace rules = pq::pet_rules;

namespace {

constexpr const char* kUi = "gameResources/ui/pet/";
constexpr const char* kTickets = "gameResources/ui/payment/information_tickets.png";
const Color3B kCountColour{77, 42, 10};
constexpr int kOkCode = 2;
constexpr int kBoxZ = 10;

std::string ui(const char* name) {
    return kUi + std::string(name);
}

// Boxes go on the running scene and not on this layer. With no box or no running scene nothing is
// shown and the caller is not told.
void addToRunning(Node* box, int z) {
    if (!box) return;
    if (Scene* running = Director::instance().runningScene()) running->addChild(box, z);
}

} // namespace

Ptr<Scene> Scene_CallPet::scene(int tag) {
    return pq::screenScene<Scene_CallPet>(tag);
}

Ptr<Scene_CallPet> Scene_CallPet::node() {
    return Ptr<Scene_CallPet>::adopt(new Scene_CallPet());
}

void Scene_CallPet::onEnter() {
    WMusic::shareMusic().PlayBackGroundMusic(pets::kMusic);
    // The page is built on the first enter only. Both requests below go out on every enter, so
    // coming back to the screen refreshes the catalogue and the rate.
    if (!built_) buildPage();
    built_ = true;
    Layer_Frame::onEnter();
    Send(std::make_unique<PetGetAllPetList>(), true, true);
    Send(std::make_unique<SystemGetItemPriceAndVip>(), true, true);
}

void Scene_CallPet::onExit() {
    Layer_Frame::onExit();
}

void Scene_CallPet::InitProtocol() {
    onInvitations();
    on<SystemGetItemPriceAndVipOk>([this](SystemGetItemPriceAndVipOk& reply) {
        pets::endLoading();
        // Until this reply arrives the rate is 0, and both the call decision and the texts of the
        // diamond boxes use it as it stands.
        rate_ = pq::diamond_offer::rateIn(reply.priceJson);
    });
    on<PetGetAllPetListOk>([this](PetGetAllPetListOk& reply) {
        pets::endLoading();
        // The reply is copied because the cards, the count and later call taps read the catalogue
        // long after this handler has returned. Each new reply replaces the old copy and rebuilds
        // the row.
        catalogue_ = std::make_unique<PetGetAllPetListOk>(reply);
        showCatalogue();
    });
    on<PetSummonOk>([this](PetSummonOk& reply) {
        pets::endLoading();
        const std::string done = pets::text("E_PET_GET_OK");
        // Japanese puts the pet's name before the message, every other language after it.
        pets::fade(pets::language() == "ja" ? reply.petName + done : done + reply.petName);
        if (count_) count_->removeFromParent();
        count_ = nullptr;
        // The cards go first, and the list of plain pointers to them is cleared in the same step,
        // so that no later loop over the list meets a card that is gone. The row stays empty until
        // the new catalogue arrives.
        if (scroll_) scroll_->removeAllChildren();
        cards_.clear();
        Send(std::make_unique<PetGetAllPetList>(), true, true);
    });
}

// An error reply only ends the loading display and is reported as not handled; it does not reach
// the base class. Without this step the loading display would stay, since the handlers that end it
// run for the successful replies.
bool Scene_CallPet::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) {
        pets::endLoading();
        return false;
    }
    return Layer_Frame::OnReceiveCallback(message);
}

void Scene_CallPet::buildPage() {
    const Size window = Director::instance().winSize();
    const float w = window.width, h = window.height;
    WuiHelper::addBackGround(this, "gameResources/ui/bossmap/select_hurdle_bg");
    pets::place(this, ui("pet_tame_title.png"), Vec2(0.5f, 0.5f), Vec2(w / 2, h - 50), 3);
    if (Node* board =
            pets::place(this, ui("pet_bg1.png"), Vec2(0.5f, 0.5f), Vec2(w / 2, h / 2 - 10), 1))
        board->setScaleY(0.88f);
    pets::place(this, ui("pet_center.png"), Vec2(0.5f, 0.5f),
                Vec2(w / 2 + (pets::language() == "pt" ? 260 : 280), h / 2 + 195), 2);
    scroll_ = WuiScrollLayerHorizontal::node();
    const Size size(w - 230, h - 50);
    scroll_->setContentSize(size);
    scroll_->setClipContentSize(size);
    scroll_->setPosition(Vec2(28, 0));
    scroll_->setClipPosition(Vec2(0, 0));
    // The offset is cut to a whole number after scaling: 142 at a content scale of 1.5 is 94.67
    // and becomes 94.
    scroll_->setStartOffsetX(static_cast<int>(142 / pq::ui::contentScale()));
    addChild(scroll_, 2);
    // The callbacks below hold this weak lifeline and test it before they touch the screen,
    // because a tap can be delivered after the screen has gone.
    pq::WeakLifeline weak = lifeline();
    auto close = WuiHelper::addSingleButton(
        this, WuiHelper::kCloseNormal, WuiHelper::kCloseSelected, {},
        [this, weak](MenuItem*) {
            if (pq::alive(weak)) onCloseClick();
        },
        Vec2(w - 60, h - 44), 5);
    if (close && pets::language() == "ja") pq::enlargeButton(close.get(), 0.5f, 0.5f);
    const kvt_global& g = WKVT_GLOBAL;
    call_ = pq::plistItem(g.getLocalResFile(ui("call.png")), g.getLocalResFile(ui("call_sel.png")),
                          g.getLocalResFile(ui("call.png")), [this, weak](MenuItem*) {
                              if (pq::alive(weak)) onCallPetClick();
                          });
    if (call_) {
        // The button starts disabled, since no card is chosen yet. The two card callbacks turn it
        // on.
        call_->setEnabled(false);
        auto menu = Menu::create({call_});
        menu->setPosition(Vec2(w / 2 + 300, h / 2 - 280));
        addChild(menu, 4);
    }
}

// The catalogue arrives as parallel columns, one value per pet in each. Only rows present in all
// the columns listed here count: with 12 names but 11 prices the result is 11, so an index below
// it is valid in each of them. Without a catalogue the result is 0.
size_t Scene_CallPet::rows() const {
    if (!catalogue_) return 0;
    const auto& c = *catalogue_;
    size_t n = c.petKinds.size();
    for (size_t size :
         {c.names.size(), c.cardPictures.size(), c.advanced.size(), c.hp.size(), c.attack.size(),
          c.defense.size(), c.pictures.size(), c.requiredLevels.size(), c.prices.size(),
          c.alreadyCalled.size(), c.currencies.size(), c.skillDescriptions.size()})
        n = std::min(n, size);
    return n;
}

// Needs a stored catalogue, which the reply handler sets just before the call. It rebuilds the
// whole row and the count label, so it can run any number of times; only the slide at the end is
// limited to one run.
void Scene_CallPet::showCatalogue() {
    const size_t n = rows();
    const auto& c = *catalogue_;
    if (scroll_) scroll_->removeAllChildren();
    cards_.clear();
    pq::WeakLifeline weak = lifeline();
    int k = 0;
    // Two passes over the same rows put the pets that can still be called in front of the owned
    // ones and keep the catalogue order within each group. With owned flags 1, 0, 0 the cards come
    // out with the tags 2, 3, 1.
    for (bool ownedPass : {false, true}) {
        for (size_t i = 0; i < n; ++i) {
            if ((c.alreadyCalled[i] > 0) != ownedPass) continue;
            CallPetItem::Look look;
            look.picture = c.cardPictures[i];
            look.name = c.names[i];
            look.skillPicture = c.pictures[i];
            look.description = c.skillDescriptions[i];
            look.advanced = c.advanced[i] != 0;
            look.hp = c.hp[i];
            look.attack = c.attack[i];
            look.defense = c.defense[i];
            look.price = c.prices[i];
            look.currency = c.currencies[i];
            look.owned = c.alreadyCalled[i] > 0;
            look.requiredLevel = c.requiredLevels[i];
            // The tag is the catalogue row plus one, not the card's place on the screen, so the
            // reordering does not disturb it. The call subtracts the one again, and 0 is left to
            // mean that nothing is chosen.
            const int tag = static_cast<int>(i) + 1;
            Ptr<CallPetItem> card =
                CallPetItem::CallPetItemWithFile(look, tag, [this, weak](int t) {
                    if (pq::alive(weak)) callback(t);
                });
            if (!card) continue;
            card->registerItemClickCallback([this, weak](CallPetItem* clicked) {
                if (pq::alive(weak)) itemClickCallback(clicked);
            });
            // The place follows k, which counts only cards that were made, so a skipped card
            // leaves no gap: the cards stand at x = 10, 310, 610 and so on.
            card->setPosition(Vec2(kCardPitch * float(k) + 10, 300));
            scroll_->addChild(card, 0, tag);
            cards_.push_back(card.get());
            ++k;
        }
    }
    scroll_->autoCalContentSize();
    const Size window = Director::instance().winSize();
    petCount_ = c.petCount;
    capacity_ = c.petCapacity;
    if (count_) count_->removeFromParent();
    count_ = pets::label(Format("%d/%d", petCount_, capacity_), 28, kCountColour, Vec2(0.5f, 0.5f),
                         Vec2(window.width / 2 + 380, window.height / 2 + 195));
    addChild(count_, 3);
    if (!cards_.empty()) cards_.front()->select();
    // The row comes in from the right once, on the first catalogue; an empty one has nothing to
    // slide.
    if (!firstLoad_ || cards_.empty()) return;
    firstLoad_ = false;
    const Node* first = cards_.front();
    const Node* last = cards_.back();
    // The offset is negative. Three cards 280 wide at 10, 310 and 610 give 10 - 610 - 280 = -880,
    // so every card is shifted 880 to the left. The action then moves the node that holds them by
    // the opposite amount, divided by the content scale, which at a scale of 1 brings the cards
    // back to their places.
    const int offset =
        static_cast<int>(first->position().x - last->position().x - first->contentSize().width);
    for (CallPetItem* card : cards_)
        card->setPosition(card->position() + Vec2(float(offset), 0));
    scroll_->moveNodeRunAction(Ease::create(
        EaseCurve::BounceOut,
        MoveBy::create(kIntroSeconds, Vec2(-float(offset) / pq::ui::contentScale(), 0))));
}

CallPetItem* Scene_CallPet::cardOf(int tag) const {
    for (CallPetItem* card : cards_)
        if (card->tag() == tag) return card;
    return nullptr;
}

// Takes a card's tag. All descriptions are hidden first, then every card but the chosen one loses
// its frame, so an earlier choice does not stay marked.
void Scene_CallPet::callback(int tag) {
    for (CallPetItem* card : cards_)
        card->hideDescription();
    selected_ = tag;
    for (CallPetItem* card : cards_) {
        if (card->tag() == tag) {
            // The button only ever turns on here; the call's own checks refuse the rest.
            if (call_ && pets::roleGold() >= card->price()) call_->setEnabled(true);
        } else {
            card->removeFrame();
        }
    }
}

void Scene_CallPet::itemClickCallback(CallPetItem* card) {
    if (!card) return;
    if (card->flipped()) card->onFlip();
    // An owned pet, a level too low or a price above the player's gold also enables the button, so
    // that a tap on it can explain the refusal or offer diamonds. With 500 gold, a card at 300
    // gets the button from the other callback and a card at 800 gets it here.
    if (card->owned() || pets::roleLevel() < card->requiredLevel() ||
        pets::roleGold() < card->price())
        if (call_) call_->setEnabled(true);
}

void Scene_CallPet::onCallPetClick() {
    pets::click();
    const size_t n = rows();
    // Refuses a tap with nothing chosen, and a tag that a newer, shorter catalogue no longer
    // covers.
    if (selected_ < 1 || static_cast<size_t>(selected_) > n) return;
    const size_t i = static_cast<size_t>(selected_ - 1);
    const auto& c = *catalogue_;
    rules::CallCase call;
    call.owned = c.alreadyCalled[i] >= 1;
    call.count = c.petCount;
    call.capacity = c.petCapacity;
    call.level = pets::roleLevel();
    call.requiredLevel = c.requiredLevels[i];
    call.currency = c.currencies[i];
    call.price = c.prices[i];
    call.gold = pets::roleGold();
    call.diamonds = pets::roleDiamonds();
    call.rate = rate_;
    const rules::CallDecision decision = rules::decideCall(call);
    const std::string& lang = pets::language();
    const bool ja = lang == "ja";
    // The reference to the catalogue is fine here because the lambda is only called before this
    // method returns. The box callback further down outlives the method and therefore does not
    // capture it.
    auto send = [this, &c, i](int32_t payment) {
        calling_ = c.petKinds[i];
        pets::fade(pets::text("E_PET_GET") + c.names[i]);
        auto summon = std::make_unique<PetSummon>();
        summon->petKind = calling_;
        summon->replaceWithGold = payment;
        Send(std::move(summon), true, true);
    };
    const std::string goldWord = pets::text("E_REWARD_GOLD");
    // Picks the recharge box by language and currency. Japanese has a plain message for a pet
    // priced in diamonds and a box with the rate for one priced in gold; the other languages use
    // one box for both.
    auto notEnough = [&](bool diamondPet) {
        std::unique_ptr<RechargeTipLayer> none;
        Ptr<RechargeTipLayer> box;
        if (ja && diamondPet)
            box = RechargeTipLayer::createTipsBox(pets::text("E_NOENOUGH_TOBUY06"), "", "",
                                                  RechargeTipLayer::kMessageOnly,
                                                  RechargeTipLayer::kRechargeButton, {}, nullptr);
        else if (ja)
            box = RechargeTipLayer::createTipsBox(
                Format(pets::text("E_NOENOUGH_TOBUY6"), goldWord, rate_), kTickets,
                pets::text("E_NOENOUGH_TOBUY6_2"), RechargeTipLayer::kMessageAboveIconSecond,
                RechargeTipLayer::kRechargeButton, {}, nullptr);
        else
            box = RechargeTipLayer::createTipsBox(
                pets::text("E_BUY_DIAMOND"), kTickets,
                Format(pets::text("E_NOENOUGH_TOBUY6"), goldWord, rate_),
                RechargeTipLayer::kMessageIconSecond, RechargeTipLayer::kRechargeButton, {},
                nullptr);
        addToRunning(box.get(), kBoxZ);
    };
    switch (decision.step) {
    case rules::CallStep::AlreadyOwned: return pets::fade(pets::text("E_PET_AREAD_CALL"));
    case rules::CallStep::BagFull: return pets::fade(pets::text("E_PET_BAG_FULL"));
    case rules::CallStep::LevelTooLow: return pets::fade(pets::text("E_PET_LV_LOW"));
    case rules::CallStep::PayGold: return send(rules::kPayGold);
    case rules::CallStep::PayDiamonds: return send(rules::kPayDiamonds);
    case rules::CallStep::OfferDiamonds: {
        // The pet kind is stored before the box opens, because the answer comes later, when the
        // selection or the catalogue may have changed. The summon is then for the pet that was
        // offered.
        calling_ = c.petKinds[i];
        pq::WeakLifeline weak = lifeline();
        auto box = RechargeTipLayer::createTipsBox(
            Format(pets::text("E_NOENOUGH_TOBUY5_1"), goldWord, decision.diamonds), kTickets,
            pets::text("E_NOENOUGH_TOBUY5_2"), RechargeTipLayer::kMessageIconSecond,
            RechargeTipLayer::kOkButton, weak, [this, weak](int, int, int) {
                if (pq::alive(weak)) DiamondPaid(kOkCode);
            });
        return addToRunning(box.get(), kBoxZ);
    }
    case rules::CallStep::NotEnoughDiamonds: return notEnough(call.currency == rules::kPayDiamonds);
    case rules::CallStep::Nothing: return;
    }
}

void Scene_CallPet::DiamondPaid(int code) {
    pets::click();
    if (code != kOkCode) return;
    auto summon = std::make_unique<PetSummon>();
    summon->petKind = calling_;
    // Despite its name the field carries a payment code, here the one for diamonds; the direct
    // call fills it with either code.
    summon->replaceWithGold = rules::kPayDiamonds;
    Send(std::move(summon), true, true);
}

void Scene_CallPet::onCloseClick() {
    pets::click();
    Ptr<Scene> next = Scene_SelectPet::scene(pq::SceneTag::SelectPet);
    // The entry screen reads its front card when it enters, so the index has to be set before the
    // scene is replaced. The player then returns to the calling card.
    if (Scene_SelectPet* entry = Scene_SelectPet::of(next.get()))
        entry->setCurrentIndex(Scene_SelectPet::Calling);
    if (next) zrQoxDirector::sharedDirector()->replaceScene(next.get());
}
