#pragma once
/// A fixed set of worker threads in lanes: jobs posted to a lane run in order of posting on one
/// of that lane's threads. The game server runs its sessions' requests here, so that the number
/// of threads does not grow with the number of connections, and slow work (password hashing)
/// has a lane of its own that cannot hold up the rest.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace pq::server {

class WorkLanes {
public:
    /// One entry a lane: its number of threads (at least one).
    explicit WorkLanes(std::vector<int> threads);
    ~WorkLanes();
    WorkLanes(const WorkLanes&) = delete;
    WorkLanes& operator=(const WorkLanes&) = delete;

    void post(size_t lane, std::function<void()> job);
    /// Runs every job posted so far, and those they post, then ends the threads.
    void stop();

private:
    struct Lane {
        std::deque<std::function<void()>> jobs;
        std::condition_variable ready;
    };
    void work(Lane& lane);

    std::mutex lock_;
    std::vector<Lane> lanes_;
    std::vector<std::thread> threads_;
    int busy_ = 0;
    bool stopping_ = false;
};

} // namespace pq::server
