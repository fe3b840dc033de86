#include "widgets/OptionalTeach.h"

#include "base/Log.h"
#include "core/ClientTexts.h"
#include "core/kvt_global.h"
#include "spritekit/WCharacter.h"
#include "ui/UiState.h"
#include "ui/WDialog.h"
#include "ui/WuiButtonBackgroundAni.h"

using namespace eng;

namespace {
constexpr const char* kArea = "tutorial";
using Step = OptionalTeach::Step;
using Highlight = OptionalTeach::Highlight;

// The text keys do not follow the step numbers: step 11 says text 27, steps 27 and 28 say texts
// 28 and 29.
const std::array<Step, OptionalTeach::kStepCount> kSteps = {{
    {"E_OPTIONALTEACH_DIALOG_1",
     0,
     false,
     true,
     {330, 110},
     Highlight{"gameResources/ui/teach/light_button15.png", {213, 296}, {770, 222}, 1}},
    {"E_OPTIONALTEACH_DIALOG_2", 0, false, false, {300, 390}, {}},
    {"E_OPTIONALTEACH_DIALOG_3", 0, false, true, {20, -25}, {}},
    {"E_OPTIONALTEACH_DIALOG_4", 1, false, false, {200, 50}, {}},
    {"E_OPTIONALTEACH_DIALOG_5", 1, false, true, {50, 370}, {}},
    {"E_OPTIONALTEACH_DIALOG_6", 1, false, true, {-20, 300}, {}},
    {"E_OPTIONALTEACH_DIALOG_7", 1, false, true, {-40, -20}, {}},
    {"E_OPTIONALTEACH_DIALOG_8", 4, false, true, {500, 210}, {}},
    {"E_OPTIONALTEACH_DIALOG_9", 4, true, true, {610, 50}, {}},
    {"E_OPTIONALTEACH_DIALOG_10", 4, true, true, {600, 200}, {}},
    {"E_OPTIONALTEACH_DIALOG_11",
     2,
     true,
     true,
     {235, 300},
     Highlight{"gameResources/ui/teach/light_button13.png", {217, 244}, {230, 400}, 0}},
    {"E_OPTIONALTEACH_DIALOG_27", 2, true, true, {530, -30}, {}},
    {"E_OPTIONALTEACH_DIALOG_12", 2, false, true, {170, 350}, {}},
    {"E_OPTIONALTEACH_DIALOG_13", 2, true, false, {550, 300}, {}},
    {"E_OPTIONALTEACH_DIALOG_14", 2, true, true, {590, 350}, {}},
    {"E_OPTIONALTEACH_DIALOG_15", 2, true, true, {400, -20}, {}},
    {"E_OPTIONALTEACH_DIALOG_16", 2, true, true, {530, -30}, {}},
    {"E_OPTIONALTEACH_DIALOG_17", 2, true, true, {590, 350}, {}},
    {"E_OPTIONALTEACH_DIALOG_18", 2, true, true, {410, -30}, {}},
    {"E_OPTIONALTEACH_DIALOG_19", 2, true, true, {530, -30}, {}},
    {"E_OPTIONALTEACH_DIALOG_20", 2, true, true, {590, 350}, {}},
    {"E_OPTIONALTEACH_DIALOG_21", 2, true, false, {550, 300}, {}},
    {"E_OPTIONALTEACH_DIALOG_22", 2, true, true, {590, 350}, {}},
    {"E_OPTIONALTEACH_DIALOG_23", 2, true, true, {590, 350}, {}},
    {"E_OPTIONALTEACH_DIALOG_24",
     5,
     false,
     false,
     {310, 350},
     Highlight{"gameResources/ui/teach/light_button14.png", {254, 260}, {598, 336}, 1}},
    {"E_OPTIONALTEACH_DIALOG_25", 5, false, false, {490, 50}, {}},
    {"E_OPTIONALTEACH_DIALOG_26", 5, false, true, {340, 40}, {}},
    {"E_OPTIONALTEACH_DIALOG_28",
     3,
     false,
     true,
     {300, 340},
     Highlight{"gameResources/ui/teach/light_button16.png", {212, 291}, {716, 462}, 1}},
    {"E_OPTIONALTEACH_DIALOG_29", 3, false, false, {140, 90}, {}},
}};

/// In English the step-3 bubble stands further right, where its longer text fits.
constexpr Vec2 kFlashStepEnglish{240, 50};
constexpr Size kFlashSize{90, 70};
constexpr Vec2 kFlashAt{420, -137};
constexpr int kFlashZOrder = 1;
constexpr int kBubbleZOrder = 2;
/// Slot 4 shows step 9 at the bubble's own z-order.
constexpr int kOwnZOrderSlot = 4, kOwnZOrderStep = 9;
constexpr int kHighlightFrames = 3;
constexpr float kHighlightDelay = 0.1f;

Vec2 points(Vec2 pixels) {
    return pixels * (1 / pq::ui::contentScale());
}
} // namespace

