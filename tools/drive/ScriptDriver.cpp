#include "drive/ScriptDriver.h"

#include "base/Clock.h"
#include "base/Random.h"
#include "battle/scenes/BossGameFrontLayer.h"
#include "battle/scenes/GameFrontLayer.h"
#include "battle/scenes/hud/WBossHud.h"
#include "battle/scenes/hud/WHud.h"
#include "battle/sim/BattleDigest.h"
#include "battle/sim/BattleField.h"
#include "battle/sim/WBEvent.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/fighters/WHero.h"
#include "core/DeviceServices.h"
#include "core/Navigation.h"
#include "engine/Director.h"
#include "engine/GLContext.h"
#include "engine/Label.h"
#include "engine/LabelLengthen.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/MissingResource.h"
#include "engine/RevealLabel.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "engine/UserSettings.h"
#include "host/LocalServer.h"
#include "host/Startup.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"
#include "server/LocalServer.h"
#include "server/PackWriter.h"
#include "ui/TextLayoutCheck.h"
#include "ui/WuiLayer.h"
#include "ui/WuiMessageBox.h"
#include "ui/WuiScrollLayer.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <spawn.h>
#include <sstream>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace pq {

namespace {

/// The resident set size now, in MiB.
double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// The lead a scripted run may take on real time at once.
constexpr int64_t kPacingSlackMs = 2000;
constexpr int kHoldFrames = 2;
// The text walk's survey writes its faults here, in the shots' folder.
constexpr const char* kTextWalkList = "text-walk.txt";
/// Frames between the taps of `tap-until-scene`.
constexpr int kTapInterval = 60;
/// Frames from an own turn's opening to the first arming tap, and after each tap.
constexpr int kArmFrames = 200;
constexpr int kArmTapFrames = 10;
constexpr int kDragSteps = 10;
// The fingers of a pinch (apart from the one finger of taps and drags) and their start distance.
constexpr int kPinchFingers[2] = {6, 7};
constexpr float kPinchHalfSpan = 50;
constexpr float kDesignHeight = 640;

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

std::string unquote(std::string s) {
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

bool shownOnScreen(const eng::Node* n) {
    for (; n; n = n->parent())
        if (!n->isVisible()) return false;
    return true;
}

const std::string* textOf(const eng::Node* n) {
    // A typewriter's label counts with what it shows so far.
    if (auto* r = dynamic_cast<const eng::RevealLabel*>(n)) return &r->shownString();
    if (auto* l = dynamic_cast<const eng::Label*>(n)) return &l->string();
    if (auto* a = dynamic_cast<const eng::LabelAtlas*>(n)) return &a->string();
    return nullptr;
}

/// A label's text against a script's: equal, or starting with the script's text before a
/// closing '*' (for texts with a part the script cannot know, or several lines).
bool textMatches(const std::string& shown, const std::string& wanted) {
    if (!wanted.empty() && wanted.back() == '*')
        return shown.compare(0, wanted.size() - 1, wanted, 0, wanted.size() - 1) == 0;
    return shown == wanted;
}

eng::Node* findText(eng::Node* n, const std::string& text) {
    if (!n || !n->isVisible()) return nullptr;
    if (const std::string* t = textOf(n); t && textMatches(*t, text)) return n;
    for (auto& child : n->children())
        if (eng::Node* found = findText(child.get(), text)) return found;
    return nullptr;
}

/// Every text shown on screen, in drawing order, for the record of a failed line.
void collectTexts(const eng::Node* n, std::vector<std::string>& out) {
    if (!n || !n->isVisible()) return;
    if (const std::string* t = textOf(n); t && !t->empty()) out.push_back(*t);
    for (auto& child : n->children())
        collectTexts(child.get(), out);
}

/// Whether a node's description is `name`, or `name` and the text it shows after it (a message
/// box or a label found by its kind alone).
bool describedAs(const std::string& description, const std::string& name) {
    return description == name ||
           (description.size() > name.size() + 1 &&
            description.compare(0, name.size(), name) == 0 && description[name.size()] == ' ' &&
            description[name.size() + 1] == '"');
}

eng::Node* findNode(eng::Node* n, const std::string& name) {
    if (!n || !n->isVisible()) return nullptr;
    if (describedAs(n->describe(), name)) return n;
    for (auto& child : n->children())
        if (eng::Node* found = findNode(child.get(), name)) return found;
    return nullptr;
}

eng::Rect worldBox(const eng::Node* n) {
    eng::Size s = n->contentSize();
    return n->nodeToWorldTransform().apply(eng::Rect(0, 0, s.width, s.height));
}

eng::MenuItem* findMenuItem(eng::Node* n, int tag) {
    if (!n || !n->isVisible()) return nullptr;
    if (auto* item = dynamic_cast<eng::MenuItem*>(n); item && item->tag() == tag) return item;
    for (auto& child : n->children())
        if (eng::MenuItem* found = findMenuItem(child.get(), tag)) return found;
    return nullptr;
}

/// Whether the centre of a node's box lies inside the design screen.
bool centreOnScreen(const eng::Node* n) {
    eng::Rect box = worldBox(n);
    eng::Size screen = eng::Director::instance().winSize();
    return box.midX() >= 0 && box.midX() <= screen.width && box.midY() >= 0 &&
           box.midY() <= screen.height;
}

void dumpTree(std::ostream& out, const eng::Node* n, int depth) {
    if (!n->isVisible()) return;
    eng::Rect box = worldBox(n);
    out << std::string(size_t(depth) * 2, ' ') << n->describe();
    if (n->tag() != eng::Node::kNoTag) out << " tag=" << n->tag();
    out << " box=(" << std::lround(box.minX()) << "," << std::lround(box.minY()) << ","
        << std::lround(box.size.width) << "," << std::lround(box.size.height) << ")\n";
    for (auto& child : n->children())
        dumpTree(out, child.get(), depth + 1);
}

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t i = size_t(std::clamp(p * double(values.size() - 1), 0.0, double(values.size() - 1)));
    return values[i];
}

BattleField* runningBattle();

// The random-touch run: how long a loading notice may stay, and how many touches in a row may
// leave the screen as it was, before either is a finding.
constexpr int kMonkeyLoadingFrames = 3600;
constexpr int kMonkeyDeadTouches = 80;
// The longest pause between two of its touches, in frames.
constexpr int kMonkeyMostPause = 40;
// One touch in this many is a fresh start of the game instead (where the tool can start it).
constexpr int kMonkeyRelaunchOdds = 400;

/// The visible, enabled menu items whose centre lies on the screen, in drawing order, each with
/// the number of the screen or popup it stands on: the layers that are neither menus nor
/// scrolling lists, numbered in drawing order, so that the buttons of a popup, drawn over the
/// screen that opened it, carry the higher number.
struct ScreenButtons {
    std::vector<std::pair<eng::MenuItem*, int>> items;
    /// The numbers of the last layer that claims every touch (a popup switched on with
    /// swallowing) and of the layers within it; 0 when none does.
    int claimFirst = 0, claimLast = 0;

