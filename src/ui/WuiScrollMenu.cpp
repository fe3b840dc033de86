/*
 * Scrolls a column or row of menu items inside a clip. In a column the first item carries the
 * motion: flings and bounces run on it alone, and scrollItemsOrder, scheduled per frame, lines the
 * others up below it. The checks that turn an overshoot into a bounce run on the menu itself,
 * under a tag of their own. A touch is claimed only when it lands on an item; it then either taps
 * that item or, once it has moved far enough, drags the content.
 */
#include "ui/WuiScrollMenu.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Ease.h"
#include "engine/InstantActions.h"
#include "engine/Touch.h"
#include "ui/ClipPixels.h"

#include <vector>

namespace {

/// Checks run through the time of a fling.
constexpr int kFlingChecks = 100;

float itemHeight(const eng::Node* n) {
    return n->contentSize().height * n->scaleY();
}
float itemWidth(const eng::Node* n) {
    return n->contentSize().width * n->scaleX();
}

eng::Ptr<eng::FiniteTimeAction> easedMove(eng::Vec2 delta, float maxTime) {
    float d = delta.x != 0 ? delta.x : delta.y;
    return eng::easeExponentialOut(eng::MoveBy::create(
        zrQoxScroll::disNeedTime(d, WuiScrollMenu::kMinMoveTime, maxTime), delta));
}

} // namespace

WuiScrollMenu::WuiScrollMenu() {
    anchor_ = eng::Vec2(0, 0);
}

eng::Ptr<WuiScrollMenu> WuiScrollMenu::node() {
    return eng::Ptr<WuiScrollMenu>::adopt(new WuiScrollMenu());
}

eng::Ptr<WuiScrollMenu> WuiScrollMenu::menuWithItems(std::initializer_list<eng::MenuItem*> items) {
    return fill(node(), items);
}

eng::Ptr<WuiScrollMenu> WuiScrollMenu::menuWithItem(eng::MenuItem* item) {
    return menuWithItems({item});
}

float WuiScrollMenu::contentScale() {
    return eng::Director::instance().contentScaleFactor();
}

void WuiScrollMenu::setClipContentSizeInPixels(eng::Size size) {
    clipRect_.size = pq::pixelsToPoints(size);
}

void WuiScrollMenu::setClipPositionInPixels(eng::Vec2 origin) {
    clipRect_.origin = pq::pixelsToPoints(origin);
}

eng::Rect WuiScrollMenu::getClipRectInPixels() const {
    return pq::pointsToPixels(clipRect_);
}

// Layout ---------------------------------------------------------------------------------------

void WuiScrollMenu::alignItemsVerticallyWithPadding(float gap, bool inClip) {
    itemGap_.height = gap;
    direction_ = kVertical;
    // With the count already known, the next scrollItemsOrder does not take these items for newly
    // added ones, which could start a scroll to the end.
    knownCount_ = int(childCount());
    if (inClip && clipEnabled_) {
        // Each item hangs from its top centre: with the clip's top at 400, items 100 high and a
        // gap of 10, the tops stand at 400, 290 and 180.
        float y = clipRect_.maxY();
        for (auto& child : children_) {
            child->setAnchorPoint(eng::Vec2(0.5f, 1));
            child->setPosition(clipRect_.midX(), y);
            y -= itemHeight(child) + gap;
        }
    } else {
        eng::Menu::alignItemsVertically(gap);
    }
    schedule(&WuiScrollMenu::scrollItemsOrder);
    scrollCheckMorePage();
}

void WuiScrollMenu::alignItemsHorizontallyWithPadding(float gap, bool inClip) {
    itemGap_.width = gap;
    direction_ = kHorizontal;
    if (!inClip) {
        eng::Menu::alignItemsHorizontally(gap);
        return;
    }
    // The row starts at the middle of the clip, not at its left edge, as resetStart also assumes.
    // Nothing lays a row out again by itself, so items added later stay parked until the next
    // call.
    float x = clipRect_.midX();
    for (auto& child : children_) {
        child->setAnchorPoint(eng::Vec2(0, 0.5f));
        child->setPosition(x, clipRect_.midY());
        x += itemWidth(child) + gap;
    }
}

