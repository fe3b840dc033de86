#pragma once
/// Where the core services queue user notices: a text and its kind (fading text, message box,
/// loading indicator), and the end of the loading indicator. UI thread only.
#include <string>

namespace pq {

class NoticeQueue {
public:
    static constexpr int kFadingText = 1;
    static constexpr int kLoading = 4;

    virtual ~NoticeQueue() = default;
    virtual void SendNotifyToShow(const std::string& text, int kind) = 0;
    virtual void EndShowLoading() = 0;
};

} // namespace pq
