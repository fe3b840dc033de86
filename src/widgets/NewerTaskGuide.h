#pragma once
/// The speech bubble with which the game talks to a new player outside the feature hints: the
/// tutorial battle says its lines in it, the hub and the task screen use it for short prompts
/// (take the task reward, a task is finished, new mail). It is one node kept for the life of
/// the process and moved from screen to screen: whoever shows it gets the node back and adds it
/// where it wants it. A lock list lets a screen keep the bubble hidden for a prompt while the
/// player is somewhere that prompt makes no sense.
#include "engine/Node.h"

#include <string>
#include <vector>

class WIslandTaskDialog;

class NewerTaskGuide : public eng::Node {
public:
    /// The prompts; 0 is none.
    enum Prompt : unsigned {
        kNone = 0,
        kNormal = 1,
        kTaskFinish = 2,
        kTaskReward = 3,
        kHaveMail = 4,
        kOpenMail = 5,
        kCloseMail = 6
    };
    enum ChildTag : int { kBubbleTag = 0, kButtonTag = 1 };
    static constexpr const char* kButton = "gameResources/ui/island/guide_button.png";

    /// Makes the guide node (once for the process; never released).
    static void Create();
    /// The node, or null before the first use.
    static NewerTaskGuide* guide() { return itseltPtr; }

    /// Detaches the guide from where it stands and shows the text in the bubble (design
    /// pixels for the bubble, points for the button).
    static void ResetDialog(const std::string& text, eng::Vec2 bubbleScale,
                            eng::Vec2 bubblePosition, unsigned direction, eng::Vec2 buttonScale,
                            eng::Vec2 buttonPosition, bool buttonVisible);
    static NewerTaskGuide* Get(const std::string& text, eng::Vec2 bubbleScale,
                               eng::Vec2 bubblePosition, unsigned direction, eng::Vec2 buttonScale,
                               eng::Vec2 buttonPosition, bool buttonVisible);

    // The prompts: each shows its text and returns the node; all but the closed-mail prompt
    // stay hidden while their step is locked.
    static NewerTaskGuide* GetNormal();
    static NewerTaskGuide* GetTaskFinish();
    static NewerTaskGuide* GetTaskReward();
    static NewerTaskGuide* GetHaveMail();
    static NewerTaskGuide* GetOpenMail();
    static NewerTaskGuide* GetCloseMail();

    /// Detaches the guide (it stays alive for the next prompt) and forgets the prompt.
    static void Clear();
    static void lock(unsigned step);
    static void unlock(unsigned step);
    static void ClearLock();
    static bool isLocked(unsigned step);
    /// Shows the guide unless its prompt is locked; nothing before the guide exists.
    static void checkLock();
    /// No prompt qualifies: the callers that ask never show one.
    static bool checkQualify(unsigned step) {
        (void)step;
        return false;
    }
    static unsigned getStep() { return m_iStep; }
    static void setStep(unsigned step) { m_iStep = step; }
    /// Mirror the bubble's picture.
    static void setFlipX(bool flip);
    static void setFlipY(bool flip);
    /// The bubble's label size; both make the guide when it does not exist yet.
    static int getLabelSize();
    static void setLabelSize(int size);

    WIslandTaskDialog* bubble() const;
    eng::Node* button() const { return childByTag(kButtonTag); }
    /// Where a sideways bubble rests, in pixels.
    eng::Vec2 restingPosition() const { return resting_; }
    unsigned direction() const { return direction_; }

    std::string describe() const override { return "NewerTaskGuide"; }

private:
    NewerTaskGuide() = default;
    /// Shows a prompt through `ResetDialog` with the prompts' common scale and hidden button.
    static NewerTaskGuide* prompt(unsigned step, const std::string& key, eng::Vec2 bubbleAt,
                                  unsigned direction, eng::Vec2 buttonScale, eng::Vec2 buttonAt,
                                  bool applyLock);
    /// Turns the bubble's vertical bounce into a sideways one, towards its tail.
    void correctBounce(float dt);

    eng::Vec2 resting_;
    unsigned direction_ = 0;

    static NewerTaskGuide* itseltPtr;
    static unsigned m_iStep;
    static std::vector<unsigned> m_iLockFlag;
};
