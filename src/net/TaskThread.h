#pragma once
/// The ordered task worker: one lazily started thread that runs handed-in tasks one at a time,
/// in the order they came, off the UI thread (the resource updater's downloads and unpacking).
#include "net/WThread.h"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

/// One unit of work for the worker. It must not touch engine objects: it only sets fields
/// that a scene polls.
class Task {
public:
    virtual ~Task() = default;
    virtual void execute() = 0;
};

class TaskThread : public WRunnable {
public:
    /// The process-wide worker, started on the first call.
    static TaskThread* getInstance();

    TaskThread() = default;
    ~TaskThread() override;
    TaskThread(const TaskThread&) = delete;
    TaskThread& operator=(const TaskThread&) = delete;

    /// Starts the worker unless it exists.
    void start();
    /// Queues a task and takes it over; a null task is ignored. Returns at once.
    void execute(Task* task);
    void execute(std::unique_ptr<Task> task) { execute(task.release()); }
    /// The oldest task, or null.
    std::unique_ptr<Task> popTask();
    /// Lets the running task finish, then ends the worker.
    void stop();
    void run() override;
    size_t pendingCount();

private:
    // An idle worker looks for work this often.
    static constexpr int kIdleSleepMs = 5;

    std::unique_ptr<WThread> worker_;
    std::atomic<bool> running_{false};
    std::mutex listLock_;
    std::deque<std::unique_ptr<Task>> tasks_;
};