void WuiScrollMenu::resetStart() {
    eng::Node* first = firstItem();
    if (!first) return;
    // Both actions stop first, or a running move would pull the content away from the start again.
    stopActionByTag(kTimerActionTag);
    first->stopActionByTag(kMoveActionTag);
    const eng::Vec2 start = direction_ == kHorizontal
                                ? eng::Vec2(clipRect_.midX(), clipRect_.midY())
                                : eng::Vec2(clipRect_.midX(), clipRect_.maxY());
    const eng::Vec2 shift = start - first->position();
    for (auto& child : children_)
        child->setPosition(child->position() + shift);
}

bool WuiScrollMenu::scrollCheckMorePage() {
    float total = 0;
    for (auto& child : children_)
        total += itemHeight(child) + itemGap_.height;
    moreThanOnePage_ = !children_.empty() && total >= clipRect_.size.height;
    return moreThanOnePage_;
}

// Uses the first item's position as the origin for the others, so moving that item moves the
// column. It also watches the number of items: on a change, or when scrollOnce_ is set, it
// measures the page again and may scroll to the end, provided no finger is down.
void WuiScrollMenu::scrollItemsOrder(float) {
    if (!scrollEnabled || direction_ != kVertical) return;
    const int n = int(childCount());
    if (n > 0) {
        eng::Node* first = firstItem();
        // The first item of an empty menu still stands where addChild parked it and needs a real
        // start position.
        if ((n == 1 && knownCount_ == 0) || reorder_) {
            first->setPosition(clipRect_.midX(), clipRect_.maxY());
            reorder_ = false;
        }
        const eng::Vec2 start = first->position();
        float top = start.y, total = 0;
        for (auto& child : children_) {
            child->setAnchorPoint(eng::Vec2(0.5f, 1));
            child->setPosition(start.x, top);
            float step = itemHeight(child) + itemGap_.height;
            top -= step;
            total += step;
        }
        scrollLine_.adjust(
            clipRect_, eng::Rect(clipRect_.minX(), start.y - total, clipRect_.size.width, total),
            eng::Vec2(), true);
    }
    if (knownCount_ != n || scrollOnce_) {
        scrollOnce_ = false;
        knownCount_ = n;
        scrollCheckMorePage();
        if (autoScrollToEnd_ && !touchDown_) runScrollToEndAction();
    }
}

// overTopOrEnd is the space between the clip's bottom and the last item when there is more than a
// page, else how far the first item has passed the clip's top. With the clip from 0 to 400, a last
// item ending at 30 gives 30, and a first item whose top is at 380 gives gapAtTop 20.
WuiScrollMenu::Range WuiScrollMenu::scrollGetRange() {
    Range range;
    if (direction_ != kVertical || children_.empty()) return range;
    // A running move has shifted only the first item; the others must be lined up before the last
    // one is measured.
    scrollItemsOrder(0);
    if (children_.empty()) return range;
    const eng::Node* first = firstItem();
    const eng::Node* last = children_.back().get();
    const float firstTop = first->positionY();
    const float lastBottom = last->positionY() - itemHeight(last);
    const float clipTop = clipRect_.maxY();
    if (moreThanOnePage_) {
        if (lastBottom - clipRect_.minY() > 0) range.overTopOrEnd = lastBottom - clipRect_.minY();
    } else if (firstTop - clipTop > 0) {
        range.overTopOrEnd = firstTop - clipTop;
    }
    if (clipTop - firstTop > 0) range.gapAtTop = clipTop - firstTop;
    return range;
}

