/*
 * Turns touches into corner codes and matches the end of their history against stored sequences. A
 * touch goes from touchBegan through checkPosition and cornerCode to CornerSequences::touch, which
 * runs a matching registration while the hidden mode is on and then tests for the opening
 * sequence. CheatLayer is the touch and message side, while CornerSequences holds the history, the
 * mode and the registrations. InitData adds the panel's own two sequences, whose ids depend on how
 * many registrations came before.
 */
#include "hub/CheatLayer.h"

#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "engine/Director.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "protocol/square/SquareMessages.h"
#include "protocol/wedding/WeddingMessages.h"

#include <algorithm>

namespace pq {

int cornerCode(eng::Vec2 p, eng::Size window) {
    const float w = window.width, h = window.height;
    // Heights count from the bottom. In a window of 960 by 640 the point (100, 600) is left of 320
    // and above 426.7, which gives 1, while (500, 600) lies in the middle third and gives 0.
    const bool low = p.y<h / 3, high = p.y> h * 2 / 3;
    if (p.x < w / 3) return low ? 2 : high ? 1 : 0;
    if (p.x > w * 2 / 3) return low ? 4 : high ? 3 : 0;
    return 0;
}

int CornerSequences::registerCheat(std::vector<int> sequence, const void* target, Callback callback,
                                   WeakLifeline owner) {
    if (sequence.empty()) return -1;
    // Must be read before owner is moved below. The flag tells a registration made without an
    // owner, which may run at any time, from one whose owner has gone since.
    const bool owned = !owner.expired();
    ++lastId_;
    // The leading element is dropped and not compared with the id given out here, which comes from
    // lastId_ alone.
    std::vector<int> codes(sequence.begin() + 1, sequence.end());
    registrations_.push_back(
        {lastId_, std::move(codes), target, callback, std::move(owner), owned});
    return lastId_;
}

void CornerSequences::unregisterTarget(const void* target) {
    std::erase_if(registrations_, [&](const Registration& r) { return r.target == target; });
}

bool CornerSequences::endsWith(const std::vector<int>& codes) const {
    // A registration with no codes after its id would otherwise match every history.
    if (codes.empty() || history_.size() < codes.size()) return false;
    return std::equal(codes.begin(), codes.end(), history_.end() - codes.size());
}

int CornerSequences::checkTrigger() {
    if (history_.size() < kMinTrigger) return -1;
    // Goes from the newest to the oldest, so of two sequences that match the same touches the
    // later registration wins.
    for (auto it = registrations_.rbegin(); it != registrations_.rend(); ++it) {
        if (!endsWith(it->codes)) continue;
        // Copied first, because the callback may add or remove registrations and so invalidate the
        // iterator.
        const int id = it->id;
        callback(id);
        history_.clear();
        return id;
    }
    return -1;
}

CornerSequences::Outcome CornerSequences::touch(int code) {
    Outcome outcome;
    history_.push_back(code);
    // The code that makes the history 1001 long is dropped with the rest, so a sequence under way
    // at that moment has to be started over.
    if (history_.size() > kMaxHistory) history_.clear();
    // All of a registration goes together, and the ids start again.
    if (registrations_.size() > kMaxRegistrations) {
        registrations_.clear();
        lastId_ = -1;
    }
    // Runs before the opening is tested, so the touch that switches the mode on cannot also run a
    // registration. After a run the history is empty and the opening cannot match on that touch.
    if (hidden_) outcome.triggered = checkTrigger();
    outcome.toggled = checkCheatOpen();
    return outcome;
}

// The opening overlaps itself: after 1 3 2 4 1 3 2 4 1 the four touches 3 2 4 1 complete it again
// and switch the mode back, unless a registration ran in between and emptied the history.
bool CornerSequences::checkCheatOpen() {
    // The history stays, so the opening's last codes may begin the next sequence.
    if (!endsWith(opening_)) return false;
    hidden_ = !hidden_;
    return true;
}

void CornerSequences::callback(int id) const {
    for (const Registration& r : registrations_) {
        if (r.id != id) continue;
        if (r.owned && r.owner.expired()) return;
        if (r.callback) r.callback(id);
        return;
    }
}

} // namespace pq

