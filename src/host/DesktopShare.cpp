/*
 * Answers a share request on the spot: the post goes to the log, or a user id is built from the
 * device id, and success is delivered to the asking delegate before the call returns true.
 */
#include "host/DesktopShare.h"

#include "base/Log.h"
#include "core/DeviceServices.h"
#include "core/SinaWeiboDelegate.h"

#include <cctype>

namespace pq {

namespace {
constexpr const char* kArea = "share";
} // namespace

bool DesktopShare::post(int delegate, const SharePost& post) {
    logInfo(kArea, "post \"", post.text, "\" with picture ", post.pictureLink, ", following ",
            post.followAccount.empty() ? "nobody" : post.followAccount);
    SinaWeiboDelegate::deliverSendSuccess(delegate);
    return true;
}

bool DesktopShare::requestUserId(int delegate) {
    logInfo(kArea, "user id asked");
    SinaWeiboDelegate::deliverAuthorizeSuccess(delegate, localUserId(), kLocalToken);
    return true;
}

std::string DesktopShare::localUserId() {
    std::string id = "local-";
    // Only ASCII letters and digits are kept: "A1-b2" gives "local-A1b2", and without a device id
    // the result is just "local-".
    if (std::optional<std::u16string> device = pq::device().deviceId())
        for (char16_t c : *device)
            if (c < 0x80 && std::isalnum(static_cast<unsigned char>(c))) id += static_cast<char>(c);
    return id;
}

} // namespace pq