// Long content moves until its last item ends at the clip's bottom: an end at -150 with the clip's
// bottom at 0 gives a move of 150. Shorter content goes to the clip's top instead.
void WuiScrollMenu::runScrollToEndAction() {
    if (direction_ != kVertical || childCount() < 2) return;
    eng::Node* first = firstItem();
    const eng::Node* last = children_.back().get();
    const float distance = moreThanOnePage_
                               ? clipRect_.minY() - (last->positionY() - itemHeight(last))
                               : clipRect_.maxY() - first->positionY();
    stopActionByTag(kTimerActionTag);
    first->stopActionByTag(kMoveActionTag);
    auto move = easedMove(eng::Vec2(0, distance), kMaxMoveTime);
    move->setTag(kMoveActionTag);
    first->runAction(move);
}

void WuiScrollMenu::scrollCallBack() {
    if (!scrollEnabled || offStage_) return;
    Range range = scrollGetRange();
    if (range.overTopOrEnd == 0 && range.gapAtTop == 0) return;
    const float d = range.overTopOrEnd != 0 ? -range.overTopOrEnd : range.gapAtTop;
    // Ends the remaining checks of the fling, possibly the very group running this call.
    stopActionByTag(kTimerActionTag);
    eng::Node* first = firstItem();
    first->stopActionByTag(kMoveActionTag);
    auto move = easedMove(eng::Vec2(0, d), kMaxMoveTime);
    move->setTag(kMoveActionTag);
    first->runAction(move);
}

void WuiScrollMenu::scrollTouchEndOpr() {
    // touchEnded calls this after the item's action, which may have taken the menu off stage by
    // then.
    if (!scrollEnabled || offStage_) return;
    eng::Ptr<eng::FiniteTimeAction> fling;
    // Only a column gets a fling; scrollGetRange measures nothing for a row, so a row stays where
    // it was let go.
    if (direction_ == kVertical)
        fling = history_.tagEnd(kMaxFling, kMaxFling, 20, kMinMoveTime, kMaxMoveTime);
    stopActionByTag(kTimerActionTag);
    eng::Node* first = firstItem();
    eng::Ptr<eng::FiniteTimeAction> checks;
    if (fling && first) {
        first->stopActionByTag(kMoveActionTag);
        fling->setTag(kMoveActionTag);
        first->runAction(fling);
        const float duration = fling->duration();
        eng::ActionList branches;
        branches.reserve(kFlingChecks);
        // A fling of 1 second is checked every 0.01 seconds, the last time at its end. The checks
        // run on the menu and the fling on the first item, so each can be stopped by its own tag.
        for (int i = 1; i <= kFlingChecks; ++i)
            branches.push_back(
                eng::Sequence::create({eng::DelayTime::create(float(i) * duration / kFlingChecks),
                                       eng::CallFunc::create([this] { scrollCallBack(); })}));
        checks = eng::Spawn::create(std::move(branches));
    } else {
        checks = eng::CallFunc::create([this] { scrollCallBack(); });
    }
    checks->setTag(kTimerActionTag);
    runAction(checks);
    scrollLine_.setTouchState(zrQoxScrollLine::kReleased);
}

// Selection -------------------------------------------------------------------------------------

void WuiScrollMenu::setSelect(int index) {
    eng::Ptr<WuiScrollMenu> self(this);
    // Activating an item may change the children, so the loop walks a copy that also keeps the
    // items alive. The index counts all children, and disabled items are passed over without a
    // change of state.
    const std::vector<eng::Ptr<eng::Node>> snapshot = children_;
    for (size_t i = 0; i < snapshot.size(); ++i) {
        auto* item = dynamic_cast<eng::MenuItem*>(snapshot[i].get());
        if (!item || !item->isEnabled()) continue;
        if (int(i) == index) {
            item->selected();
            item->activate();
        } else {
            item->unselected();
        }
    }
}