const Step* OptionalTeach::step(int number) {
    if (number < 0 || number >= kStepCount) return nullptr;
    return &kSteps[size_t(number)];
}

Vec2 OptionalTeach::bubblePosition(int number, const std::string& language) {
    if (number == kFlashStep && language == "en") return kFlashStepEnglish;
    const Step* row = step(number);
    return row ? row->position : Vec2();
}

void OptionalTeach::setNextOptionalTeach(Node* node, int number, int slot) {
    const Step* row = step(number);
    if (!node || !validSlot(slot) || (row && row->slot != slot)) {
        pq::logWarn(kArea, "hint step ", number, " does not belong to slot ", slot, ": not shown");
        return;
    }
    highlight_.reset();
    flash_.reset();

    Ptr<WDialog> bubble = WDialog::node();
    if (!bubble) return;
    slots_[size_t(slot)] = bubble.get();

    if (row) {
        if (row->highlight) {
            const Highlight& h = *row->highlight;
            Ptr<WCharacter> frame = WCharacter::node();
            frame->AddAnimationToDict(
                0, WCharacter::AnimationWithFileCircle(WKVT_GLOBAL.getLocalResFile(h.picture),
                                                       kHighlightFrames, int(h.frame.width),
                                                       int(h.frame.height), 0, 0, kHighlightDelay));
            frame->setAnimation(0);
            frame->PlayRepeat();
            frame->setPosition(points(h.position));
            node->addChild(frame, h.zOrder);
            highlight_ = frame.get();
        }
        bubble->pushString(lookupClientText(row->textKey));
        bubble->autoAdaptDialog(row->mirror, row->secondBox);
        bubble->setDialogPosition(points(bubblePosition(number, pq::ui::language())));
        if (number == kFlashStep) {
            bubble->setTag(kFlashBubbleTag);
            Ptr<WuiButtonBackgroundAni> flash = WuiButtonBackgroundAni::initButtonAni();
            if (flash) {
                flash->backGroundFlash(kFlashSize);
                flash->setTag(kFlashTag);
                flash->setPosition(points(kFlashAt));
                node->addChild(flash, kFlashZOrder);
                flash_ = flash.get();
            }
        }
    }
    const bool ownZ = slot == kOwnZOrderSlot && number == kOwnZOrderStep;
    node->addChild(bubble, ownZ ? bubble->zOrder() : kBubbleZOrder);
}

void OptionalTeach::removeCurrentDialog(int slot) {
    if (!validSlot(slot)) return;
    if (WDialog* bubble = slots_[size_t(slot)].get()) bubble->removeFromParent(true);
    slots_[size_t(slot)].reset();
    switch (slot) {
    case 0:
    case 3:
    case 5:
        if (WCharacter* frame = highlight_.get()) frame->removeFromParent(true);
        highlight_.reset();
        break;
    case 2: highlight_.reset(); break;
    default: break;
    }
}

void OptionalTeach::forgetDialog(int slot) {
    if (validSlot(slot)) slots_[size_t(slot)].reset();
}

WDialog* OptionalTeach::dialog(int slot) const {
    return validSlot(slot) ? slots_[size_t(slot)].get() : nullptr;
}

eng::Node* OptionalTeach::dialogNode(int slot) const {
    return dialog(slot);
}