    /// The buttons of the topmost layer: those of the layer drawn last, unless a layer that
    /// claims every touch stands under it, as a popup under the bars of its screen does; then
    /// the claiming layer's own, the only menus that take touches while it stands.
    bool onTop(int layer) const {
        if (items.empty()) return false;
        auto claimed = [this](int l) {
            return claimFirst > 0 && l >= claimFirst && l <= claimLast;
        };
        const int last = items.back().second;
        if (!claimed(last))
            for (const auto& item : items)
                if (claimed(item.second)) return claimed(layer);
        return layer == last;
    }
};

void collectButtons(eng::Node* n, int layer, int& layers, ScreenButtons& out) {
    if (!n || !n->isVisible()) return;
    if (dynamic_cast<eng::Layer*>(n) && !dynamic_cast<eng::Menu*>(n) &&
        !dynamic_cast<pq::ScrollLayerBase*>(n))
        layer = ++layers;
    if (auto* item = dynamic_cast<eng::MenuItem*>(n);
        item && item->isEnabled() && centreOnScreen(item))
        out.items.emplace_back(item, layer);
    // A layer switched on with swallowing, or a message box, takes every touch that the menus
    // registered after it leave.
    const auto* swallowing = dynamic_cast<WuiLayer*>(n);
    const bool claiming =
        (swallowing && swallowing->isTouchEnabled() && swallowing->isSwallowing()) ||
        dynamic_cast<WuiMessageBox*>(n);
    for (auto& child : n->children())
        collectButtons(child.get(), layer, layers, out);
    // A claiming layer within this one was entered later and so stands over it.
    if (claiming && out.claimFirst <= layer) {
        out.claimFirst = layer;
        out.claimLast = layers;
    }
}

ScreenButtons buttonsOnScreen() {
    ScreenButtons out;
    int layers = 0;
    collectButtons(eng::Director::instance().runningScene(), 0, layers, out);
    return out;
}

/// Whether a loading notice (of the screens or of a battle) is on screen.
bool loadingShown(const eng::Node* n) {
    if (!n || !n->isVisible()) return false;
    const std::string name = n->describe();
    if (name == "WuiCircleLoading" || name == "WCircleLoading") return true;
    for (auto& child : n->children())
        if (loadingShown(child.get())) return true;
    return false;
}

/// What the player sees of a screen, as a number: which nodes are shown, with their tags and
/// texts (not where they are, which animations change without a touch).
uint64_t screenPrint(const eng::Node* n, uint64_t h = 1469598103934665603ULL) {
    if (!n || !n->isVisible()) return h;
    auto mix = [&h](std::string_view bytes) {
        for (unsigned char c : bytes)
            h = (h ^ c) * 1099511628211ULL;
        h = (h ^ 0xff) * 1099511628211ULL;
    };
    mix(n->describe());
    mix(std::to_string(n->tag()));
    if (const std::string* text = textOf(n)) mix(*text);
    for (auto& child : n->children())
        h = screenPrint(child.get(), h);
    mix("^");
    return h;
}
} // namespace

void ScriptDriver::frame() {
    eng::Director& director = eng::Director::instance();
    if (auto* manual = dynamic_cast<ManualClock*>(&clock())) {
        // The virtual clock runs as fast as the processor allows, but never more than `pace`
        // times (20 unless set) faster than real time: the server's replies take real time,
        // and a clock that raced ahead would let the connection's time-outs fire before they
        // come.
        static const SystemClock real;
        if (realStartMs_ < 0) {
            realStartMs_ = real.nowMs();
            virtualStartMs_ = manual->nowMs();
        }
        int64_t ahead = (manual->nowMs() - virtualStartMs_) -
                        (real.nowMs() - realStartMs_) * maxSpeedup_ - kPacingSlackMs;
        if (ahead > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(ahead / maxSpeedup_ + 1));
        } else if (ahead < -kPacingSlackMs) {
            // Slow frames earn no credit: a clock that fell behind would later race far more
            // than `pace` times faster than real time until it caught up, and a wait for the
            // server's threads would time out in a few real milliseconds.
            realStartMs_ = real.nowMs();
            virtualStartMs_ = manual->nowMs();
        }
        manual->advance(int64_t(std::lround(director.animationInterval() * 1000)));
    }
    const auto wallStart = std::chrono::steady_clock::now();
    director.mainLoop();
    const double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart)
            .count();
    ++framesRun_;
    BattleField* battle = runningBattle();
    // The figures are those of the boss and the scripted battles (the player-versus-player
    // battle has a benchmark of its own).
    const bool counted = battle && !dynamic_cast<GameFrontLayer*>(battle);
    if (drawEveryFrame_ && counted) {
        battleWallMs_.push_back(wallMs);
        if (battleWallMs_.size() % 30 == 0) peakRssMiB_ = std::max(peakRssMiB_, residentMiB());
    }
    if (drawEveryFrame_ || !director.renderer().rasterizing() || !director.renderer().context()) {
        const double ms = director.lastUpdateMs() + director.lastDrawMs();
        frameMs_.push_back(ms);
        if (counted) {
            battleFrameMs_.push_back(ms);
            battleDrawCalls_.push_back(double(director.renderer().lastFrameStats().drawCalls));
            if (auto* boss = dynamic_cast<BossGameFrontLayer*>(battle)) {
                size_t standing = 0;
                for (const auto& monster : boss->bossMonsters())
                    standing += monster && !monster->isDead;
                mostMonsters_ = std::max(mostMonsters_, standing);
            }
            mostBattleNodes_ = std::max(mostBattleNodes_, battle->fieldNode()->children().size());
        }
    }
    recordDigest();
    handOwnHeroToAi();
    recordOutcome();
    if (lagPercent_ > 0 && lagDice_.lrand48() % 100 < lagPercent_)
        std::this_thread::sleep_for(std::chrono::milliseconds(1 + lagDice_.lrand48() % lagMostMs_));
}

namespace {

/// The battle layer of the running scene (a child of the battle scene), or null.
BattleField* runningBattle() {
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->children())
        if (child->tag() == BattleField::kLayerTag)
            if (auto* field = dynamic_cast<BattleField*>(child.get())) return field;
    return nullptr;
}

/// The own fighter of either battle layer, or null.
eng::Node* ownFighter(BattleField* field) {
    if (auto* layer = dynamic_cast<GameFrontLayer*>(field)) return layer->ownHero();
    if (auto* layer = dynamic_cast<BossGameFrontLayer*>(field)) return layer->ownHero();
    // A scripted battle names its fighter as the current hero.
    return field ? field->GetCurrentHero() : nullptr;
}

} // namespace

bool ScriptDriver::ownHeroCentre(float& x, float& y) const {
    eng::Node* own = ownFighter(runningBattle());
    if (!own) return false;
    // Where the hero takes a press for its slingshot: half its height above its anchor.
    eng::Vec2 local = own->anchorPointInPoints();
    local.y += own->contentSize().height / 2;
    const eng::Vec2 world = own->convertToWorldSpace(local);
    x = world.x;
    y = world.y;
    return true;
}

bool ScriptDriver::ownTurnOpen() const {
    if (auto* boss = dynamic_cast<BossGameFrontLayer*>(runningBattle())) {
        if (boss->m_gameOver) return false;
        WBossHero* own = boss->ownHero();
        auto* bar = dynamic_cast<WBossHud*>(boss->hud());
        return own && boss->GetCurrentChara() == own && own->runStatus == 0 &&
               boss->m_screenState == BossGameFrontLayer::ScreenInput &&
               boss->m_touchMode == BossGameFrontLayer::FingersIdle && bar && bar->isInputEnabled();
    }
    auto* layer = dynamic_cast<GameFrontLayer*>(runningBattle());
    if (!layer || layer->m_gameOver) return false;
    WHero* own = layer->ownHero();
    WHud* bar = layer->hud();
    return own && layer->GetCurrentHero() == own && own->getRunStatus() == 0 &&
           layer->m_screenState == GameFrontLayer::ScreenInput &&
           layer->m_touchMode == GameFrontLayer::TouchIdle && bar && bar->isInputEnabled();
}

bool ScriptDriver::rivalTurn() const {
    if (auto* boss = dynamic_cast<BossGameFrontLayer*>(runningBattle())) {
        if (boss->m_gameOver) return false;
        WChara* current = boss->GetCurrentChara();
        return current && current != boss->ownHero();
    }
    auto* layer = dynamic_cast<GameFrontLayer*>(runningBattle());
    if (!layer || layer->m_gameOver) return false;
    WHero* current = layer->GetCurrentHero();
    return current && current != layer->ownHero();
}

int ScriptDriver::battleRound() const {
    BattleField* field = runningBattle();
    return field ? field->m_roundNumber : -1;
}

void ScriptDriver::recordDigest() {
    if (digestFile_.empty()) return;
    BattleField* field = runningBattle();
    if (!field) {
        digestTurn_ = 0;
        pendingTurn_ = nullptr;
        return;
    }
    // A turn starts when the layer plays its next-turn event, which it takes only after the
    // turn before has played out on this client: the state then is the one every client must
    // hold at the end of the turn before. The layer plays the event in the frame after it was
    // queued, so the frame in which a queued one has gone is the frame it was played in.
    const WBEvent* queued = nullptr;
    for (const auto& event : field->m_eventQueue)
        if (event && event->type == GameFrontLayer::NextRound) {
            queued = event.get();
            break;
        }
    if (pendingTurn_ && queued != pendingTurn_) {
        ++digestTurn_;
        std::ofstream out(digestFile_, std::ios::app);
        out << "turn " << digestTurn_ << ": " << BattleDigest::of(*field).line(field->m_roundNumber)
            << "\n";
    }
    pendingTurn_ = queued;
}

