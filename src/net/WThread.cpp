/*
 * Wraps POSIX threads and mutexes, and keeps a registry that gives each locked address its own
 * mutex for as long as it is in use. A thread passes from start through the static entry function
 * into its runnable, and join collects it. In the registry, a short global mutex guards the list
 * and the counts, while the wait for a key happens on that key's own mutex. Each successful lock
 * needs one unlock of the same key, since the count decides when an entry is deleted.
 */
#include "net/WThread.h"

#include <time.h>

#include <algorithm>

namespace {

const char kThreadDone[] = "thread all done";

// Splits the time into seconds and the rest: 1,500,000,000 becomes 1 s and 500,000,000 ns. When a
// signal cuts the sleep short, nanosleep writes the remaining time back into the same struct, so
// the loop sleeps only what is left.
void sleepFor(long nanoseconds) {
    timespec ts{nanoseconds / 1000000000L, nanoseconds % 1000000000L};
    while (nanosleep(&ts, &ts) != 0) {
    }
}

} // namespace

bool IThread::CreateThread(pthread_t* id, const pthread_attr_t* attributes, void* (*entry)(void*),
                           void* argument) {
    return pthread_create(id, attributes, entry, argument) == 0;
}
int IThread::joinThread(pthread_t id, void** result) {
    return pthread_join(id, result);
}
void IThread::threadExit(void* value) {
    pthread_exit(value);
}
void IThread::threadSleep(int milliseconds) {
    if (milliseconds > 0) sleepFor(static_cast<long>(milliseconds) * 1000000L);
}
void IThread::threadUSleep(int microseconds) {
    if (microseconds > 0) sleepFor(static_cast<long>(microseconds) * 1000L);
}
void IThread::CancelThread(pthread_t) {}

struct WThread::LockEntry {
    std::mutex mutex;
    const void* key = nullptr;
    // Counted under the registry mutex, not under the entry's own mutex.
    int count = 0; // holders and waiters
};

std::list<std::unique_ptr<WThread::LockEntry>>& WThread::MUTEX_Manager() {
    static auto* entries = new std::list<std::unique_ptr<LockEntry>>;
    return *entries;
}
StaticThreadMutexManager& WThread::thread_mutex_Manager() {
    static auto* manager = new StaticThreadMutexManager;
    return *manager;
}

int IMutex::mutex_init(pthread_mutex_t* mutex) {
    return pthread_mutex_init(mutex, nullptr);
}
int IMutex::mutex_lock(pthread_mutex_t* mutex) {
    return pthread_mutex_lock(mutex);
}
int IMutex::mutex_unlock(pthread_mutex_t* mutex) {
    return pthread_mutex_unlock(mutex);
}
int IMutex::mutex_destroy(pthread_mutex_t* mutex) {
    return pthread_mutex_destroy(mutex);
}

StaticThreadMutexManager::StaticThreadMutexManager() {
    mutex_init(&mutex_);
}
StaticThreadMutexManager::~StaticThreadMutexManager() {
    mutex_destroy(&mutex_);
}
void StaticThreadMutexManager::lock() {
    mutex_lock(&mutex_);
}
void StaticThreadMutexManager::unlock() {
    mutex_unlock(&mutex_);
}

// The runnable must outlive this object and must already have been told to finish, or the join
// here waits for ever.
WThread::~WThread() {
    stop();
    join();
}

bool WThread::start() {
    std::lock_guard<std::mutex> guard(joinLock_);
    // An unjoined thread blocks a new start, because overwriting its id would leave nothing to
    // join it by. After a join the object can start again.
    if (joinable_) return false;
    if (!CreateThread(&id_, nullptr, &WThread::run, this)) return false;
    joinable_ = true;
    started_.store(true);
    return true;
}

// Static because pthread_create takes a plain function; the object travels as the argument. The
// returned text is dropped, since join asks for no result.
void* WThread::run(void* argument) {
    auto* self = static_cast<WThread*>(argument);
    if (self->runnable_ != nullptr) self->runnable_->run();
    return const_cast<char*>(kThreadDone);
}

void WThread::join() {
    // Held during the whole wait, so a second caller blocks until the first join is done, then
    // finds nothing to join.
    std::lock_guard<std::mutex> guard(joinLock_);
    if (!joinable_) return;
    joinThread(id_, nullptr);
    joinable_ = false;
}

void WThread::stop() {
    if (started_.load()) CancelThread(id_);
}

void WThread::sleep(int milliseconds) {
    threadSleep(milliseconds);
}

WThread::LockEntry* WThread::findEntry(const void* key) {
    auto it = std::find_if(MUTEX_Manager().begin(), MUTEX_Manager().end(),
                           [key](const auto& e) { return e->key == key; });
    return it == MUTEX_Manager().end() ? nullptr : it->get();
}

void WThread::lock(const void* key) {
    LockEntry* entry;
    thread_mutex_Manager().lock();
    entry = findEntry(key);
    if (entry == nullptr) {
        MUTEX_Manager().push_back(std::make_unique<LockEntry>());
        entry = MUTEX_Manager().back().get();
        entry->key = key;
    }
    // Counted before the registry mutex is released, so the entry cannot be deleted while this
    // thread is still on its way to the wait.
    ++entry->count;
    thread_mutex_Manager().unlock();
    // Waiting happens outside the registry mutex, so other keys are never held up.
    entry->mutex.lock();
}

int WThread::unlock(const void* key) {
    thread_mutex_Manager().lock();
    LockEntry* entry = findEntry(key);
    thread_mutex_Manager().unlock();
    if (entry == nullptr) return 0;
    // The entry is still alive here because the caller's own count has not been taken off yet.
    entry->mutex.unlock();
    thread_mutex_Manager().lock();
    // With one holder and one waiter the count is 2; the holder's unlock makes it 1 and the entry
    // stays for the waiter, whose own unlock removes it.
    if (--entry->count == 0) {
        MUTEX_Manager().remove_if([entry](const auto& e) { return e.get() == entry; });
    }
    thread_mutex_Manager().unlock();
    return 1;
}

int WThread::lockedKeyCount() {
    thread_mutex_Manager().lock();
    int n = static_cast<int>(MUTEX_Manager().size());
    thread_mutex_Manager().unlock();
    return n;
}
