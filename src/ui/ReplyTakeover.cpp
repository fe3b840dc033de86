/*
 * Finds the frames from which replies can be borrowed by walking the running scene's node tree,
 * and later returns each borrowed subscription to its frame if that still exists and is running.
 */
#include "ui/ReplyTakeover.h"

#include "engine/Director.h"
#include "engine/Scene.h"

namespace pq::ui {

std::vector<Layer_Frame*> ReplyTakeover::framesOnStage(const Layer_Frame& except) {
    std::vector<Layer_Frame*> frames;
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (!scene) return frames;
    std::vector<eng::Node*> open{scene};
    while (!open.empty()) {
        eng::Node* node = open.back();
        open.pop_back();
        for (const auto& child : node->children())
            open.push_back(child.get());
        if (auto* frame = dynamic_cast<Layer_Frame*>(node); frame && frame != &except)
            frames.push_back(frame);
    }
    return frames;
}

void ReplyTakeover::handBack() {
    // The list is emptied before any frame is called, so a second handBack, such as the
    // destructor's, finds nothing to return.
    std::vector<Taken> taken = std::move(taken_);
    taken_.clear();
    // A frame that has left the stage meanwhile subscribes again when it comes back.
    for (const Taken& t : taken)
        if (Layer_Frame* frame = t.from.get(); frame && frame->isRunning()) t.giveBack(*frame);
}

} // namespace pq::ui
