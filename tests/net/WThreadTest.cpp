/*
 * Checks the keyed locks and thread lifetime of WThread, then the task queue of TaskThread. The
 * lock tests use the addresses of two shared ints as keys and expect the registry to be empty
 * again at the end. The task tests follow each task through a log or a flag, and their waits are
 * bounded, so a task that never runs fails the test instead of hanging it.
 */
#include "net/WThread.h"
#include "net/TaskThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace {

int keyA, keyB;

// returned is set as the last act of run, so a true value shows that the loop was really left.
struct Looper : WRunnable {
    std::atomic<bool> stop{false};
    std::atomic<bool> returned{false};
    void run() override {
        while (!stop.load())
            WThread::sleep(1);
        returned.store(true);
    }
};

} // namespace

TEST(WThread, SameKeyExcludesAndTheRegistryEmptiesAfterwards) {
    int inside = 0, maxInside = 0, rounds = 0;
    auto work = [&] {
        // The counters are plain ints, so the lock alone keeps them right. Two threads inside
        // together could raise maxInside to 2 or lose a round from the 4000.
        for (int i = 0; i < 2000; ++i) {
            WThread::lock(&keyA);
            maxInside = std::max(maxInside, ++inside);
            ++rounds;
            --inside;
            WThread::unlock(&keyA);
        }
    };
    std::thread a(work), b(work);
    a.join();
    b.join();
    EXPECT_EQ(rounds, 4000);
    EXPECT_EQ(maxInside, 1);
    EXPECT_EQ(WThread::lockedKeyCount(), 0);
}

TEST(WThread, DifferentKeysDoNotBlockEachOther) {
    WThread::lock(&keyA);
    std::atomic<bool> gotB{false};
    std::thread other([&] {
        KeyLock hold(&keyB);
        gotB.store(true);
    });
    // keyA is still held here, so a lock shared by both keys would block this join. KeyLock has
    // let go of keyB by then, which leaves a count of 1.
    other.join();
    EXPECT_TRUE(gotB.load());
    EXPECT_EQ(WThread::lockedKeyCount(), 1);
    EXPECT_EQ(WThread::unlock(&keyA), 1);
    EXPECT_EQ(WThread::unlock(&keyA), 0) << "a key that is not locked changes nothing";
    EXPECT_EQ(WThread::lockedKeyCount(), 0);
}

TEST(WThread, DeletingWaitsForTheRunnableToReturn) {
    Looper looper;
    auto thread = std::make_unique<WThread>(&looper, "looper");
    EXPECT_FALSE(thread->isAlive());
    ASSERT_TRUE(thread->start());
    EXPECT_TRUE(thread->isAlive());
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        looper.stop.store(true);
    });
    // Deleting blocks this thread, so another one has to set stop.
    thread.reset();
    EXPECT_TRUE(looper.returned.load());
    stopper.join();

    WThread empty; // no runnable: the thread ends at once, and joins are idempotent
    ASSERT_TRUE(empty.start());
    empty.join();
    empty.join();
}

namespace {

// Logs id when run and -id when deleted. The mutex and log are references and must outlive the
// worker.
struct Recorded : Task {
    Recorded(int id, std::mutex& m, std::vector<int>& log) : id(id), m(m), log(log) {}
    ~Recorded() override {
        std::lock_guard<std::mutex> g(m);
        log.push_back(-id);
    }
    void execute() override {
        std::lock_guard<std::mutex> g(m);
        log.push_back(id);
    }
    int id;
    std::mutex& m;
    std::vector<int>& log;
};

} // namespace

TEST(TaskThread, RunsTasksInHandInOrderAndDeletesEachAfterItRan) {
    std::mutex m;
    std::vector<int> log;
    {
        TaskThread worker;
        worker.execute(nullptr);
        EXPECT_EQ(worker.pendingCount(), 0u);
        // Three threads hand in one task each, in a known order, before the worker starts.
        for (int id = 1; id <= 3; ++id) {
            // Joining each thread at once fixes the order 1, 2, 3.
            std::thread([&, id] { worker.execute(new Recorded(id, m, log)); }).join();
        }
        worker.start();
        for (int i = 0; i < 2000 && worker.pendingCount() > 0; ++i)
            WThread::sleep(1);
        worker.execute(std::make_unique<Recorded>(4, m, log));
        for (int i = 0; i < 2000; ++i) {
            {
                std::lock_guard<std::mutex> g(m);
                // Four tasks give two entries each. An empty queue would not be enough, as the
                // last task may still be running.
                if (log.size() == 8) break;
            }
            WThread::sleep(1);
        }
        worker.stop();
        worker.execute(new Recorded(5, m, log)); // never runs: deleted with the worker
    }
    std::vector<int> want = {1, -1, 2, -2, 3, -3, 4, -4, -5};
    EXPECT_EQ(log, want);
}

TEST(TaskThread, TheProcessWorkerRunsHandedInTasks) {
    struct Flag : Task {
        std::atomic<bool>* done;
        void execute() override { done->store(true); }
    };
    std::atomic<bool> done{false};
    auto* task = new Flag;
    task->done = &done;
    // The flag pointer is set beforehand, because the worker owns the task from here on.
    TaskThread::getInstance()->execute(task);
    for (int i = 0; i < 2000 && !done.load(); ++i)
        WThread::sleep(1);
    EXPECT_TRUE(done.load());
}
