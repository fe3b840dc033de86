/*
 * Turns touch callbacks into slot states that can be polled. The began, ended and cancelled
 * callbacks write into the slots, the scheduled update ages them, and the getters read them by
 * index. EnableTouch must run first, since it connects both the callbacks and the update;
 * DisableTouch disconnects them and empties the slots.
 */
#include "battle/scenes/loading/WTouches.h"

#include "engine/Director.h"

WTouches::WTouches() = default;

WTouches::~WTouches() {
    // DisableTouch goes through the director, so it is skipped once the director is gone.
    if (eng::Director::alive()) DisableTouch();
}

void WTouches::clearSlots() {
    m_slots.fill(Slot{});
}

void WTouches::EnableTouch(int priority) {
    clearSlots();
    eng::Director& director = eng::Director::instance();
    if (m_enabled) director.touchDispatcher().removeDelegate(this);
    director.touchDispatcher().addTargetedDelegate(this, priority, true);
    // The callback holds a bare `this`, so it has to be unscheduled before the object dies.
    director.scheduler().scheduleUpdate(this, -1, [this](float dt) { update(dt); });
    m_enabled = true;
}

void WTouches::DisableTouch() {
    eng::Director& director = eng::Director::instance();
    if (m_enabled) {
        director.touchDispatcher().removeDelegate(this);
        director.scheduler().unscheduleUpdate(this);
    }
    m_enabled = false;
    clearSlots();
}

int WTouches::getPointStatus(int i) const {
    return i >= 0 && i < kSlots ? m_slots[i].m_status : Free;
}

eng::Vec2 WTouches::getPoint(int i) const {
    eng::Touch* touch = getTouch(i);
    return touch ? touch->locationInView() : eng::Vec2(-1, -1);
}

eng::Touch* WTouches::getTouch(int i) const {
    return i >= 0 && i < kSlots ? m_slots[i].m_touch.get() : nullptr;
}

int WTouches::GetTouchIndex(const eng::Touch* touch) const {
    if (!touch) return -1;
    for (int i = 0; i < kSlots; ++i)
        if (m_slots[i].m_touch.get() == touch) return i;
    return -1;
}

int WTouches::GetFirstEmpty() const {
    // A slot counts as empty by its touch, not its status: a released slot keeps its touch until
    // update frees it and is not reused before that.
    for (int i = 0; i < kSlots; ++i)
        if (!m_slots[i].m_touch) return i;
    return -1;
}

void WTouches::update(float dt) {
    (void)dt;
    for (Slot& slot : m_slots) {
        if (slot.m_status == Pressed) {
            // The first update after a press just clears the mark, so Pressed stays readable for
            // that frame; the next one moves on to Held or Released.
            if (slot.m_fresh) {
                slot.m_fresh = 0;
            } else if (slot.m_releaseQueued) {
                // The mark stays 0 here because this change happens inside the update itself. A
                // tap within one frame therefore reads Pressed after the first update, Released
                // after the second and Free after the third.
                slot.m_releaseQueued = false;
                slot.m_status = Released;
            } else {
                slot.m_status = Held;
            }
        } else if (slot.m_status == Released) {
            if (slot.m_fresh) {
                slot.m_fresh = 0;
            } else {
                slot.m_status = Free;
                // The touch is kept through the Released frame, so getPoint still gives the place
                // where the finger lifted.
                slot.m_touch.reset();
            }
        }
    }
}

bool WTouches::touchBegan(eng::Touch* touch) {
    int i = GetTouchIndex(touch);
    if (i < 0) i = GetFirstEmpty();
    // A ninth finger is claimed all the same, so nothing under the battle sees it.
    if (i < 0) return true;
    m_slots[i] = Slot{Pressed, 1, false, eng::Ptr<eng::Touch>(touch)};
    return true;
}

void WTouches::releaseTouch(eng::Touch* touch) {
    int i = GetTouchIndex(touch);
    // The end of a finger that got no slot, or whose slot was cleared, changes nothing.
    if (i < 0) return;
    Slot& slot = m_slots[i];
    // A press not yet read this frame is read first; its release waits for the next frame.
    if (slot.m_status == Pressed && slot.m_fresh) {
        slot.m_releaseQueued = true;
        return;
    }
    slot.m_status = Released;
    slot.m_fresh = 1;
}

void WTouches::touchEnded(eng::Touch* touch) {
    releaseTouch(touch);
}

void WTouches::touchCancelled(eng::Touch* touch) {
    releaseTouch(touch);
}

void WTouches::touchesBegan(const eng::TouchSet& touches) {
    for (eng::Touch* touch : touches)
        touchBegan(touch);
}

void WTouches::touchesEnded(const eng::TouchSet& touches) {
    for (eng::Touch* touch : touches)
        releaseTouch(touch);
}

void WTouches::touchesCancelled(const eng::TouchSet& touches) {
    for (eng::Touch* touch : touches)
        releaseTouch(touch);
}