void ScriptDriver::handOwnHeroToAi() {
    if (!aiHero_) return;
    auto* boss = dynamic_cast<BossGameFrontLayer*>(runningBattle());
    WBossHero* own = boss ? boss->ownHero() : nullptr;
    if (!own) return;
    own->ctrlType = WChara::CtrlAi;
    if (!aiAtMonsters_) return;
    // A sharpshooter: the highest level, and the standing monster nearest to it (a boss before
    // the others, the twins' shield never) taken as the one its side hit last, which is whom
    // the AI fires at when no hero opposes it.
    own->gradeValue = kSharpshooterLevel;
    WChara* aim = nullptr;
    float best = 0;
    for (const auto& monster : boss->bossMonsters()) {
        if (!monster || monster->battleId == -1 || monster->isDead || monster->isLeft ||
            monster->camp == own->camp || monster->bossKind == kTwinShieldKind)
            continue;
        const float dx = monster->pos.x - own->pos.x, dy = monster->pos.y - own->pos.y;
        const float d = dx * dx + dy * dy;
        const bool isBoss = monster->bossKind != -1, aimIsBoss = aim && aim->bossKind != -1;
        if (!aim || (isBoss && !aimIsBoss) || (isBoss == aimIsBoss && d < best)) {
            aim = monster.get();
            best = d;
        }
    }
    if (aim) own->preTargetId = aim->battleId;
}

void ScriptDriver::recordOutcome() {
    if (outcomeFile_.empty()) return;
    BattleField* field = runningBattle();
    // Out of a battle the next one is another, wherever it is built.
    if (!field) decidedBattle_ = nullptr;
    if (!field || !field->m_gameOver || field == decidedBattle_) return;
    decidedBattle_ = field;
    // The heads-up display's verdict: the banner the player sees.
    bool won = false;
    if (auto* boss = dynamic_cast<BossGameFrontLayer*>(field)) {
        const BOSSMAPBATTLE_GameOver* result = WBattleGlobal::shared().getBossSettlement();
        const WBossHero* own = boss->ownHero();
        won = boss->m_worldBossWon || (result && own && result->lost == own->camp);
    }
    std::ofstream out(outcomeFile_, std::ios::app);
    out << (won ? "won" : "lost") << " round " << field->m_roundNumber << "\n";
}

bool ScriptDriver::tap(float x, float y) {
    eng::Director& d = eng::Director::instance();
    eng::Vec2 view(x, kDesignHeight - y);
    d.queueTouchInView(eng::TouchPhase::Began, 0, view);
    for (int i = 0; i < kHoldFrames && !quickTaps_; ++i)
        frame();
    d.queueTouchInView(eng::TouchPhase::Ended, 0, view);
    for (int i = 0; i < kHoldFrames * (quickTaps_ ? 2 : 1); ++i)
        frame();
    return true;
}

bool ScriptDriver::drag(float x1, float y1, float x2, float y2, const std::string& beforeRelease) {
    eng::Director& d = eng::Director::instance();
    d.queueTouchInView(eng::TouchPhase::Began, 0, eng::Vec2(x1, kDesignHeight - y1));
    frame();
    for (int i = 1; i <= kDragSteps; ++i) {
        float t = float(i) / kDragSteps;
        float x = x1 + (x2 - x1) * t, y = y1 + (y2 - y1) * t;
        d.queueTouchInView(eng::TouchPhase::Moved, 0, eng::Vec2(x, kDesignHeight - y));
        frame();
    }
    const bool shown = beforeRelease.empty() || shot(beforeRelease);
    d.queueTouchInView(eng::TouchPhase::Ended, 0, eng::Vec2(x2, kDesignHeight - y2));
    for (int i = 0; i < kHoldFrames; ++i)
        frame();
    return shown;
}

bool ScriptDriver::hold(float x, float y, int frames) {
    eng::Director& d = eng::Director::instance();
    eng::Vec2 view(x, kDesignHeight - y);
    d.queueTouchInView(eng::TouchPhase::Began, 0, view);
    frame();
    for (int i = 0; i < frames; ++i)
        frame();
    d.queueTouchInView(eng::TouchPhase::Ended, 0, view);
    for (int i = 0; i < kHoldFrames; ++i)
        frame();
    return true;
}

bool ScriptDriver::pinch(float x, float y, float spread) {
    eng::Director& d = eng::Director::instance();
    auto both = [&](eng::TouchPhase phase, float half) {
        d.queueTouchInView(phase, kPinchFingers[0], eng::Vec2(x - half, kDesignHeight - y));
        d.queueTouchInView(phase, kPinchFingers[1], eng::Vec2(x + half, kDesignHeight - y));
    };
    both(eng::TouchPhase::Began, kPinchHalfSpan);
    for (int i = 0; i < kHoldFrames; ++i)
        frame();
    float half = kPinchHalfSpan;
    for (int i = 1; i <= kDragSteps; ++i) {
        half = std::max(1.0f, kPinchHalfSpan + spread / 2 * float(i) / kDragSteps);
        both(eng::TouchPhase::Moved, half);
        frame();
    }
    for (int i = 0; i < kHoldFrames; ++i)
        frame();
    both(eng::TouchPhase::Ended, half);
    for (int i = 0; i < kHoldFrames; ++i)
        frame();
    return true;
}

bool ScriptDriver::waitUntil(const std::function<bool()>& done) {
    // A wait lasts its frames and, on a loaded machine, at least a few real seconds too: what
    // it waits for often takes real time in the server's threads.
    static const SystemClock real;
    const int64_t startMs = real.nowMs();
    for (int i = 0; i < kWaitFrames || real.nowMs() - startMs < waitRealMs_; ++i) {
        if (done()) return true;
        frame();
    }
    return false;
}

bool ScriptDriver::waitScene(int tag) {
    eng::Director& d = eng::Director::instance();
    if (waitUntil([&] { return d.runningScene() && d.runningScene()->tag() == tag; })) return true;
    int now = d.runningScene() ? d.runningScene()->tag() : eng::Node::kNoTag;
    err_ << "line " << lineNumber_ << ": wait-scene " << tag << " timed out (running scene " << now
         << ")\n";
    return false;
}

bool ScriptDriver::waitText(const std::string& text) {
    eng::Director& d = eng::Director::instance();
    if (waitUntil([&] { return findText(d.runningScene(), text) != nullptr; })) return true;
    err_ << "line " << lineNumber_ << ": wait-text \"" << text << "\" timed out\n";
    return false;
}

bool ScriptDriver::waitNode(const std::string& name) {
    eng::Director& d = eng::Director::instance();
    if (waitUntil([&] { return findNode(d.runningScene(), name) != nullptr; })) return true;
    err_ << "line " << lineNumber_ << ": wait-node " << name << " timed out\n";
    return false;
}

bool ScriptDriver::waitGone(const std::string& name) {
    eng::Director& d = eng::Director::instance();
    if (waitUntil([&] { return findNode(d.runningScene(), name) == nullptr; })) return true;
    err_ << "line " << lineNumber_ << ": wait-gone " << name << " timed out\n";
    return false;
}

bool ScriptDriver::mark(const std::string& file) {
    // Only that it is there counts; it holds the line that made it, for whoever reads it.
    std::ofstream out(file);
    out << lineNumber_ << "\n";
    if (out) return true;
    err_ << "line " << lineNumber_ << ": mark cannot write " << file << "\n";
    return false;
}

bool ScriptDriver::waitMark(const std::string& file) {
    // The other client's steps up to its mark take real time, as many as a battle's turns.
    std::error_code error;
    for (int i = 0; i < 10; ++i)
        if (waitUntil([&] { return std::filesystem::exists(file, error); })) return true;
    err_ << "line " << lineNumber_ << ": wait-mark " << file << " timed out\n";
    return false;
}

ScriptDriver::ScriptDriver(std::ostream& out, std::ostream& err) : out_(out), err_(err) {
    const char* walk = std::getenv("PQ_TEXT_WALK");
    const std::string_view mode = walk ? walk : "";
    textWalk_ = mode == "1" || mode == "report" || mode == "fail";
    textWalkReports_ = mode == "report" || mode == "fail";
    textWalkFails_ = mode == "fail";
    // The long-texts run: every label laid out as a longer text, so that the walk finds the
    // labels that fit only because their text is short.
    if (const char* longTexts = std::getenv("PQ_LONG_TEXTS");
        longTexts && std::string_view(longTexts) == "1")
        eng::setLabelLengthen(pq::longText);
}

