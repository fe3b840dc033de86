#pragma once
/// A popup over a screen that must answer some of the replies the screen beneath would answer
/// (entering a room it asked for) takes them over: every other frame of the running scene that
/// holds the subscription lends it, and gets it back when the popup leaves the stage.
#include "engine/WeakPtr.h"
#include "ui/Layer_Frame.h"

#include <vector>

namespace pq::ui {

class ReplyTakeover {
public:
    ReplyTakeover() = default;
    ReplyTakeover(const ReplyTakeover&) = delete;
    ReplyTakeover& operator=(const ReplyTakeover&) = delete;
    ~ReplyTakeover() { handBack(); }

    /// Takes the reply type from every frame of the running scene but the taker.
    template <typename Reply>
    void take(const Layer_Frame& taker) {
        for (Layer_Frame* frame : framesOnStage(taker))
            if (frame->lend<Reply>())
                taken_.push_back({frame, [](Layer_Frame& from) { from.takeBack<Reply>(); }});
    }
    /// Gives what was taken back to the frames still on stage, once.
    void handBack();

private:
    struct Taken {
        eng::WeakPtr<Layer_Frame> from;
        void (*giveBack)(Layer_Frame& from);
    };
    static std::vector<Layer_Frame*> framesOnStage(const Layer_Frame& except);
    std::vector<Taken> taken_;
};

} // namespace pq::ui