void WuiScrollMenu::setSelect(eng::MenuItem* target) {
    eng::Ptr<WuiScrollMenu> self(this);
    const std::vector<eng::Ptr<eng::Node>> snapshot = children_;
    for (const auto& child : snapshot) {
        auto* item = dynamic_cast<eng::MenuItem*>(child.get());
        if (!item || !item->isEnabled()) continue;
        if (item == target) {
            item->selected();
            item->activate();
        } else {
            item->unselected();
        }
    }
}

int WuiScrollMenu::getSelect() const {
    for (size_t i = 0; i < children_.size(); ++i) {
        auto* item = dynamic_cast<eng::MenuItem*>(children_[i].get());
        if (item && item->isSelected()) return int(i);
    }
    return -1;
}

// Children ---------------------------------------------------------------------------------------

void WuiScrollMenu::addChild(eng::Node* child, int zOrder, int tag) {
    // The item waits at kParkedX until scrollItemsOrder or an align call gives it a place.
    if (child) child->setPosition(kParkedX, 0);
    eng::Menu::addChild(child, zOrder, tag);
}

void WuiScrollMenu::removeChild(eng::Node* child, bool cleanup) {
    // Forgetting the item here keeps a touch in progress from activating it after its removal.
    if (child && static_cast<eng::Node*>(selected_.get()) == child) selected_ = nullptr;
    eng::Menu::removeChild(child, cleanup);
}

void WuiScrollMenu::removeAllChildren(bool cleanup) {
    selected_ = nullptr;
    eng::Menu::removeAllChildren(cleanup);
}

void WuiScrollMenu::moveChildren(eng::Vec2 delta) {
    for (auto& child : children_)
        child->setPosition(child->position() + delta);
}

// Touches ----------------------------------------------------------------------------------------

bool WuiScrollMenu::insideClip(eng::Vec2 world) const {
    return clipRect_.contains(convertToNodeSpace(world));
}

bool WuiScrollMenu::beginTouch(eng::Touch* touch) {
    // A second finger is refused while one is tracked. The callback runs for every other touch,
    // also one that hits no item.
    if (trackedTouch_) return false;
    if (touchCallback_) touchCallback_(touch);
    touchDown_ = true;
    history_.tagStart(touch);
    moved_ = false;
    lastPoint_ = touch->location();
    return true;
}

eng::MenuItem* WuiScrollMenu::claimableItem(eng::Touch* touch) {
    // Items scrolled out of the clip are not drawn but still have a position, so they must not be
    // hit.
    if (clipEnabled_ && !insideClip(touch->location())) return nullptr;
    if (state_ != State::Waiting || !visibleOnStage()) return nullptr;
    return itemForTouch(touch);
}

void WuiScrollMenu::stopScrolling() {
    stopActionByTag(kTimerActionTag);
    if (eng::Node* first = firstItem()) first->stopActionByTag(kMoveActionTag);
}

bool WuiScrollMenu::touchBegan(eng::Touch* touch) {
    eng::Ptr<WuiScrollMenu> self(this); // the callback may drop the menu
    if (!beginTouch(touch)) return false;
    eng::MenuItem* item = claimableItem(touch);
    if (!item) {
        touchDown_ = false;
        return false;
    }
    state_ = State::Tracking;
    selected_ = item;
    item->selected();
    stopScrolling();
    trackedTouch_ = touch;
    return true;
}

