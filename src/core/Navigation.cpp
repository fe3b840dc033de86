/*
 * Changes scenes and opens popups through a table of entries that the application fills.
 * Constructing an entry adds it to its table, which is how clearing and checking reach them all. A
 * screen entry makes its scene first, then passes it to the installed changer or, without one, to
 * the engine's director.
 */
#include "core/Navigation.h"

#include "base/Log.h"
#include "core/ClientTexts.h"
#include "core/WNotifyManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace pq {

namespace {
/// The client text that tells the player a screen is not there yet.
constexpr const char* kNotAvailableText = "E_G_NOTIFY_SYS_USELESS";
constexpr int kFadingNotice = 1;

// The engine's director without the UI layer's tag stack.
void changeOnEngine(SceneChange change, eng::Scene* scene) {
    eng::Director& director = eng::Director::instance();
    // With no scene on the stage, every kind of change starts the new one as the first.
    if (director.sceneCount() == 0) return director.runWithScene(scene);
    switch (change) {
    case SceneChange::Run: return director.runWithScene(scene);
    case SceneChange::Replace: return director.replaceScene(scene);
    case SceneChange::Push: return director.pushScene(scene);
    // Popping to the root first leaves one scene to replace, so the new one stands alone.
    case SceneChange::Reset: director.popToRootScene(); return director.replaceScene(scene);
    }
}
} // namespace

void reportUnfilledEntry(const char* name) {
    logWarn("ui", "navigation: no screen behind '", name, "'");
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(lookupClientText(kNotAvailableText),
                                                           kFadingNotice, nullptr, nullptr);
}

void noteEntryCall(const char* name) {
    logDebug("navigation", "entry ", name);
}

// The table keeps a plain pointer and the name is not copied, so the entry and its name must last
// as long as the table is used.
NavEntryBase::NavEntryBase(NavigationTable* table, const char* name) : table_(table), name_(name) {
    table_->entries_.push_back(this);
}

std::vector<std::string> NavigationTable::unfilled() const {
    std::vector<std::string> names;
    for (const NavEntryBase* entry : entries_)
        if (!entry->filled()) names.emplace_back(entry->name());
    return names;
}

void NavigationTable::clearAll() {
    for (NavEntryBase* entry : entries_)
        entry->clear();
}

void NavigationTable::reset() {
    clearAll();
    changer_ = nullptr;
}

void NavigationTable::changeScene(SceneChange change, eng::Scene* scene) const {
    if (changer_)
        changer_(change, scene);
    else
        changeOnEngine(change, scene);
}

bool ScreenEntry::change(SceneChange how, int tag) const {
    // An unfilled entry reports itself and gives null, so the stage stays as it was.
    eng::Ptr<eng::Scene> scene = (*this)(tag);
    if (!scene) return false;
    table().changeScene(how, scene.get());
    return true;
}

eng::Node* PopupEntry::open(int zOrder) const {
    // Checked before the factory runs, so no popup is made without a scene to hold it.
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (!scene) return nullptr;
    eng::Ptr<eng::Node> popup = (*this)();
    if (!popup) return nullptr;
    scene->addChild(popup, zOrder, usualTag_);
    return popup.get();
}

Navigation& navigation() {
    static Navigation table;
    return table;
}

} // namespace pq
