#pragma once
/// The task screen: the player's tasks in four tabs (story, daily, activity, limited), the
/// chosen task's detail with its rewards and one action button (collect the reward, or go
/// where the task is done), and for daily tasks a button that finishes them at once for
/// diamonds. A modal popup over the running scene.
#include "economy/tasks/TaskJumper.h"
#include "engine/WeakPtr.h"
#include "ui/ReplyTakeover.h"
#include "ui/UI_PushSceneFrame.h"

namespace eng {
class Label;
}

#include <optional>
#include <vector>

class TaskRadioGroupMenu;
class WDialog;
class WuiButtonBackgroundAni;
class WuiScrollLayer;
class WuiTeachLayerLockTouch;
class WuiScrollMenu;
struct TaskGetTaskListOk;

class Scene_Task : public UI_PushSceneFrame {
public:
    /// The tabs' tags are the task types they show.
    static constexpr int kTabTags[4] = {0, 2, 3, 7};

    static eng::Ptr<Scene_Task> node();
    ~Scene_Task() override;

    void InitData() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onClose() override;
    void onExit() override;
    void InitGlobalButton() override;

    virtual void BuildLimitItemList(TaskGetTaskListOk* list) { (void)list; }
    virtual void BuildItemList(TaskGetTaskListOk* list, int tab);
    void BuildTaskDetail(int index);
    void BuildLimitTaskDetail(int index);
    /// Sets the kept task status's news flag to whether a task waits for its reward.
    static void checkTask();
    /// The smallest type among the tasks whose reward waits; 8 when none waits.
    static int GetFinishTaskType(const TaskGetTaskListOk& list);

    int selectedTask() const { return selectedTask_; }
    int selectedOptional() const { return selectedOptional_; }
    WuiScrollMenu* taskList() const { return list_.get(); }
    eng::Node* detailPane() const;
    /// The detail's buttons, each null when the task has none: the action button the player
    /// sees, its copy below the detail that the tutorial shows, and the finish-now button.
    eng::MenuItem* actionButton() const;
    eng::MenuItem* guideActionButton() const;
    eng::MenuItem* finishNowButton() const;
    /// The guided tutorial's pieces on the screen, each null when it is not shown.
    WuiTeachLayerLockTouch* guideLock() const { return lock_.get(); }
    WuiButtonBackgroundAni* guideFlash() const { return flash_.get(); }
    WDialog* guideBubble() const { return bubble_.get(); }
    eng::Node* guideOverlay() const { return overlay_.get(); }
    std::string describe() const override { return "Scene_Task"; }

private:
    Scene_Task();
    void InitTopMenu();
    void selectTab(int index);
    void _onSelectTopMenu(int tabTag);
    void _onSelectItem(eng::MenuItem* item);
    void _onGetReward(eng::MenuItem* item);
    void _onFinishNow(eng::MenuItem* item);
    void onFinishNowDialogOk(int button);
    void onJumpToTask(eng::MenuItem* item);
    void requestList();
    /// Empties the detail for the task at index; the task, or none without a list.
    std::optional<pq::tasks::TaskView> startDetail(int index);
    /// Adds a label at the cursor and moves the cursor down below it by the gap.
    eng::Label* addText(const std::string& text, float width, eng::Color3B colour, float gap);
    float paneLeft() const;
    /// The detail's lengths: the text width, the font size and its line height, and the small
    /// and the large gap.
    struct DetailMetrics {
        float width = 0, fontSize = 0, lineHeight = 0, s = 0, t = 0;
    };
    /// The lengths of a detail, with the cursor at its first line.
    DetailMetrics startLayout();
    /// The task's name; a drop of 0 or more moves it down by that and narrows it to give way to
    /// the action button beside it.
    void addName(const std::string& name, float drop, const DetailMetrics& m);
    /// A menu of one button placed by a corner: its lower left, or its top left.
    static eng::Ptr<eng::Menu> buttonMenu(const eng::Ptr<eng::MenuItem>& button, eng::Vec2 corner,
                                          bool byTopLeft);
    /// The reward button, or the jump button where the task leads elsewhere.
    eng::Ptr<eng::MenuItem> makeActionButton(int index, bool visibleCopy);
    /// The button that takes the player where the task is done, by the task's code; none where
    /// the code needs a parameter the task lacks.
    eng::Ptr<eng::MenuItem> initJumperButton(int index);
    void _onSelectRewardItem(eng::MenuItem* sender);
    /// The guided tutorial: the pieces of the screen's first opening and of the reward step.
    void startGuide();
    /// Each frame of the first opening: once the player has scrolled the detail to its end,
    /// the guidance moves to the close button.
    void guideTick(float dt);
    /// Opens the lock over the close button only, with its flash and the bubble that names it.
    void guideToCloseButton();
    /// After the reward step (its reward, or an error): the step is reported and the guidance
    /// moves to the close button.
    void teachToCloseTask();

    TaskJumper jumper_;
    /// The room replies, taken from the screen beneath while the tasks are open.
    pq::ui::ReplyTakeover takeover_;
    eng::WeakPtr<WuiTeachLayerLockTouch> lock_;
    eng::WeakPtr<WuiButtonBackgroundAni> flash_;
    eng::WeakPtr<WDialog> bubble_;
    eng::WeakPtr<eng::Node> overlay_;
    eng::Ptr<WuiScrollLayer> pane_;
    eng::Ptr<TaskRadioGroupMenu> tabs_;
    eng::Ptr<WuiScrollMenu> list_;
    int selectedOptional_ = 0;
    int selectedTask_ = -1;
    int tab_ = 0;
    int levelAtOpening_ = 0;
    float cursor_ = 0;
};