void WuiScrollMenu::touchMoved(eng::Touch* touch) {
    if (touch != trackedTouch_.get()) return;
    history_.tagPush(touch);
    if (!scrollEnabled) return;
    const eng::Vec2 gl = touch->location();
    if (!insideClip(gl)) return;

    eng::MenuItem* item = itemForTouch(touch);
    if (item != selected_.get()) {
        if (selected_) selected_->unselected();
        selected_ = item;
        if (selected_) {
            selected_->selected();
            // Once the touch is a drag, the item under the finger is still recorded but no longer
            // highlighted.
            if (moved_) selected_->unselected();
        }
    }
    eng::Vec2 d = gl - lastPoint_;
    if (d.length() > kDragThreshold / contentScale()) {
        // Stays set until the next touch begins, so returning to the starting point does not make
        // it a tap again.
        moved_ = true;
        if (selected_) selected_->unselected();
    }
    if (children_.empty()) return;
    scrollLine_.setTouchState(zrQoxScrollLine::kDragging);
    if (direction_ == kVertical) {
        if (d.y == 0) return;
        Range range = scrollGetRange();
        if (range.overTopOrEnd != 0 || range.gapAtTop != 0) d.y *= 0.5f; // rubber band
        moveChildren(eng::Vec2(0, d.y));
    } else if (direction_ == kHorizontal) {
        if (d.x == 0) return;
        moveChildren(eng::Vec2(d.x, 0));
    }
    lastPoint_ = gl;
}

void WuiScrollMenu::touchEnded(eng::Touch* touch) {
    if (touch != trackedTouch_.get()) return;
    eng::Ptr<WuiScrollMenu> self(this); // the item's action may rebuild or drop the menu
    touchDown_ = false;
    history_.tagPush(touch);
    eng::Ptr<eng::MenuItem> item = selected_;
    // The touch is closed before the item's action runs, so an action that rebuilds the menu finds
    // it waiting for a new touch; the local pointer keeps the item alive meanwhile.
    state_ = State::Waiting;
    trackedTouch_ = nullptr;
    if (item) {
        item->unselected();
        if (!moved_) item->activate();
    }
    scrollTouchEndOpr();
}

void WuiScrollMenu::touchCancelled(eng::Touch* touch) {
    if (touch != trackedTouch_.get()) return;
    trackedTouch_ = nullptr;
    touchDown_ = false;
    if (selected_) selected_->unselected();
    state_ = State::Waiting;
}

// Stage and drawing ------------------------------------------------------------------------------

void WuiScrollMenu::onEnter() {
    offStage_ = false;
    eng::Menu::onEnter();
    // onExit took the timer off, so it has to be scheduled again.
    if (direction_ == kVertical) schedule(&WuiScrollMenu::scrollItemsOrder);
}

void WuiScrollMenu::onExit() {
    offStage_ = true;
    if (direction_ == kVertical) unschedule(&WuiScrollMenu::scrollItemsOrder);
    // The dispatcher forgets the menu, so a touch held now never ends here.
    trackedTouch_ = nullptr;
    touchDown_ = false;
    eng::Menu::onExit();
}

void WuiScrollMenu::visit(eng::Renderer& renderer, const eng::Transform& parentWorld) {
    if (!visible_) return;
    if (!clipEnabled_) {
        eng::Menu::visit(renderer, parentWorld);
        return;
    }
    const eng::Rect world = (parentWorld * nodeToParentTransform()).apply(clipRect_);
    scissorRect_ = renderer.designToWindow(world);
    renderer.pushClip(world);
    eng::Menu::visit(renderer, parentWorld);
    renderer.popClip();
}

void WuiScrollMenu::draw(eng::Renderer& renderer) {
    eng::Menu::draw(renderer);
    scrollLine_.getLineSprite()->visit(renderer, drawTransform());
}

eng::Rect WuiScrollMenu_getRect(const eng::Node* node) {
    return eng::Rect(node->position(), node->contentSize());
}

eng::Ptr<Chat_ScrollMenu> Chat_ScrollMenu::node() {
    return eng::Ptr<Chat_ScrollMenu>::adopt(new Chat_ScrollMenu());
}

eng::Ptr<Chat_ScrollMenu>
Chat_ScrollMenu::menuWithItems(std::initializer_list<eng::MenuItem*> items) {
    // Passes its own node() to fill, so the items land in the derived class and not in a plain
    // WuiScrollMenu.
    return fill(node(), items);
}

eng::Ptr<Chat_ScrollMenu> Chat_ScrollMenu::menuWithItem(eng::MenuItem* item) {
    return menuWithItems({item});
}