bool ScriptDriver::checkTexts(const std::string& where, const eng::Image* frame) {
    eng::Scene* scene = eng::Director::instance().runningScene();
    const std::vector<pq::TextFault> faults =
        pq::checkTexts(scene, pq::drawWithoutLabels(scene), frame ? *frame : eng::Image());
    for (const pq::TextFault& fault : faults)
        err_ << "line " << lineNumber_ << ": " << where << ": " << fault.describe() << "\n";
    textWalkFaults_ += faults.size();
    if (textWalkReports_ && !faults.empty()) {
        // The survey's list, beside the shots.
        const std::filesystem::path list = shotFolder_ / kTextWalkList;
        std::ofstream out(list, textWalkListed_ ? std::ios::app : std::ios::trunc);
        textWalkListed_ = true;
        for (const pq::TextFault& fault : faults)
            out << where << ": " << fault.describe() << "\n";
    }
    return faults.empty();
}

bool ScriptDriver::shot(const std::string& file) {
    // Shots land in the working folder (or the folder the driver's owner chose), so that a run
    // leaves them where it was started and nowhere else: a plain file name only.
    const std::filesystem::path name(file);
    if (name.empty() || name.has_parent_path() || name.is_absolute() || name == "." ||
        name == "..") {
        err_ << "line " << lineNumber_ << ": a shot takes a plain file name: " << file << "\n";
        return false;
    }
    eng::Renderer& r = eng::Director::instance().renderer();
    if (!r.context()) {
        err_ << "line " << lineNumber_ << ": shot needs a GL context\n";
        return false;
    }
    r.setRasterizing(true);
    frame();
    eng::Image image = r.readPixels();
    r.setRasterizing(drawEveryFrame_);
    image.makeOpaque();
    const std::filesystem::path target = shotFolder_.empty() ? name : shotFolder_ / name;
    if (image.empty() || !image.savePng(target.string())) {
        err_ << "line " << lineNumber_ << ": cannot write " << file << "\n";
        return false;
    }
    return !textWalk_ || checkTexts(file, &image) || textWalkReports_;
}

void ScriptDriver::tree() {
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (!scene) {
        out_ << "(no scene)\n";
        return;
    }
    dumpTree(out_, scene, 0);
}

void ScriptDriver::stats() {
    eng::Director& d = eng::Director::instance();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    out_ << "{\"frames\":" << d.frameCount() << ",\"cpu_ms_p50\":" << percentile(frameMs_, 0.5)
         << ",\"cpu_ms_p99\":" << percentile(frameMs_, 0.99)
         << ",\"draw_calls\":" << d.renderer().lastFrameStats().drawCalls
         << ",\"texture_bytes\":" << eng::Texture::liveBytes()
         << ",\"live_nodes\":" << eng::Node::liveCount() << ",\"peak_rss_kb\":" << usage.ru_maxrss
         << "}\n";
}

void ScriptDriver::battleStats() {
    double total = 0;
    for (double ms : battleFrameMs_)
        total += ms;
    // How many times faster than real time (60 frames a second) the battles' frames ran.
    const double speed = total > 0 ? double(battleFrameMs_.size()) * (1000.0 / 60.0) / total : 0;
    out_ << "{\"battle_frames\":" << battleFrameMs_.size()
         << ",\"cpu_ms_p50\":" << percentile(battleFrameMs_, 0.5)
         << ",\"cpu_ms_p99\":" << percentile(battleFrameMs_, 0.99)
         << ",\"cpu_ms_max\":" << percentile(battleFrameMs_, 1.0)
         << ",\"draw_calls_p50\":" << percentile(battleDrawCalls_, 0.5)
         << ",\"draw_calls_p99\":" << percentile(battleDrawCalls_, 0.99)
         << ",\"draw_calls_max\":" << percentile(battleDrawCalls_, 1.0)
         << ",\"x_real_time\":" << speed << ",\"most_monsters\":" << mostMonsters_
         << ",\"most_layer_children\":" << mostBattleNodes_;
    if (drawEveryFrame_ && !battleWallMs_.empty()) {
        double wall = 0;
        for (double ms : battleWallMs_)
            wall += ms;
        out_ << ",\"frame_ms_p50\":" << percentile(battleWallMs_, 0.5)
             << ",\"frame_ms_p99\":" << percentile(battleWallMs_, 0.99)
             << ",\"frame_ms_max\":" << percentile(battleWallMs_, 1.0)
             << ",\"fps\":" << (wall > 0 ? double(battleWallMs_.size()) * 1000.0 / wall : 0)
             << ",\"peak_rss_mib\":" << peakRssMiB_;
    }
    out_ << "}\n";
}

bool ScriptDriver::setting(const std::string& key, const std::string& value) {
    eng::UserSettings& settings = eng::UserSettings::instance();
    if (value == "true" || value == "false")
        settings.setBool(key, value == "true");
    else
        settings.setString(key, value);
    return true;
}

bool ScriptDriver::openEntry(const std::string& name) {
    for (pq::NavEntryBase* entry : pq::navigation().entries()) {
        if (entry->name() != name) continue;
        bool opened = false;
        if (auto* screen = dynamic_cast<pq::ScreenEntry*>(entry)) {
            opened = screen->open();
        } else if (auto* popup = dynamic_cast<pq::PopupEntry*>(entry)) {
            opened = popup->open() != nullptr;
        } else if (auto* panel = dynamic_cast<pq::PanelEntry*>(entry)) {
            eng::Scene* scene = eng::Director::instance().runningScene();
            eng::Ptr<eng::Node> node = scene && panel->filled() ? (*panel)() : nullptr;
            if (node) scene->addChild(node);
            opened = node != nullptr;
        } else if (auto* made = dynamic_cast<pq::NavEntry<eng::Ptr<eng::Scene>()>*>(entry)) {
            eng::Ptr<eng::Scene> scene = made->filled() ? (*made)() : nullptr;
            if (scene) pq::navigation().changeScene(pq::SceneChange::Replace, scene.get());
            opened = scene != nullptr;
        } else {
            err_ << "line " << lineNumber_ << ": open-entry " << name
                 << " takes arguments; the driver opens entries without any\n";
            return false;
        }
        if (!opened)
            err_ << "line " << lineNumber_ << ": open-entry " << name << " opened nothing\n";
        return opened;
    }
    err_ << "line " << lineNumber_ << ": open-entry: no entry " << name << "\n";
    return false;
}

bool ScriptDriver::relaunch(int64_t closedSeconds) {
    if (!relaunch_) {
        err_ << "line " << lineNumber_ << ": relaunch is not available here\n";
        return false;
    }
    std::string error;
    if (relaunch_(error, closedSeconds)) return true;
    err_ << "line " << lineNumber_ << ": relaunch failed: " << error << "\n";
    return false;
}

bool ScriptDriver::serverCommand(const std::string& what, const std::string& action,
                                 const std::string& value) {
    LocalServerLauncher* launcher = localServerLauncher();
    server::LocalServer* local = launcher ? launcher->running() : nullptr;
    if (!local) {
        err_ << "line " << lineNumber_ << ": no local server in this process\n";
        return false;
    }
    bool ok = true;
    if (action == "latest")
        local->setLatestVersion(value);
    else if (what == "server")
        action == "stop" ? local->stopGame() : void(ok = local->startGame());
    else
        action == "stop" ? local->stopHttp() : void(ok = local->startHttp());
    if (!ok) err_ << "line " << lineNumber_ << ": the " << what << " did not come back\n";
    return ok;
}

bool ScriptDriver::browseLink(bool confirm) {
    std::string link = lastLinkAsked();
    if (link.empty()) {
        err_ << "line " << lineNumber_ << ": the client asked to open no link\n";
        return false;
    }
    if (confirm) link += "#confirm";
    // A profile of its own for each run; the page's text lands beside the shots.
    char folder[] = "/tmp/pq-browser-XXXXXX";
    if (!mkdtemp(folder)) {
        err_ << "line " << lineNumber_ << ": no folder for the browser's profile\n";
        return false;
    }
    const std::string profile = folder;
    const std::string page =
        (shotFolder_.empty() ? std::filesystem::path(".") : shotFolder_) / "browsed-page.html";
    std::vector<std::string> words = {"chromium",
                                      "--headless",
                                      "--no-sandbox",
                                      "--disable-gpu",
                                      "--no-first-run",
                                      "--user-data-dir=" + profile,
                                      "--virtual-time-budget=10000",
                                      "--dump-dom",
                                      link};
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    // The page's text goes to a file beside the shots; the browser's chatter goes nowhere.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, page.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int started = posix_spawnp(&child, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (started != 0) {
        err_ << "line " << lineNumber_ << ": cannot start chromium\n";
        return false;
    }
    // The application keeps running while the page loads: the service answers it.
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) break;
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::error_code ignored;
    std::filesystem::remove_all(profile, ignored);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        err_ << "line " << lineNumber_ << ": the browser failed on the link\n";
        return false;
    }
    return true;
}

