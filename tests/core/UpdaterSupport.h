/*
 * Lets a test thread drive the updater's steps and wait for their results. The Recorder gathers
 * reports under one mutex, while the two run functions start a step and poll through waitFor until
 * an updater flag or a new report shows that it has ended. Both compare failure counts with those
 * taken before the run, so one Recorder can serve several runs in a row. The Recorder passed in
 * must also be the delegate of the object being driven, or its failures stay unseen.
 */
#pragma once
// What the updater tests share: a delegate that records every report, a temporary download
// directory, and the driver's steps as the download scene runs them.
#include "core/Decompression.h"
#include "core/Download.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace pqtest {

struct Recorder : DownLoadDelegate, DecompressionDelegate {
    std::mutex lock;
    std::vector<int> downloadFails, unpackFails;
    std::vector<std::pair<int, int>> downloadProgress, unpackProgress;
    int downloadEnds = 0, unpackStarts = 0, unpackEnds = 0;

    // The result is computed before the guard releases the lock. The mutex is not recursive, so f
    // must not call hold, failures or clear on the same Recorder.
    template <typename F>
    auto hold(F f) -> decltype(f()) {
        std::lock_guard<std::mutex> g(lock);
        return f();
    }

    void downLoadStart(int) override {}
    void downLoadEnd(int) override {
        hold([&] { ++downloadEnds; });
    }
    void downLoadFail(int, int code) override {
        hold([&] { downloadFails.push_back(code); });
    }
    // Progress of the list and of the packs lands in the same vector; a test tells them apart by
    // total.
    void updateDownLoadStatus(int, int current, int total, int, const std::string&) override {
        hold([&] { downloadProgress.emplace_back(current, total); });
    }
    void DecompressionStart() override {
        hold([&] { ++unpackStarts; });
    }
    void DecompressionEnd() override {
        hold([&] { ++unpackEnds; });
    }
    void DecompressionFail(int code) override {
        hold([&] { unpackFails.push_back(code); });
    }
    void UpdateDecompressionStatus(int, int current, int total, int, const std::string&) override {
        hold([&] { unpackProgress.emplace_back(current, total); });
    }

    // Adds both kinds under one lock, so a caller notices a new failure of either kind by
    // comparing two sums. A clear between them would lower the second and hide it.
    size_t failures() {
        return hold([&] { return downloadFails.size() + unpackFails.size(); });
    }
    void clear() {
        hold([&] {
            downloadFails.clear();
            unpackFails.clear();
            downloadProgress.clear();
            unpackProgress.clear();
            downloadEnds = unpackStarts = unpackEnds = 0;
        });
    }
};

/// Waits up to 20 s for the condition.
template <typename Condition>
bool waitFor(Condition condition) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        // The deadline is checked only after the condition proved false, so one that already holds
        // returns true without sleeping.
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

/// A fresh directory for one test, ending in "/", removed afterwards.
class TempDir {
public:
    TempDir() {
        // Test name and process id keep parallel processes apart. Two instances within one test
        // would share the path, and the second would wipe the first.
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        path_ = (std::filesystem::temp_directory_path() /
                 (std::string("pq_updater_") + test->test_suite_name() + "_" + test->name() + "_" +
                  std::to_string(::getpid())))
                    .string();
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        // The slash goes on last, so that plain concatenation with a file name gives a full path.
        path_ += "/";
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    const std::string& path() const { return path_; }
    std::string operator+(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
};

enum class Outcome { Done, NotNeeded, CheckFailed, Failed };

/// The download scene's steps: check, list when needed, packs.
inline Outcome runDownload(Download& updater, Recorder& recorder, const std::string& dir) {
    size_t failuresBefore = recorder.failures();
    auto failed = [&] { return recorder.failures() > failuresBefore; };
    updater.startCheckNeedDownload();
    // The failure flag below is read only once the check has finished. A check that never finishes
    // gives Failed, not CheckFailed.
    if (!waitFor([&] { return updater.m_isCheckFinished.load(); })) return Outcome::Failed;
    if (updater.m_isCheckFailed.load()) return Outcome::CheckFailed;
    if (!updater.checkIsNeedDownLoad(dir + "info.xml")) return Outcome::NotNeeded;
    updater.startDownloadXmlFile(0, updater.getUrl() + "xml", dir + "info.xml");
    // The second failed() is needed because a failure also ends the wait with true.
    if (!waitFor([&] { return updater.m_isXmlDownloaded.load() || failed(); }) || failed())
        return Outcome::Failed;
    updater.startDownLoadWithFileList(0, dir + "info.xml");
    if (!waitFor([&] { return updater.m_isPackDownloaded.load() || failed(); }) || failed())
        return Outcome::Failed;
    return Outcome::Done;
}

/// The unpacking step; true when it ended without a failure.
inline bool runUnpack(Decompression& unpacker, Recorder& recorder, const std::string& dir) {
    size_t failuresBefore = recorder.failures();
    // Taken before the start, since unpacking may already have ended when the wait begins.
    int endsBefore = recorder.hold([&] { return recorder.unpackEnds; });
    unpacker.StartDecompressionWithXml(dir + "info.xml");
    waitFor([&] {
        return recorder.failures() > failuresBefore ||
               recorder.hold([&] { return recorder.unpackEnds; }) > endsBefore;
    });
    return recorder.failures() == failuresBefore;
}

} // namespace pqtest
