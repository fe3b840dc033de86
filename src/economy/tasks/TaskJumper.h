#pragma once
/// Takes the player from a task to where it is done: opens the mail, shop, recharge or bag
/// over the running scene, switches to a feature's scene, or asks the server for a room and
/// enters it when the server answers. The task screen owns one and hands it every reply.
#include "economy/tasks/TaskRules.h"

#include <string>

class AbstractData;
class Layer_Frame;

class TaskJumper {
public:
    virtual ~TaskJumper() = default;
    /// Performs the jump of a task code with its parameter; requests go through `screen`.
    void gotoTarget(int code, const std::string& parameter, Layer_Frame& screen);
    void initProtocol() {}
    /// The replies of a jump: false for an error reply, true otherwise.
    bool OnReceiveCallback(AbstractData* message);

    /// Takes the task screen (the running scene's child of the tasks tag) off the stage.
    static void closeTaskScreen();
    /// Opens where a planned jump leads; requests go through `screen`.
    static void perform(const pq::tasks::JumpPlan& plan, Layer_Frame& screen);
};
