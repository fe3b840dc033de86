#pragma once
/// The desktop's share service: there is no sharing platform on this machine, so a post is
/// only written to the log, and the answers a phone's platform would give come back at once,
/// to the delegate that asked. Nothing leaves the machine. The poster's user id is this data
/// folder's device id; neither it nor the second text of the answer is ever logged.
#include "core/ShareService.h"

namespace pq {

class DesktopShare final : public ShareService {
public:
    /// The second text of the user-id answer, which stands for the platform's access token.
    static constexpr const char* kLocalToken = "local";

    bool post(int delegate, const SharePost& post) override;
    bool requestUserId(int delegate) override;

    /// The user id this desktop answers with: "local-" and the device id's digits.
    static std::string localUserId();
};

} // namespace pq
