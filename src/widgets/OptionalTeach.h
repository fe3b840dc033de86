#pragma once
/// The hint bubbles of the feature tutorials. A hint step (0 to 28) is a speech bubble with a
/// text at a fixed place on its screen, sometimes with a pulsing highlight frame; each step
/// belongs to one of six bubble slots, so that up to six hints of different screens are tracked
/// at once. The object decides nothing about when a hint is due: the screens keep each hint
/// sequence's progress, remove the previous bubble and ask for the next step.
///
/// The nodes belong to the screens they were added to; the object keeps weak handles only, so
/// a bubble that went away with its screen is simply no longer tracked.
#include "core/GameStateHooks.h"
#include "engine/Geometry.h"
#include "engine/WeakPtr.h"

#include <array>
#include <optional>

class WCharacter;
class WDialog;
class WuiButtonBackgroundAni;

class OptionalTeach : public pq::TutorialHints {
public:
    static constexpr int kSlotCount = 6;
    static constexpr int kStepCount = 29;
    /// Step 3 flashes a button instead of a highlight; its bubble and flash carry these tags.
    static constexpr int kFlashStep = 3;
    static constexpr int kFlashBubbleTag = 3, kFlashTag = 4;

    /// The pulsing frame around the control of a step.
    struct Highlight {
        const char* picture;
        eng::Size frame;
        eng::Vec2 position;
        int zOrder;
    };
    /// One hint step: its text, its slot, the two layout flags of the bubble, where the bubble
    /// stands (design pixels) and its highlight.
    struct Step {
        const char* textKey;
        int slot;
        bool mirror;
        bool secondBox;
        eng::Vec2 position;
        std::optional<Highlight> highlight;
    };
    /// The step's row; null for a number outside 0..28.
    static const Step* step(int number);
    /// Where the bubble of a step stands for a language, in design pixels.
    static eng::Vec2 bubblePosition(int number, const std::string& language);

    OptionalTeach() = default;

    /// Shows a hint step in a bubble slot of the screen node. Nothing happens for a slot outside
    /// 0..5, or for a step that belongs to another slot; a step above 28 adds an empty bubble.
    void setNextOptionalTeach(eng::Node* node, int step, int slot);
    /// Removes the slot's bubble; slots 0, 3 and 5 also take the highlight away, slot 2 forgets
    /// it, slots 1 and 4 leave it.
    void removeCurrentDialog(int slot) override;
    /// Forgets the slot's bubble and leaves it on its screen.
    void forgetDialog(int slot) override;

    /// The bubble tracked in a slot, while it exists.
    WDialog* dialog(int slot) const;
    eng::Node* dialogNode(int slot) const override;
    WCharacter* highlight() const { return highlight_.get(); }
    WuiButtonBackgroundAni* flash() const { return flash_.get(); }

private:
    static bool validSlot(int slot) { return slot >= 0 && slot < kSlotCount; }

    std::array<eng::WeakPtr<WDialog>, kSlotCount> slots_;
    eng::WeakPtr<WCharacter> highlight_;
    eng::WeakPtr<WuiButtonBackgroundAni> flash_;
};