bool ScriptDriver::packCommand(const std::string& action, long long bytes) {
    LocalServerLauncher* launcher = localServerLauncher();
    server::LocalServer* local = launcher ? launcher->running() : nullptr;
    if (!local) {
        err_ << "line " << lineNumber_ << ": no local server in this process\n";
        return false;
    }
    if (action == "cut") {
        local->cutNextTransfer(bytes);
        return true;
    }
    if (action == "rate") {
        local->setTransferRate(bytes);
        return true;
    }
    // A new pack: a file of the asked size whose bytes differ from every earlier pack's, so
    // that its stamp is new, and a note that names it. A broken pack also holds an entry whose
    // name climbs out of the download directory, which the client refuses to unpack.
    const int number = ++packsWritten_;
    std::vector<server::PackFile> files;
    if (action == "broken") files.push_back({"../outside.txt", "not to be unpacked\n"});
    std::string filler(size_t(bytes), '\0');
    uint32_t x = 2463534242u + uint32_t(number);
    for (char& c : filler) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = char(x & 0xff);
    }
    files.push_back({"gameResources/update/extra.bin", std::move(filler)});
    files.push_back({"gameResources/update/notes.txt", "pack " + std::to_string(number) + "\n"});
    const std::string folder = workFolder_ + "/pack-" + std::to_string(number);
    std::error_code fileError;
    std::filesystem::create_directories(folder, fileError);
    std::string error;
    if (!server::writePack(files, server::packStamp(files), folder + "/resources.pack", error)) {
        err_ << "line " << lineNumber_ << ": cannot write the pack: " << error << "\n";
        return false;
    }
    std::ofstream(folder + "/stamp.txt") << server::packStamp(files) << "\n";
    local->setPackDir(folder);
    return true;
}

bool ScriptDriver::monkey(uint64_t seed, int64_t frames, const std::string& logFile) {
    eng::Director& d = eng::Director::instance();
    Random48 dice(seed);
    auto below = [&dice](int n) { return n > 0 ? int(dice.lrand48() % n) : 0; };
    auto between = [&dice](float a, float b) { return a + float(dice.drand48()) * (b - a); };
    std::ofstream file;
    if (!logFile.empty()) {
        file.open(logFile, std::ios::trunc);
        if (!file) {
            err_ << "line " << lineNumber_ << ": cannot write " << logFile << "\n";
            return false;
        }
    }
    std::ostream& log = logFile.empty() ? out_ : file;
    log << "# monkey " << seed << " " << frames << "\n";
    const int64_t start = framesRun_;
    auto frameNow = [&] { return framesRun_ - start; };
    int findings = 0;
    auto finding = [&](const std::string& what) {
        ++findings;
        err_ << "line " << lineNumber_ << ": monkey frame " << frameNow() << ": " << what << "\n";
        log << "# finding: " << what << "\n";
        // What was on screen, as the tree's lines and as a picture beside the log.
        if (eng::Scene* scene = d.runningScene()) {
            std::ostringstream nodes;
            dumpTree(nodes, scene, 0);
            std::istringstream lines(nodes.str());
            for (std::string node; std::getline(lines, node);)
                log << "#   " << node << "\n";
        }
        const std::string picture =
            "monkey-" + std::to_string(seed) + "-" + std::to_string(findings) + ".png";
        log << "shot " << picture << "\n" << std::flush;
        shot(picture);
    };
    // The watches, checked after every frame: how long the loading notice has stood, and how
    // many touches in a row found the screen unchanged.
    int loadingFrames = 0, longestLoading = 0;
    int deadTouches = 0;
    uint64_t lastPrint = 0;
    std::set<int> scenesSeen;
    int lastScene = eng::Node::kNoTag - 1;
    auto watch = [&] {
        eng::Scene* scene = d.runningScene();
        const int tag = scene ? scene->tag() : eng::Node::kNoTag;
        if (tag != lastScene) {
            lastScene = tag;
            scenesSeen.insert(tag);
            log << "# scene " << tag << (runningBattle() ? " (a battle)" : "") << ", "
                << eng::Node::liveCount() << " live nodes, " << eng::Texture::liveBytes()
                << " texture bytes\n";
        }
        if (scene && loadingShown(scene)) {
            longestLoading = std::max(longestLoading, ++loadingFrames);
            if (loadingFrames == kMonkeyLoadingFrames)
                finding("a loading notice stayed " + std::to_string(kMonkeyLoadingFrames) +
                        " frames on scene " + std::to_string(scene->tag()));
        } else {
            // A long wait that did end is worth a line of the log, not a finding.
            if (loadingFrames >= kMonkeyLoadingFrames / 6)
                log << "# a loading notice stood " << loadingFrames << " frames\n";
            loadingFrames = 0;
        }
    };
    auto step = [&] {
        frame();
        watch();
    };
    // The screens and popups met: the running scene's own layers.
    std::set<std::string> layersSeen;
    auto touched = [&] {
        if (eng::Scene* scene = d.runningScene())
            for (auto& child : scene->children())
                if (child->isVisible() && layersSeen.insert(child->describe()).second)
                    log << "# layer " << child->describe() << "\n";
        const uint64_t print = screenPrint(d.runningScene());
        if (print != lastPrint || loadingFrames > 0) {
            lastPrint = print;
            deadTouches = 0;
        } else if (++deadTouches == kMonkeyDeadTouches) {
            eng::Scene* scene = d.runningScene();
            finding(std::to_string(kMonkeyDeadTouches) + " touches in a row left scene " +
                    std::to_string(scene ? scene->tag() : eng::Node::kNoTag) + " as it was");
        }
    };
    auto note = [&](const std::string& command) {
        log << "# frame " << frameNow() << "\n" << command << "\n" << std::flush;
    };
    auto point = [](float v) { return std::to_string(std::lround(v)); };
    const eng::Size screen = d.winSize();
    while (frameNow() < frames) {
        if (d.ended()) {
            note("relaunch");
            if (!relaunch()) return false;
            continue;
        }
        const int pause = below(kMonkeyMostPause + 1);
        if (pause > 0) log << "frames " << pause << "\n";
        for (int i = 0; i < pause && frameNow() < frames && !d.ended(); ++i)
            step();
        if (frameNow() >= frames) break;
        if (d.ended()) continue;
        // Now and then the game is closed and started again, as a player would.
        if (below(kMonkeyRelaunchOdds) == 0 && relaunch_) {
            note("relaunch");
            if (!relaunch()) return false;
            continue;
        }
        const int kind = below(100);
        float x = between(0, screen.width), y = between(0, screen.height);
        const ScreenButtons screenButtons = buttonsOnScreen();
        const auto& buttons = screenButtons.items;
        if (kind < 30 && ownTurnOpen() && ownHeroCentre(x, y)) {
            // An aim: the slingshot pulled some way back from the own hero.
            const float x2 = x + between(-220, 220), y2 = y + between(-200, 60);
            note("# aim\ndrag " + point(x) + " " + point(y) + " " + point(x2) + " " + point(y2));
            drag(x, y, x2, y2);
        } else if (kind < 55 && !buttons.empty()) {
            // A button: mostly one of the topmost layer's, which a popup's buttons are; now and
            // then pressed two or three times in a row, as an impatient player would before the
            // answer to the first press came.
            std::vector<eng::MenuItem*> pick;
            for (auto& [item, layer] : buttons)
                if (below(10) < 3 || screenButtons.onTop(layer)) pick.push_back(item);
            if (pick.empty()) pick.push_back(buttons.back().first);
            const eng::Rect box = worldBox(pick[size_t(below(int(pick.size())))]);
            const int presses = below(8) == 0 ? 2 + below(2) : 1;
            for (int i = 0; i < presses; ++i) {
                note("tap " + point(box.midX()) + " " + point(box.midY()));
                tap(box.midX(), box.midY());
            }
        } else if (kind < 63 && !buttons.empty()) {
            // A back press: the button of the topmost layer nearest its top right corner, where
            // the close and return buttons stand.
            eng::MenuItem* back = nullptr;
            float best = -1e9f;
            for (auto& [item, layer] : buttons) {
                const eng::Rect box = worldBox(item);
                if (screenButtons.onTop(layer) && box.midX() + box.midY() > best) {
                    best = box.midX() + box.midY();
                    back = item;
                }
            }
            const eng::Rect box = worldBox(back);
            note("# back\ntap " + point(box.midX()) + " " + point(box.midY()));
            tap(box.midX(), box.midY());
        } else if (kind < 80) {
            note("tap " + point(x) + " " + point(y));
            tap(x, y);
        } else if (kind < 93) {
            const float x2 = between(0, screen.width), y2 = between(0, screen.height);
            note("drag " + point(x) + " " + point(y) + " " + point(x2) + " " + point(y2));
            drag(x, y, x2, y2);
        } else if (kind < 96) {
            const float spread = between(-120, 120);
            note("pinch " + point(x) + " " + point(y) + " " + point(spread));
            pinch(x, y, spread);
        } else {
            // A text to whatever field has the focus: digits (long enough to overflow any
            // number), letters, or both, sometimes with a return.
            static constexpr std::string_view kChars = "0123456789abcXYZ -_.";
            std::string text;
            const int length = 1 + below(24);
            const int alphabet = below(3) == 0 ? 10 : int(kChars.size());
            for (int i = 0; i < length; ++i)
                text += kChars[size_t(below(alphabet))];
            const bool enter = below(3) == 0;
            note("type \"" + text + (enter ? "\\n" : "") + "\"");
            d.queueText(text);
            if (enter) d.queueReturn();
            step();
        }
        watch();
        touched();
    }
    std::string scenes;
    for (int tag : scenesSeen)
        scenes += " " + std::to_string(tag);
    log << "# monkey done: " << frameNow() << " frames, " << findings << " findings, scenes"
        << scenes << ", " << layersSeen.size() << " layers, loading notice at most "
        << longestLoading << " frames\n";
    out_ << "monkey " << seed << ": " << frameNow() << " frames, " << findings
         << " findings, scenes" << scenes << ", " << layersSeen.size() << " layers\n";
    return findings == 0;
}

