#pragma once
/// The battle's touch tracker: eight fixed slots that record which fingers are down and give
/// each press and each release a state that lasts exactly one frame, so that per-frame updates
/// read touches as states instead of reacting to events. The changes of a slot are queued, so
/// that a press and a release that come within one frame still read as a press for one frame
/// and a release the next: a quick tap is never lost. UI thread only.
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Touch.h"

#include <array>

class WTouches : public eng::Ref, public eng::TouchDelegate {
public:
    static constexpr int kSlots = 8;
    enum Status { Free = 0, Released = 1, Held = 2, Pressed = 3 };

    struct Slot {
        int m_status = Free;
        int m_fresh = 0;
        /// The release came before the press had been read; it follows on the next frame.
        bool m_releaseQueued = false;
        eng::Ptr<eng::Touch> m_touch;
    };

    /// All slots free; the creator owns it (`eng::make<WTouches>()`).
    WTouches();
    ~WTouches() override;

    /// Clears the slots, claims touches at `priority` (swallowing) and runs the per-frame
    /// update before ordinary updates.
    void EnableTouch(int priority);
    void DisableTouch();

    /// 0 outside 0..7.
    int getPointStatus(int i) const;
    /// The touch's location in view coordinates (y down); (-1, -1) outside 0..7 or when free.
    eng::Vec2 getPoint(int i) const;
    eng::Touch* getTouch(int i) const;
    int GetTouchIndex(const eng::Touch* touch) const;
    int GetFirstEmpty() const;

    /// The per-frame step that ages pressed and released states.
    void update(float dt);

    bool touchBegan(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;
    void touchesBegan(const eng::TouchSet& touches) override;
    void touchesEnded(const eng::TouchSet& touches) override;
    void touchesCancelled(const eng::TouchSet& touches) override;

private:
    void clearSlots();
    void releaseTouch(eng::Touch* touch);

    std::array<Slot, kSlots> m_slots;
    bool m_enabled = false;
};