namespace {

constexpr int kToggleSound = 3;
/// The build's opening sequence and the panel's own two sequences.
const std::vector<int> kOpening{1, 3, 2, 4, 1, 3, 2, 4, 1};
constexpr int kSquareCodes[] = {2, 2, 4, 4, 3};
constexpr int kMaritalCodes[] = {4, 4, 2, 2, 1};

} // namespace

CheatLayer* CheatLayer::sharedCheat() {
    // One panel for the life of the process: the reference it is made with is never given
    // back, so it outlives every scene and is not torn down after the engine at exit.
    static CheatLayer* instance = new CheatLayer();
    return instance;
}

CheatLayer::CheatLayer() : sequences_(kOpening) {}

void CheatLayer::attachTo(eng::Node* screen) {
    if (!screen) return;
    eng::Ptr<CheatLayer> self(this);
    if (parent()) removeFromParent(true);
    screen->addChild(this);
}

void CheatLayer::registerCheat(std::vector<int> sequence, const void* target,
                               pq::CornerSequences::Callback fn, pq::WeakLifeline owner) {
    // The returned id is dropped, so a caller that needs it reads getIndex beforehand, as InitData
    // does.
    sequences_.registerCheat(std::move(sequence), target, std::move(fn), std::move(owner));
}

void CheatLayer::InitData() {
    const pq::Size window = WUtil::GetWindowSize();
    setPositionAtAnchor(true);
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    setContentSize(eng::Size(window.width, window.height));
    setPosition(eng::Vec2(window.width / 2, window.height / 2));
    setIsTouchEnabled(true);
    auto own = [this](const int(&codes)[5]) {
        std::vector<int> sequence{getIndex()};
        sequence.insert(sequence.end(), std::begin(codes), std::end(codes));
        registerCheat(
            std::move(sequence), this, [this](int id) { ownCallback(id); }, lifeline());
    };
    // Read before the two registrations, which must follow each other directly. With three earlier
    // ones this is 3, the square gets 3 and the marital status 4, and ownCallback works out 4 - 3
    // = 1.
    ownFirstId_ = getIndex();
    own(kSquareCodes);
    own(kMaritalCodes);
}

void CheatLayer::ownCallback(int id) {
    // Ids count from the first of the panel's own registrations.
    switch (id - ownFirstId_) {
    case kSquareId: Send(std::make_unique<SquareGetInfo>(), true, true); return;
    case kMaritalStatusId: Send(std::make_unique<WeddingGetMaritalStatus>(), true, true); return;
    default: return;
    }
}

bool CheatLayer::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        return false;
    }
    return true;
}

void CheatLayer::registerWithTouchDispatcher() {
    // Ahead of the menus, so that every touch is seen; it is never claimed.
    eng::Director::instance().touchDispatcher().addTargetedDelegate(
        this, eng::TouchDispatcher::kMenuPriority - 1, false);
}

bool CheatLayer::touchBegan(eng::Touch* touch) {
    // InitData centres the layer and gives it the window's size, so its node space starts at the
    // lower left corner, as cornerCode expects.
    checkPosition(convertToNodeSpace(touch->location()));
    return false;
}

void CheatLayer::checkPosition(eng::Vec2 point) {
    lastTouch_ = point;
    const pq::Size window = WUtil::GetWindowSize();
    const auto outcome =
        sequences_.touch(pq::cornerCode(point, eng::Size(window.width, window.height)));
    // The sound marks a switch of the mode in either direction; a registration that runs gives no
    // sound here.
    if (outcome.toggled) WMusic::shareMusic().PlaySound(kToggleSound);
}
