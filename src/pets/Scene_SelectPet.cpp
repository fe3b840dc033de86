/*
 * Shows the pet entry screen, a carousel of three cards, and opens the screen behind the chosen
 * one. Each enter reads the pet count again and then sets up the cards, whose enter buttons are
 * locked or open according to that count and the player's level. The front card's action and the
 * enter buttons both end in one click method, which checks the conditions itself before it opens
 * anything. While the guided pet step runs, the centre card is put in front and the guide is drawn
 * over it.
 */
#include "pets/Scene_SelectPet.h"

#include "base/Format.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "pets/PetDrawing.h"
#include "pets/PetItem.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/system/SystemMessages.h"
#include "ui/Pictures.h"
#include "ui/ScenePattern.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"

using namespace eng;
namespace pets = pq::pets;

namespace {

constexpr const char* kCardBackground = "gameResources/ui/strengthen/strengthen_hall_bg.png";
constexpr const char* kTitle = "gameResources/ui/pet/pet_paradise_title.png";
constexpr int kNoticeLevelOpen = 60;

} // namespace

Ptr<Scene> Scene_SelectPet::scene(int tag) {
    return pq::screenScene<Scene_SelectPet>(tag);
}

Ptr<Scene_SelectPet> Scene_SelectPet::node() {
    return Ptr<Scene_SelectPet>::adopt(new Scene_SelectPet());
}

Scene_SelectPet* Scene_SelectPet::of(Scene* scene) {
    if (!scene) return nullptr;
    for (const auto& child : scene->children())
        if (auto* screen = dynamic_cast<Scene_SelectPet*>(child.get())) return screen;
    return nullptr;
}

int Scene_SelectPet::currentIndex() const {
    // Turning the carousel does not write back to the stored index, so a later enter starts again
    // from the card that was last set.
    return carousel_ ? carousel_->currentIndex() : current_;
}

bool Scene_SelectPet::checkLevel() {
    // A rebirth rank that could not be decoded does not count as reborn; such a player is judged
    // by level like anyone else. With an opening level of 40, level 39 is refused and level 40
    // passes.
    const AccountRoleActorLoginOk* me = pets::role();
    if (me && me->rebirthRank > 0 &&
        me->rebirthRank != AccountRoleActorLoginOk::kUndecodedRebirthRank)
        return true;
    const SystemGetIslandStateOk* island = WKVT_GLOBAL.islandState.get();
    return pets::roleLevel() >= (island ? island->petInheritanceOpenLevel : 0);
}

// With no pets only calling is open, one pet opens the centre, and inheritance needs two pets as
// well as the level. Unknown codes are closed.
bool Scene_SelectPet::checkBtnEnable(int code) const {
    switch (code) {
    case Calling: return true;
    case Centre: return petCount_ >= 1;
    case Inheritance: return checkLevel() && petCount_ >= 2;
    default: return false;
    }
}

