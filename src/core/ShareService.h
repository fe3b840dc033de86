#pragma once
/// Where a share goes when there is no Java side to post it: the host installs a service that
/// takes the post and, when it has been taken, answers through the sharing bridge's delegate
/// ids (`SinaWeiboDelegate::deliverSendSuccess`, `deliverAuthorizeSuccess`). Without an
/// installed service nothing is posted and no answer ever comes, so a waiting screen stays as
/// it is.
#include <string>

namespace pq {

/// One post: the text with the picture of that link, and the account to follow.
struct SharePost {
    std::string followAccount;
    std::string followScreenName;
    std::string text;
    std::string pictureLink;
};

class ShareService {
public:
    virtual ~ShareService() = default;
    /// Takes a post for the delegate of that id; false when it was not taken.
    virtual bool post(int delegate, const SharePost& post) {
        (void)delegate;
        (void)post;
        return false;
    }
    /// Asks for the poster's own user id for the delegate of that id.
    virtual bool requestUserId(int delegate) {
        (void)delegate;
        return false;
    }
};

/// The installed service, else one that takes nothing.
ShareService& shareService();
/// Installs a service (not owned; uninstall with nullptr before it goes away).
void setShareService(ShareService* service);

} // namespace pq
