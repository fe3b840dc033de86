#pragma once
/// The user-notice queue: any code on the UI thread queues a notice (a text, how it is shown,
/// a callback for the pressed button and a user pointer) and the notice layer of the scene on
/// stage, registered here, takes the notices one at a time and shows them. A loading indicator
/// has a slot of its own: at most one waits there, apart from the queue. Numbered notices get
/// their texts from the client-text keys of `WNotify`. UI thread only; other threads set flags
/// that a scene turns into notices.
#include "core/NoticeQueue.h"

#include <deque>
#include <memory>
#include <string>

/// Called with the user pointer, the pressed button's code and two ints that are always 0.
using NotifyCallback = void (*)(void* user, int code, int, int);

/// One queued notice.
struct NOTIFY_MSG {
    std::string text;
    int kind = 0;
    NotifyCallback callback = nullptr;
    void* user = nullptr;
};

namespace pq {

/// What the notice manager needs of the notice layer that shows its notices. A display that is
/// destroyed while registered is unregistered, so the manager never holds a dangling one.
class NoticeDisplay {
public:
    virtual ~NoticeDisplay();
    /// Ends the loading indicator, if one shows.
    virtual void EndLoading() = 0;
};

} // namespace pq

class WNotifyManager : public pq::NoticeQueue {
public:
    /// How a notice is shown.
    static constexpr int kFadingText = 1;
    static constexpr int kMessageBox = 2;
    static constexpr int kOkCancelBox = 3;
    static constexpr int kLoading = 4;
    static constexpr int kLevelUp = 5;
    static constexpr int kDownloadBox = 7;

    static WNotifyManager* shareNotifyManager();

    /// Queues a copy of the text. A loading notice takes the loading slot when it is free; any
    /// other notice, and a loading notice while one waits in the slot, joins the queue.
    void SendNotifyToShow(const std::string& text, int kind, NotifyCallback callback, void* user);
    void SendNotifyToShow(const std::string& text, int kind) override {
        SendNotifyToShow(text, kind, nullptr, nullptr);
    }
    /// The oldest queued notice, still queued; null when the queue is empty.
    const NOTIFY_MSG* frontMsg() const;
    /// Removes and returns the oldest queued notice; null when the queue is empty.
    std::unique_ptr<NOTIFY_MSG> popMsg();
    /// Empties the loading slot and returns what waited there (null when nothing).
    std::unique_ptr<NOTIFY_MSG> popLoadingMsg();
    bool hasLoadingMsg() const { return loading_ != nullptr; }
    size_t queuedCount() const { return queue_.size(); }
    /// Deletes every queued notice; the loading slot keeps its notice.
    void clearAllNotify();

    /// Makes the display the one that shows the notices (null: none).
    void RegisterErrShowLayer(pq::NoticeDisplay* layer) { display_ = layer; }
    pq::NoticeDisplay* registeredErrShowLayer() const { return display_; }
    /// Asks the registered display to end its loading indicator; nothing without one.
    void EndShowLoading() override;

private:
    WNotifyManager() = default;

    std::deque<std::unique_ptr<NOTIFY_MSG>> queue_;
    std::unique_ptr<NOTIFY_MSG> loading_;
    pq::NoticeDisplay* display_ = nullptr;
};

/// The table from notice id to client-text key.
class WNotify {
public:
    static constexpr int kLostNet = 0;
    static constexpr int kNetUnavailable = 2;
    static constexpr int kConnectFailed = 3;
    static constexpr int kNeedUpdate = 6;

    /// The client text of the id's key; the empty text for an id without one.
    static std::string GetNotifyString(int id);
    /// The key of the id; null for an id without one (59, 62 and any outside 0 to 66).
    static const char* notifyKey(int id);
};
