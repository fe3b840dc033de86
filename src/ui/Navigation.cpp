/*
 * Opens screens and popups through a table of named entries whose factories are filled in from
 * outside. An open call runs the entry's factory through NavEntry's call operator, then hands the
 * new scene to the director or adds the new popup to the running scene. An unfilled entry goes
 * through reportUnfilledEntry and yields null, so one null test covers both a missing factory and
 * a factory that made nothing. All callers share the single table that navigation() returns.
 */
#include "ui/Navigation.h"

#include "base/Log.h"
#include "core/ClientTexts.h"
#include "core/WNotifyManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "ui/SceneTag.h"
#include "ui/zrQoxDirector.h"

namespace pq {

namespace {
/// The client text that tells the player a screen is not there yet.
constexpr const char* kNotAvailableText = "E_G_NOTIFY_SYS_USELESS";
constexpr int kFadingNotice = 1;
} // namespace

// NavEntry's call operator runs this before it returns an empty result, so callers of an unfilled
// entry need no message of their own. The log gets the entry's name, while the player sees only
// the general text. No callback is passed, because nothing waits for the notice to end.
void reportUnfilledEntry(const char* name) {
    logWarn("ui", "navigation: no screen behind '", name, "'");
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(lookupClientText(kNotAvailableText),
                                                           kFadingNotice, nullptr, nullptr);
}

// The factory runs before the director is touched, so a null result leaves the running scene as it
// was and the caller gets false. For an unfilled entry the player has already been told by then; a
// filled factory that returns null is not reported here.
bool ScreenEntry::open(int tag) const {
    eng::Ptr<eng::Scene> scene = (*this)(tag);
    if (!scene) return false;
    zrQoxDirector::sharedDirector()->replaceScene(scene);
    return true;
}

// Works like open, but leaves the running scene below the new one. The tag goes to the factory
// only; the director never sees it.
bool ScreenEntry::push(int tag) const {
    eng::Ptr<eng::Scene> scene = (*this)(tag);
    if (!scene) return false;
    zrQoxDirector::sharedDirector()->pushScene(scene);
    return true;
}

// Nothing is reset unless the new scene exists, so a failed factory cannot leave the director
// without a scene.
bool ScreenEntry::reset(int tag) const {
    eng::Ptr<eng::Scene> scene = (*this)(tag);
    if (!scene) return false;
    zrQoxDirector::sharedDirector()->resetToScene(scene);
    return true;
}

// The running scene is looked up first: without one the factory is not called, so no popup is
// built and an unfilled entry shows no notice.
eng::Node* PopupEntry::open(int zOrder) const {
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (!scene) return nullptr;
    eng::Ptr<eng::Node> popup = (*this)();
    if (!popup) return nullptr;
    // The popup gets its tag here, not in its factory, so a popup that its opener adds by hand
    // must be given the tag there. Each successful call adds another node, even when one with this
    // tag is already present.
    scene->addChild(popup, zOrder, usualTag_);
    // The returned pointer does not own the popup. The local handle is released on return, so the
    // pointer is good only while the scene keeps its child.
    return popup.get();
}

using namespace SceneTag;

// Each name is kept as a bare pointer and must outlive the table, which string literals do. The
// entries given Untagged share one value, so their scenes cannot be told apart by it. Entries that
// have their name and tag in the header, such as rebirth with 180, do not appear in this list.
Navigation::Navigation()
    : splash("splash", Splash), login("login", Login), createActor("createActor", CreateActor),
      download("download", Download), island("island", Island), teach("teach", Teach),
      hall("hall", Hall), room("room", Room), selectBossmap("selectBossmap", SelectBossmap),
      bossmapRoom("bossmapRoom", BossmapRoom), qualifying("qualifying", Qualifying),
      worldBossHall("worldBossHall", WorldBossHall), challenge("challenge", Challenge),
      recovery("recovery", Recovery), selectStrengthen("selectStrengthen", SelectStrengthen),
      mosaic("mosaic", Untagged), strengthen("strengthen", Untagged), recast("recast", Untagged),
      transfer("transfer", Untagged), upStar("upStar", Untagged), merge("merge", Untagged),
      petCenter("petCenter", PetCenter), selectPet("selectPet", SelectPet),
      callPet("callPet", CallPet), petInheritance("petInheritance", PetInheritance),
      petCulture("petCulture", Untagged), petTraining("petTraining", Untagged),
      viewPlayer("viewPlayer", ViewPlayer), communityHall("communityHall", CommunityHall),
      communityRoom("communityRoom", CommunityRoom),
      presidentFunction("presidentFunction", PresidentFunction),
      communityMemberList("communityMemberList", CommunityMemberList),
      communitySkill("communitySkill", CommunitySkill), shop("shop", Shop),
      exchange("exchange", Exchange), vip("vip", Vip), lottery("lottery", Lottery),
      dailyRewards("dailyRewards", DailyRewards), growup("growup", Growup),
      siphonSelect("siphonSelect", SiphonSelect), payLayer("payLayer", PopupTag::Recharge),
      shopPopup("shopPopup", PopupTag::Shop), friends("friends", PopupTag::Friends),
      mail("mail", PopupTag::Mail), tasks("tasks", PopupTag::Tasks),
      settings("settings", PopupTag::Settings) {}

// Drops only the stored functions; names and tags stay, so an entry can be filled again and
// reports itself until then. The lists are written by hand: a new entry has to be added here too,
// or it keeps its function after a clear.
void Navigation::clearAll() {
    for (ScreenEntry* e : {&splash,
                           &login,
                           &createActor,
                           &download,
                           &island,
                           &teach,
                           &hall,
                           &room,
                           &selectBossmap,
                           &bossmapRoom,
                           &qualifying,
                           &worldBossHall,
                           &challenge,
                           &recovery,
                           &selectStrengthen,
                           &mosaic,
                           &strengthen,
                           &recast,
                           &transfer,
                           &upStar,
                           &merge,
                           &petCenter,
                           &selectPet,
                           &callPet,
                           &petInheritance,
                           &petCulture,
                           &petTraining,
                           &viewPlayer,
                           &communityHall,
                           &communityRoom,
                           &presidentFunction,
                           &communityMemberList,
                           &communitySkill,
                           &shop,
                           &exchange,
                           &vip,
                           &lottery,
                           &dailyRewards,
                           &growup,
                           &siphonSelect})
        e->clear();
    for (PopupEntry* e : {&payLayer, &shopPopup, &friends, &mail, &tasks, &settings})
        e->clear();
    downloadOffer.clear();
    feedback.clear();
    for (PanelEntry* e : {&rankings, &firstRecharge, &weibo, &titles, &giftCode})
        e->clear();
    // These are cleared by name because their signatures differ, and NavEntry has no common base
    // that one loop could use.
    rebirth.clear();
    worldBossSettlement.clear();
    hiddenSequence.clear();
    inviteCode.clear();
    teachRewards.clear();
    levelUpPopup.clear();
    selfInfoPanel.clear();
    viewPlayerPopup.clear();
    viewPlayerScene.clear();
    otherSexPicker.clear();
    writeMail.clear();
    friendPicker.clear();
    tipsBox.clear();
    explanationBox.clear();
    buyDialog.clear();
    itemBag.clear();
    skillPropSetting.clear();
    onlinePlayers.clear();
    pvpLoading.clear();
    bossLoading.clear();
    challengeAfterBattle.clear();
    challengeTeam.clear();
}

Navigation& navigation() {
    // Built on the first call, so code that runs during static initialisation can already use it,
    // and the same object is returned until the program ends.
    static Navigation table;
    return table;
}

} // namespace pq