struct ScriptDriver::Args {
    const Command& command;
    const std::string& line;
    /// Everything after the command, trimmed.
    std::string rest;
    /// The same, word by word.
    std::istringstream words;
    Args(const Command& command, const std::string& line, std::string rest)
        : command(command), line(line), rest(std::move(rest)), words(this->rest) {}
    /// Reads the next words into `values`; false when one is missing or does not fit.
    template <class... T>
    bool read(T&... values) {
        return bool((words >> ... >> values));
    }
    /// What is left after the words read so far.
    std::string remainder() {
        std::string left;
        std::getline(words >> std::ws, left);
        return left;
    }
};

bool ScriptDriver::bad(const Args& args, std::string_view why) {
    err_ << "line " << lineNumber_ << ": ";
    if (why.empty())
        err_ << args.command.name << " needs " << args.command.shape;
    else
        err_ << why;
    err_ << ": " << args.line << "\n";
    return false;
}

const ScriptDriver::Command ScriptDriver::kCommands[] = {
    {"tap", "X Y",
     [](ScriptDriver& d, Args& a) {
         float x, y;
         return a.read(x, y) ? d.tap(x, y) : d.bad(a);
     }},
    {"tap-text", "TEXT", [](ScriptDriver& d, Args& a) { return d.tapText(unquote(a.rest)); }},
    {"tap-item", "TAG",
     [](ScriptDriver& d, Args& a) {
         int tag;
         return a.read(tag) ? d.tapItem(tag) : d.bad(a);
     }},
    {"drag", "X1 Y1 X2 Y2",
     [](ScriptDriver& d, Args& a) {
         float x1, y1, x2, y2;
         return a.read(x1, y1, x2, y2) ? d.drag(x1, y1, x2, y2) : d.bad(a);
     }},
    {"pinch", "X Y SPREAD",
     [](ScriptDriver& d, Args& a) {
         float x, y, spread;
         return a.read(x, y, spread) ? d.pinch(x, y, spread) : d.bad(a);
     }},
    {"type", "TEXT",
     [](ScriptDriver& d, Args& a) {
         d.type(unquote(a.rest));
         return true;
     }},
    {"erase", "a count of characters",
     [](ScriptDriver& d, Args& a) {
         int n;
         if (!a.read(n) || n < 0) return d.bad(a);
         for (int i = 0; i < n; ++i)
             eng::Director::instance().queueDeleteBackward();
         d.frame();
         return true;
     }},
    {"frames", "a count",
     [](ScriptDriver& d, Args& a) {
         int n;
         if (!a.read(n) || n < 0) return d.bad(a);
         for (int i = 0; i < n && !eng::Director::instance().ended(); ++i)
             d.frame();
         return true;
     }},
    {"wait-scene", "TAG",
     [](ScriptDriver& d, Args& a) {
         int tag;
         return a.read(tag) ? d.waitScene(tag) : d.bad(a);
     }},
    {"wait-text", "TEXT", [](ScriptDriver& d, Args& a) { return d.waitText(unquote(a.rest)); }},
    {"wait-node", "NAME", [](ScriptDriver& d, Args& a) { return d.waitNode(unquote(a.rest)); }},
    {"wait-gone", "NAME", [](ScriptDriver& d, Args& a) { return d.waitGone(unquote(a.rest)); }},
    {"shot", "FILE.png",
     [](ScriptDriver& d, Args& a) { return a.rest.empty() ? d.bad(a) : d.shot(unquote(a.rest)); }},
    {"tree", "",
     [](ScriptDriver& d, Args&) {
         d.tree();
         return true;
     }},
    {"stats", "",
     [](ScriptDriver& d, Args&) {
         d.stats();
         return true;
     }},
    {"setting", "KEY VALUE",
     [](ScriptDriver& d, Args& a) {
         std::string key;
         if (!a.read(key)) return d.bad(a);
         const std::string value = a.remainder();
         return value.empty() ? d.bad(a) : d.setting(key, unquote(value));
     }},
    {"relaunch", "nothing, or after SECONDS",
     [](ScriptDriver& d, Args& a) {
         std::string after;
         int64_t seconds = 0;
         if (a.read(after) && (after != "after" || !a.read(seconds) || seconds < 0))
             return d.bad(a);
         return d.relaunch(seconds);
     }},
    {"server", "stop or start",
     [](ScriptDriver& d, Args& a) {
         std::string action;
         a.read(action);
         if (action != "stop" && action != "start") return d.bad(a);
         return d.serverCommand("server", action, "");
     }},
    {"directory", "stop, start or latest VERSION",
     [](ScriptDriver& d, Args& a) {
         std::string action, version;
         a.read(action, version);
         const bool latest = action == "latest" && !version.empty();
         if (action != "stop" && action != "start" && !latest) return d.bad(a);
         return d.serverCommand("directory", action, version);
     }},
    {"browse-link", "nothing or confirm",
     [](ScriptDriver& d, Args& a) {
         std::string action;
         a.read(action);
         if (!action.empty() && action != "confirm") return d.bad(a);
         return d.browseLink(action == "confirm");
     }},
    {"pack", "newer, broken, cut or rate and a byte count",
     [](ScriptDriver& d, Args& a) {
         std::string action;
         long long bytes = -1;
         if (!a.read(action, bytes) || bytes < 0 ||
             (action != "newer" && action != "broken" && action != "cut" && action != "rate"))
             return d.bad(a);
         return d.packCommand(action, bytes);
     }},
    {"pace", "a speed-up of 1 or more",
     [](ScriptDriver& d, Args& a) {
         int64_t n;
         if (!a.read(n) || n < 1) return d.bad(a);
         d.maxSpeedup_ = n;
         // The pacing measures from here on.
         d.realStartMs_ = -1;
         return true;
     }},
    {"digest", "FILE",
     [](ScriptDriver& d, Args& a) {
         if (a.rest.empty()) return d.bad(a);
         d.digestFile_ = unquote(a.rest);
         return true;
     }},
    {"wait-round", "N",
     [](ScriptDriver& d, Args& a) {
         int round;
         return a.read(round) ? d.waitRound(round) : d.bad(a);
     }},
    {"tap-until-scene", "X Y TAG",
     [](ScriptDriver& d, Args& a) {
         float x, y;
         int tag;
         return a.read(x, y, tag) ? d.tapUntil({{x, y}}, tag, "") : d.bad(a);
     }},
    {"tap-until-node", "X Y [X Y ...] NAME",
     [](ScriptDriver& d, Args& a) {
         float x, y;
         if (!a.read(x, y)) return d.bad(a);
         // More points may follow the first: they are tapped in turn (a screen and back).
         std::vector<eng::Vec2> points{{x, y}};
         std::string rest = a.remainder();
         for (;;) {
             std::istringstream more(rest);
             float mx, my;
             std::string left;
             if (!(more >> mx >> my) || !std::getline(more >> std::ws, left)) break;
             points.emplace_back(mx, my);
             rest = left;
         }
         const std::string name = unquote(rest);
         return name.empty() ? d.bad(a) : d.tapUntil(points, 0, name);
     }},
    {"lag", "SEED PERCENT MS (a percent of 0 to 100)",
     [](ScriptDriver& d, Args& a) {
         int64_t seed;
         int percent, mostMs;
         if (!a.read(seed, percent, mostMs) || percent < 0 || percent > 100 || mostMs < 0)
             return d.bad(a);
         d.lagDice_.seed48(uint64_t(seed));
         d.lagPercent_ = mostMs > 0 ? percent : 0;
         d.lagMostMs_ = mostMs;
         return true;
     }},
    {"wait-real", "SECONDS",
     [](ScriptDriver& d, Args& a) {
         int seconds;
         if (!a.read(seconds) || seconds < 0) return d.bad(a);
         d.waitRealMs_ = int64_t(seconds) * 1000;
         return true;
     }},
    {"check-texts", "", [](ScriptDriver& d, Args&) { return d.checkTexts("check-texts"); }},
    {"quick-taps", "on or off",
     [](ScriptDriver& d, Args& a) {
         if (a.rest != "on" && a.rest != "off") return d.bad(a);
         d.quickTaps_ = a.rest == "on";
         return true;
     }},
    {"text-walk", "on or off",
     [](ScriptDriver& d, Args& a) {
         if (a.rest != "on" && a.rest != "off") return d.bad(a);
         d.textWalk_ = a.rest == "on";
         return true;
     }},
    {"wait-own-turn", "", [](ScriptDriver& d, Args&) { return d.waitTurn(true); }},
    {"wait-rival-turn", "", [](ScriptDriver& d, Args&) { return d.waitTurn(false); }},
    {"wait-game-over", "", [](ScriptDriver& d, Args&) { return d.waitGameOver(); }},
    {"aim", "DX DY [FILE.png]",
     [](ScriptDriver& d, Args& a) {
         float dx, dy, x, y;
         if (!a.read(dx, dy)) return d.bad(a);
         if (!d.ownHeroFor("aim", x, y)) return false;
         std::string file;
         a.read(file);
         return d.drag(x, y, x + dx, y + dy, unquote(file));
     }},
    {"hold-hero", "DX DY FRAMES",
     [](ScriptDriver& d, Args& a) {
         float dx, dy, x, y;
         int frames;
         if (!a.read(dx, dy, frames) || frames < 0) return d.bad(a);
         return d.ownHeroFor("hold-hero", x, y) && d.hold(x + dx, y + dy, frames);
     }},
    {"fire-until-game-over", "[tap X Y ...] DX DY [DX DY ...]",
     [](ScriptDriver& d, Args& a) {
         // Taps first (the bottom bar's skills to arm at every turn), then the aims.
         std::vector<std::pair<float, float>> taps, aims;
         float dx, dy;
         std::string word;
         while (a.words >> std::ws && a.words.peek() == 't' && a.read(word)) {
             if (word != "tap" || !a.read(dx, dy))
                 return d.bad(a, "fire-until-game-over takes tap X Y before its aims");
             taps.emplace_back(dx, dy);
         }
         while (a.read(dx, dy))
             aims.emplace_back(dx, dy);
         if (aims.empty() || !(a.words >> std::ws).eof())
             return d.bad(a, "fire-until-game-over needs DX DY pairs");
         return d.fireUntilGameOver(taps, aims);
     }},
    {"ai-hero", "[monsters]",
     [](ScriptDriver& d, Args& a) {
         if (!a.rest.empty() && a.rest != "monsters")
             return d.bad(a, "ai-hero takes only \"monsters\"");
         d.aiHero_ = true;
         d.aiAtMonsters_ = a.rest == "monsters";
         return true;
     }},
    {"battle-stats", "",
     [](ScriptDriver& d, Args&) {
         d.battleStats();
         return true;
     }},
    {"outcome", "FILE",
     [](ScriptDriver& d, Args& a) {
         if (a.rest.empty()) return d.bad(a);
         d.outcomeFile_ = unquote(a.rest);
         return true;
     }},
    {"mark", "FILE",
     [](ScriptDriver& d, Args& a) {
         if (a.rest.empty()) return d.bad(a);
         return d.mark(unquote(a.rest));
     }},
    {"wait-mark", "FILE",
     [](ScriptDriver& d, Args& a) {
         if (a.rest.empty()) return d.bad(a);
         return d.waitMark(unquote(a.rest));
     }},
    {"open-entry", "NAME",
     [](ScriptDriver& d, Args& a) {
         std::string name;
         return a.read(name) ? d.openEntry(name) : d.bad(a);
     }},
    {"steps", "NAME",
     [](ScriptDriver& d, Args& a) {
         std::string name;
         return a.read(name) ? d.runSteps(name) : d.bad(a);
     }},
    {"monkey", "SEED FRAMES [LOG]",
     [](ScriptDriver& d, Args& a) {
         uint64_t seed;
         int64_t frames;
         if (!a.read(seed, frames) || frames < 0) return d.bad(a);
         std::string file;
         a.read(file);
         return d.monkey(seed, frames, unquote(file));
     }},
};

