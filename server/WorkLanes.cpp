/*
 * Worker threads sleep on their lane's condition variable until a job arrives. One mutex guards
 * the queues, the count of running jobs and the stop flag, and it is released while a job runs.
 * stop() raises the flag, and the threads drain what is queued, including jobs posted meanwhile by
 * running jobs, before they are joined.
 */
#include "server/WorkLanes.h"

#include "base/Log.h"

#include <algorithm>
#include <exception>

namespace pq::server {

WorkLanes::WorkLanes(std::vector<int> threads) : lanes_(threads.size()) {
    for (size_t i = 0; i < threads.size(); ++i)
        for (int t = 0; t < std::max(1, threads[i]); ++t)
            threads_.emplace_back([this, i] { work(lanes_[i]); });
}

WorkLanes::~WorkLanes() {
    stop();
}

void WorkLanes::post(size_t lane, std::function<void()> job) {
    std::lock_guard<std::mutex> guard(lock_);
    // A lane number past the end falls to the last lane: with two lanes, 5 becomes 1.
    Lane& target = lanes_[std::min(lane, lanes_.size() - 1)];
    target.jobs.push_back(std::move(job));
    target.ready.notify_one();
}

void WorkLanes::stop() {
    {
        std::lock_guard<std::mutex> guard(lock_);
        stopping_ = true;
        for (Lane& lane : lanes_)
            lane.ready.notify_all();
    }
    for (std::thread& thread : threads_)
        if (thread.joinable()) thread.join();
    threads_.clear();
}

void WorkLanes::work(Lane& lane) {
    std::unique_lock<std::mutex> guard(lock_);
    for (;;) {
        lane.ready.wait(guard, [&] { return stopping_ || !lane.jobs.empty(); });
        if (lane.jobs.empty()) {
            // Stopping: a job still running may post here, so the lane ends only when every
            // lane is empty and no job runs.
            const bool idle =
                busy_ == 0 && std::all_of(lanes_.begin(), lanes_.end(),
                                          [](const Lane& l) { return l.jobs.empty(); });
            if (idle) {
                for (Lane& other : lanes_)
                    other.ready.notify_all();
                return;
            }
            // Once stopping, the wait above returns at once, so this pause keeps the loop from
            // spinning while another thread's job finishes.
            lane.ready.wait_for(guard, std::chrono::milliseconds(10));
            continue;
        }
        std::function<void()> job = std::move(lane.jobs.front());
        lane.jobs.pop_front();
        // Counted under the same lock as the pop, so no thread can take the lanes for idle before
        // this job has run.
        ++busy_;
        guard.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            logError("server", "a job failed: ", e.what());
        }
        guard.lock();
        --busy_;
    }
}

} // namespace pq::server
