#pragma once
/// The download of a player's Weibo picture into a document file. It runs on the HTTP client's
/// own thread, whose callbacks only set a flag that the screen polls each frame; cancelling (on
/// close and on destruction, whichever comes first) clears the callbacks and waits for the
/// thread, so the thread never outlives the screen. Both the own information panel and the
/// view-player screen show it on their Weibo button.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class HttpConnection;
namespace eng {
class MenuItemSprite;
} // namespace eng

class AvatarDownload {
public:
    /// Largest picture read back from the file.
    static constexpr size_t kMaxBytes = 1 << 20;

    explicit AvatarDownload(std::string fileName);
    ~AvatarDownload();
    AvatarDownload(const AvatarDownload&) = delete;
    AvatarDownload& operator=(const AvatarDownload&) = delete;

    /// Cancels a running download, deletes the file and starts downloading the link into it.
    void start(const std::string& link);
    /// Stops the transfer and waits for its thread; nothing when none runs.
    void cancel();
    bool running() const { return connection_ != nullptr; }

    /// True once after the file arrived (clears the flag).
    bool takeArrived() { return arrived_.exchange(false); }
    /// What the download thread does on success (tests call it in its place).
    void markArrived() { arrived_.store(true); }

    /// The file's bytes when it is a PNG or JPEG picture of a readable size.
    std::optional<std::vector<uint8_t>> checkedPicture() const;
    std::string path() const;

    /// Gives the button, for both its states, the checked picture centred on the Weibo frame,
    /// or the plain Weibo sign when the file holds no picture.
    void dressButton(eng::MenuItemSprite& button) const;

private:
    std::string fileName_;
    std::unique_ptr<HttpConnection> connection_;
    std::atomic<bool> arrived_{false};
};