bool ScriptDriver::run(const std::string& raw) {
    ++lineNumber_;
    const std::string line = trim(raw);
    if (line.empty() || line[0] == '#') return true;
    std::istringstream in(line);
    std::string name, rest;
    in >> name;
    std::getline(in, rest);
    for (const Command& command : kCommands)
        if (command.name == name) {
            Args args(command, line, trim(rest));
            return command.run(*this, args);
        }
    err_ << "line " << lineNumber_ << ": unknown command: " << line << "\n";
    return false;
}

bool ScriptDriver::tapText(const std::string& text) {
    eng::Node* found = findText(eng::Director::instance().runningScene(), text);
    if (!found || !shownOnScreen(found)) {
        err_ << "line " << lineNumber_ << ": no visible text \"" << text << "\"\n";
        return false;
    }
    eng::Node* target = found;
    for (eng::Node* p = found; p; p = p->parent())
        if (dynamic_cast<eng::MenuItem*>(p)) {
            target = p;
            break;
        }
    eng::Rect box = worldBox(target);
    return tap(box.midX(), box.midY());
}

bool ScriptDriver::tapItem(int tag) {
    eng::Director& d = eng::Director::instance();
    eng::MenuItem* item = nullptr;
    auto shown = [&] {
        item = findMenuItem(d.runningScene(), tag);
        return item && centreOnScreen(item);
    };
    if (!waitUntil(shown)) {
        err_ << "line " << lineNumber_ << ": no menu item " << tag << " on screen\n";
        return false;
    }
    eng::Rect box = worldBox(item);
    return tap(box.midX(), box.midY());
}

void ScriptDriver::type(const std::string& text) {
    eng::Director& d = eng::Director::instance();
    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string part = text.substr(start, nl == std::string::npos ? nl : nl - start);
        if (!part.empty()) d.queueText(part);
        if (nl == std::string::npos) break;
        d.queueReturn();
        start = nl + 1;
    }
    frame();
}

bool ScriptDriver::tapUntil(const std::vector<eng::Vec2>& points, int tag,
                            const std::string& name) {
    const bool scene = name.empty();
    eng::Director& d = eng::Director::instance();
    int sinceTap = kTapInterval;
    size_t next = 0;
    auto arrived = [&] {
        if (scene ? d.runningScene() && d.runningScene()->tag() == tag
                  : findNode(d.runningScene(), name) != nullptr)
            return true;
        if (++sinceTap >= kTapInterval) {
            sinceTap = 0;
            tap(points[next].x, points[next].y);
            next = (next + 1) % points.size();
        }
        return false;
    };
    // As long as a wait for a battle's end: a fight may stand between the taps.
    for (int i = 0; i < (scene ? 1 : 100); ++i)
        if (waitUntil(arrived)) return true;
    err_ << "line " << lineNumber_ << ": " << (scene ? "tap-until-scene " : "tap-until-node ")
         << (scene ? std::to_string(tag) : name) << " timed out\n";
    return false;
}

