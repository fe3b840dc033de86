#pragma once
/// The thin thread and mutex layer under the connection's sender and heartbeat, the HTTP
/// requests and the task worker, and the address-keyed lock registry that guards the
/// connection's queues: one mutex a key, alive exactly while some thread holds or awaits it.
#include <pthread.h>

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <string>

/// Work that a thread runs; its `run` returns when its owner's stop flag says so.
class WRunnable {
public:
    virtual ~WRunnable() = default;
    virtual void run() = 0;
};

/// Helpers over POSIX threads.
class IThread {
public:
    virtual ~IThread() = default;
    static bool CreateThread(pthread_t* id, const pthread_attr_t* attributes, void* (*entry)(void*),
                             void* argument);
    static int joinThread(pthread_t id, void** result);
    static void threadExit(void* value);
    static void threadSleep(int milliseconds);
    static void threadUSleep(int microseconds);
    /// Does nothing: a thread ends only when its runnable returns.
    static void CancelThread(pthread_t id);
};

/// Helpers over a POSIX mutex with default attributes (not recursive).
class IMutex {
public:
    virtual ~IMutex() = default;
    static int mutex_init(pthread_mutex_t* mutex);
    static int mutex_lock(pthread_mutex_t* mutex);
    static int mutex_unlock(pthread_mutex_t* mutex);
    static int mutex_destroy(pthread_mutex_t* mutex);
};

/// One mutex, created and destroyed with the object.
class StaticThreadMutexManager : public IMutex {
public:
    StaticThreadMutexManager();
    ~StaticThreadMutexManager() override;
    StaticThreadMutexManager(const StaticThreadMutexManager&) = delete;
    StaticThreadMutexManager& operator=(const StaticThreadMutexManager&) = delete;
    void lock();
    void unlock();

private:
    pthread_mutex_t mutex_;
};

/// One thread over a runnable. Deleting it waits for the runnable to return.
class WThread : public IThread, public IMutex {
public:
    WThread() = default;
    explicit WThread(WRunnable* runnable) : runnable_(runnable) {}
    explicit WThread(std::string name) : name_(std::move(name)) {}
    WThread(WRunnable* runnable, std::string name) : name_(std::move(name)), runnable_(runnable) {}
    ~WThread() override;
    WThread(const WThread&) = delete;
    WThread& operator=(const WThread&) = delete;

    /// Starts the thread; true when it was created.
    bool start();
    /// Waits for the thread once; later calls return at once.
    void join();
    /// No effect: the runnable's own stop flag ends the thread.
    void stop();
    bool isAlive() const { return started_.load(); }
    const std::string& name() const { return name_; }

    static void sleep(int milliseconds);

    /// The lock registry. A key is the address of the object it protects; keys never nest.
    static void lock(const void* key);
    /// 0 when the key is not locked, 1 otherwise.
    static int unlock(const void* key);
    /// Keys held or awaited now.
    static int lockedKeyCount();

private:
    struct LockEntry;
    static void* run(void* argument);
    static LockEntry* findEntry(const void* key);

    // The lock registry: its entries, and the mutex that guards the list. Both live for the
    // whole process (never destroyed), so threads that end during exit can still unlock.
    /// Made on first use, so that static objects of other files may lock while they are
    /// constructed, and never destroyed, so that threads ending at exit can still unlock.
    static std::list<std::unique_ptr<LockEntry>>& MUTEX_Manager();
    static StaticThreadMutexManager& thread_mutex_Manager();

    std::string name_;
    WRunnable* runnable_ = nullptr;
    std::atomic<bool> started_{false};
    std::mutex joinLock_;
    bool joinable_ = false;
    pthread_t id_{};
};

/// Holds a registry key for a scope.
class KeyLock {
public:
    explicit KeyLock(const void* key) : key_(key) { WThread::lock(key_); }
    ~KeyLock() { WThread::unlock(key_); }
    KeyLock(const KeyLock&) = delete;
    KeyLock& operator=(const KeyLock&) = delete;

private:
    const void* key_;
};