void Scene_SelectPet::onEnter() {
    kvt_global& g = WKVT_GLOBAL;
    const bool guided = g.teachRunning && g.teachStep == kGuideStage;
    if (guided) current_ = Centre;
    WuiHelper::setPageId(kPage);
    WMusic::shareMusic().PlayBackGroundMusic(pets::kMusic);
    const AccountRoleActorLoginOk* me = pets::role();
    // Must be read before the cards are set up, since the lock on each enter button depends on it.
    petCount_ = me ? me->petnum : 0;
    const Size window = Director::instance().winSize();
    // The page is built in two parts, before and after the base class enters, so the flag may only
    // be set after the second part.
    if (!built_) {
        WuiHelper::addBackGround(this, "gameResources/ui/bossmap/select_hurdle_bg");
        pets::place(this, kTitle, Vec2(0.5f, 0.5f), Vec2(window.width / 2, window.height - 50), 3);
        auto close = WuiHelper::addSingleButton(
            this, WuiHelper::kCloseNormal, WuiHelper::kCloseSelected, {},
            [this](MenuItem*) { onCloseClick(); }, Vec2(window.width - 60, window.height - 44), 5);
        if (close && pets::language() == "ja") pq::enlargeButton(close.get(), 0.5f, 0.5f);
        // The index is the function code. The last entry is a text key, which is looked up when
        // the card is made.
        cards_[Inheritance] = {"gameResources/ui/pet/pet_title_1_card.png",
                               "gameResources/ui/pet/pet_title_1.png",
                               "E_PET_INHERITANCE_INTRODUCTION"};
        cards_[Calling] = {"gameResources/ui/pet/pet_title_2_card.png",
                           "gameResources/ui/pet/pet_title_2.png", "E_PET_TAME_INTRODUCTION"};
        cards_[Centre] = {"gameResources/ui/pet/pet_title_3_card.png",
                          "gameResources/ui/pet/pet_title_3.png", "E_PET_CENTER_INTRODUCTION"};
    }
    Layer_Frame::onEnter();
    if (!built_) {
        CarouselLook look;
        look.cardLine = 280;
        look.shadeAlpha = 200;
        look.shadeHeight = 554;
        carousel_ = CardCarousel::create(look, [this](int index) { return makeCard(index); });
        carousel_->setCardAction([this](int index) { onClickEnter(index); });
        addChild(carousel_, 1);
    }
    built_ = true;
    carousel_->setCards(kCards, current_);
    carousel_->loadBossmapList();
    // Paired with the reset in onExit; the setting belongs to the whole program, not to this
    // screen.
    WUtil::setFPS();
    if (guided) {
        // Guide positions are divided by the content scale: 410 at a scale of 2 becomes 205.
        const float s = pq::ui::contentScale();
        createGuide(this, Rect(410 / s, 42 / s, 136 / s, 68 / s),
                    pets::text("E_TEACH_PET_DIALOG_2"), Vec2(0, 0), 0, kAbove, true, 3);
        if (Node* front = carousel_->card(pq::carousel::Centre))
            createGuideAni(front, Rect(230 / s, 72 / s, 138, 100), true, 0);
        createGuideFinger(this, Rect(465 / s, 10 / s, 0, 0), 3);
    }
}

void Scene_SelectPet::onExit() {
    WMusic::shareMusic().StopBackGroundMusic();
    WUtil::resetFPS();
    Layer_Frame::onExit();
}

Ptr<Node> Scene_SelectPet::makeCard(int index) {
    if (index < 0 || index >= kCards) return nullptr;
    const Card& card = cards_[static_cast<size_t>(index)];
    pq::WeakLifeline weak = lifeline();
    return PetItemBase::petItemBaseWithFile(kCardBackground, card.picture, card.title, "",
                                            pets::text(card.description.c_str()), index,
                                            checkBtnEnable(index), [this, weak](int code) {
                                                if (pq::alive(weak)) onClickEnter(code);
                                            });
}

// The conditions are tested again here because a tap on the front card arrives even when its enter
// button is locked. A closed function answers with a notice.
void Scene_SelectPet::onClickEnter(int code) {
    pets::click();
    kvt_global& g = WKVT_GLOBAL;
    pq::Navigation& nav = pq::navigation();
    switch (code) {
    case Calling: nav.callPet.open(pq::SceneTag::CallPet); break;
    case Centre:
        if (petCount_ > 0) {
            nav.petCenter.open(pq::SceneTag::PetCenterAlt);
            // Opening the centre during its guided step removes all three guide parts and moves
            // the step on from 29 to 30. A player without pets does not get here, so the step
            // stays.
            if (g.teachRunning && g.teachStep == kGuideStage) {
                clearGuide();
                clearGuideAni();
                clearGuideFinger();
                g.teachStep = kCentreStage;
            }
        } else {
            pets::fade(pets::text("E_PET_CENTER_ENTER_MSG"));
        }
        break;
    case Inheritance:
        if (checkLevel()) {
            if (petCount_ > 1)
                nav.petInheritance.open(pq::SceneTag::PetInheritance);
            else
                pets::fade(pets::text("E_PET_INHERITANCE_ENTER_MSG"));
        } else {
            const SystemGetIslandStateOk* island = g.islandState.get();
            const int level = island ? island->petInheritanceOpenLevel : 0;
            const std::string& lang = pets::language();
            // Japanese and Portuguese have a sentence with a place for the level; the other
            // languages put the number in front of a fixed notice text.
            if (lang == "ja" || lang == "pt")
                pets::fade(Format(pets::text("E_NOTIFY_ISLAND_OPENLEVEL"), level));
            else
                pets::fade(std::to_string(level) + WNotify::GetNotifyString(kNoticeLevelOpen));
        }
        break;
    default: break;
    }
    // Runs for every code, also when the function was closed and only a notice appeared.
    WuiHelper::setParentPageId(kPage);
}

void Scene_SelectPet::onCloseClick() {
    pets::click();
    pq::navigation().island.open(pq::SceneTag::Island);
}