bool ScriptDriver::waitRound(int round) {
    for (int i = 0; i < 10; ++i)
        if (waitUntil([&] { return battleRound() >= round; })) return true;
    err_ << "line " << lineNumber_ << ": wait-round " << round << " timed out (round "
         << battleRound() << ")\n";
    return false;
}

bool ScriptDriver::waitGameOver() {
    for (int i = 0; i < 100; ++i)
        if (waitUntil([&] {
                BattleField* field = runningBattle();
                return field && field->m_gameOver;
            }))
            return true;
    err_ << "line " << lineNumber_ << ": wait-game-over timed out (round " << battleRound()
         << ")\n";
    return false;
}

bool ScriptDriver::waitTurn(bool own) {
    for (int i = 0; i < 10; ++i)
        if (waitUntil([&] { return own ? ownTurnOpen() : rivalTurn(); })) return true;
    err_ << "line " << lineNumber_ << ": " << (own ? "wait-own-turn" : "wait-rival-turn")
         << " timed out (round " << battleRound() << ")\n";
    return false;
}

bool ScriptDriver::ownHeroFor(std::string_view command, float& x, float& y) {
    if (ownHeroCentre(x, y)) return true;
    err_ << "line " << lineNumber_ << ": " << command << " needs the own hero in a battle\n";
    return false;
}

bool ScriptDriver::fireUntilGameOver(const std::vector<std::pair<float, float>>& taps,
                                     const std::vector<std::pair<float, float>>& aims) {
    auto decided = [&] {
        BattleField* field = runningBattle();
        return field && field->m_gameOver;
    };
    // The own turns one after another, each aimed at the next of the pairs, round and round.
    for (size_t turn = 0; !decided(); ++turn) {
        bool open = false;
        for (int i = 0; i < 100 && !open && !decided(); ++i)
            open = waitUntil([&] { return decided() || ownTurnOpen(); });
        if (decided()) break;
        float x, y;
        if (!open || !ownHeroCentre(x, y)) {
            err_ << "line " << lineNumber_ << ": fire-until-game-over: no own turn came (round "
                 << battleRound() << ")\n";
            return false;
        }
        // The bottom bar slides up with the turn before its buttons take a touch.
        if (!taps.empty())
            for (int i = 0; i < kArmFrames; ++i)
                frame();
        for (const auto& [tx, ty] : taps) {
            tap(tx, ty);
            for (int i = 0; i < kArmTapFrames; ++i)
                frame();
        }
        if (!taps.empty() && !ownHeroCentre(x, y)) {
            err_ << "line " << lineNumber_ << ": fire-until-game-over: no own hero after "
                 << "arming (round " << battleRound() << ")\n";
            return false;
        }
        const auto [ax, ay] = aims[turn % aims.size()];
        if (!drag(x, y, x + ax, y + ay, "")) return false;
        // Out of the turn before the next is looked for.
        waitUntil([&] { return decided() || !ownTurnOpen(); });
    }
    return true;
}

void ScriptDriver::recordFailure() {
    // What the screen showed when the line failed: its picture, and its texts for the log.
    const std::string file = "failed-line-" + std::to_string(lineNumber_) + ".png";
    if (shot(file)) err_ << "the screen at the failure: " << file << "\n";
    std::vector<std::string> texts;
    collectTexts(eng::Director::instance().runningScene(), texts);
    err_ << "texts on screen:";
    for (const std::string& t : texts)
        err_ << " \"" << t << "\"";
    err_ << "\n";
}

bool ScriptDriver::runSteps(const std::string& name) {
    // A plain name only: a script never reaches outside its own folder.
    const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
    if (!plain) {
        err_ << "line " << lineNumber_ << ": steps takes a plain name: " << name << "\n";
        return false;
    }
    constexpr int kMostDepth = 4;
    if (stepsDepth_ >= kMostDepth) {
        err_ << "line " << lineNumber_ << ": steps run " << kMostDepth << " deep: " << name << "\n";
        return false;
    }
    const std::filesystem::path path = scriptFolder_ / (name + ".steps");
    std::ifstream file(path);
    if (!file) {
        err_ << "line " << lineNumber_ << ": cannot read " << path.string() << "\n";
        return false;
    }
    // The lines are told by their place in the steps file.
    const int outerLine = lineNumber_;
    lineNumber_ = 0;
    ++stepsDepth_;
    bool ok = true;
    std::string line;
    while (ok && std::getline(file, line)) {
        ok = run(line);
        if (eng::Director::instance().ended()) break;
    }
    if (!ok) err_ << "  in " << name << ".steps, from line " << outerLine << "\n";
    --stepsDepth_;
    lineNumber_ = outerLine;
    return ok;
}

int ScriptDriver::runScript(std::istream& script) {
    std::string line;
    while (std::getline(script, line)) {
        if (!run(line)) {
            recordFailure();
            return 1;
        }
        if (eng::Director::instance().ended()) break;
    }
    if (textWalkFails_ && textWalkFaults_ > 0) {
        err_ << "text walk: " << textWalkFaults_
             << " labels at fault on the shots, each on a line above (also in " << kTextWalkList
             << " beside the shots)\n";
        return 1;
    }
    if (!missing_.empty()) {
        err_ << "missing resources:";
        for (auto& m : missing_)
            err_ << " " << m;
        err_ << "\n";
        return 1;
    }
    return 0;
}

int runDriveTool(int argc, const char* const* argv) {
    ParsedOptions parsed = parseHostOptions(argc, argv, "pelloquin-drive", "script");
    if (!parsed.options) {
        (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message << "\n";
        return parsed.exitCode;
    }
    HostOptions& options = *parsed.options;
    if (options.positional.size() != 1) {
        std::cerr << "pelloquin-drive: give one script file, or - for standard input\n";
        return 2;
    }
    options.launch.headless = true;
    std::string error;
    // PQ_DRIVE_DRAW=threads|one draws every frame at 1280 x 720, with the rasterizer's own
    // threads or on one thread, for the benchmarks that measure frames as a player sees them.
    const char* drawEvery = std::getenv("PQ_DRIVE_DRAW");
    const bool drawn = drawEvery && (std::string_view(drawEvery) == "threads" ||
                                     std::string_view(drawEvery) == "one");
    auto context =
        eng::HeadlessContext::create(drawn ? 1280 : 960, drawn ? 720 : 640, &error,
                                     drawn && std::string_view(drawEvery) == "threads"
                                         ? eng::HeadlessContext::Rasterizer::DriverThreads
                                         : eng::HeadlessContext::Rasterizer::CallingThread);
    if (!context) {
        std::cerr << "pelloquin-drive: no headless GL (" << error << ")\n";
        return 3;
    }
    static ManualClock virtualClock;
    setClock(&virtualClock);
    eng::Director& director = eng::Director::instance();
    director.renderer().attach(context.get());
    director.renderer().setRasterizing(drawn);
    ScriptDriver driver(std::cout, std::cerr);
    driver.setDrawEveryFrame(drawn);
    eng::setMissingResourceHandler([&](eng::ResourceKind kind, std::string_view name) {
        driver.noteMissing(std::string(eng::resourceKindName(kind)) + ":" + std::string(name));
    });
    if (!localServerLauncher()) setLocalServerLauncher(makeInProcessServer());
    std::unique_ptr<eng::Application> app = startApplication(options, error);
    if (!app) {
        stopServices();
        if (!error.empty()) std::cerr << "pelloquin-drive: " << error << "\n";
        return 1;
    }
    driver.setWorkFolder(options.launch.dataDir + "/drive");
    driver.setRelauncher([&](std::string& why, int64_t closedSeconds) {
        director.reset();
        app.reset();
        // The time the game stays closed passes on the clock the local server reads too.
        virtualClock.advance(closedSeconds * 1000);
        app = startApplication(options, why);
        return app != nullptr;
    });
    int code = 0;
    const std::string& script = options.positional.front();
    if (script == "-") {
        code = driver.runScript(std::cin);
    } else {
        std::ifstream file(script);
        if (!file) {
            std::cerr << "pelloquin-drive: cannot read " << script << "\n";
            code = 2;
        } else {
            driver.setScriptFolder(std::filesystem::path(script).parent_path());
            code = driver.runScript(file);
        }
    }
    director.reset();
    app.reset();
    stopServices();
    eng::setMissingResourceHandler(nullptr);
    director.renderer().attach(nullptr);
    setClock(nullptr);
    return code;
}

} // namespace pq
