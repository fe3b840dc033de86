/*
 * Runs queued tasks on one worker thread, which polls a locked list and sleeps briefly when it is
 * empty. Tasks may be queued before start(); they wait in the list until the worker takes them.
 */
#include "net/TaskThread.h"

TaskThread* TaskThread::getInstance() {
    static TaskThread instance;
    instance.start();
    return &instance;
}

TaskThread::~TaskThread() {
    running_.store(false);
    worker_.reset();
}

void TaskThread::start() {
    std::lock_guard<std::mutex> guard(listLock_);
    if (worker_) return;
    // Set before the thread starts, or run() could see false and end at once.
    running_.store(true);
    worker_ = std::make_unique<WThread>(this, "TaskThread");
    worker_->start();
}

void TaskThread::execute(Task* task) {
    if (task == nullptr) return;
    std::lock_guard<std::mutex> guard(listLock_);
    tasks_.emplace_back(task);
}

std::unique_ptr<Task> TaskThread::popTask() {
    std::lock_guard<std::mutex> guard(listLock_);
    if (tasks_.empty()) return nullptr;
    std::unique_ptr<Task> task = std::move(tasks_.front());
    tasks_.pop_front();
    return task;
}

size_t TaskThread::pendingCount() {
    std::lock_guard<std::mutex> guard(listLock_);
    return tasks_.size();
}

// Tasks still queued are not run, and worker_ stays set, so a later start() does nothing.
void TaskThread::stop() {
    if (!worker_ || !running_.load()) return;
    running_.store(false);
    worker_->join();
}

void TaskThread::run() {
    while (running_.load()) {
        if (std::unique_ptr<Task> task = popTask()) {
            // Runs with listLock_ released, so a task can queue another.
            task->execute();
        } else {
            WThread::sleep(kIdleSleepMs);
        }
    }
}
