/*
 * Fetches a picture into a document file on another thread, and later reads that file back to
 * dress a button. The owner calls start, polls takeArrived, then calls dressButton; the file and
 * the atomic flag are what the two threads share. The bytes are checked for size and kind before
 * they are decoded.
 */
#include "widgets/AvatarDownload.h"

#include "base/Log.h"
#include "core/WUtil.h"
#include "engine/Image.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "net/HttpConnection.h"
#include "ui/Pictures.h"
#include "widgets/PanelRules.h"

#include <cstdio>
#include <fstream>

namespace {
constexpr const char* kWeibo = "gameResources/ui/sinaweibo/weibo.png";
constexpr const char* kWeiboFrame = "gameResources/ui/sinaweibo/weibo_bg.png";
} // namespace

AvatarDownload::AvatarDownload(std::string fileName) : fileName_(std::move(fileName)) {}

AvatarDownload::~AvatarDownload() {
    // Needed in the body: arrived_ is declared after connection_ and so is destroyed first, while
    // the thread holds a pointer to it.
    cancel();
}

std::string AvatarDownload::path() const {
    return WUtil::GetAllFilePathInDocument(fileName_);
}

void AvatarDownload::start(const std::string& link) {
    // The old thread has to be finished before the file is deleted and the flag cleared, or it
    // could still write the one or set the other.
    cancel();
    const std::string file = path();
    // A failed download then leaves no earlier picture to be shown in its place.
    std::remove(file.c_str());
    arrived_.store(false);
    connection_ = std::make_unique<HttpConnection>(link);
    connection_->registerDownloadSucceedCallback(
        [](void* user) { static_cast<std::atomic<bool>*>(user)->store(true); }, &arrived_);
    connection_->registerDownloadFailedCallback(
        [](void*) { pq::logWarn("friends", "the Weibo picture could not be downloaded"); },
        nullptr);
    connection_->downloadFileAsynchronous(file);
}

void AvatarDownload::cancel() {
    if (!connection_) return;
    connection_->cancelConnect();
    // The callbacks run on the thread joined here, so they must not call cancel. The arrived flag
    // is left as it is; start clears it.
    connection_->join();
    connection_.reset();
}

std::optional<std::vector<uint8_t>> AvatarDownload::checkedPicture() const {
    // Opened at the end, so that tellg gives the size.
    std::ifstream in(path(), std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    // The lower bound also catches a tellg failure, which returns -1, before the cast to an
    // unsigned type. Exactly 1048576 bytes are still accepted.
    if (size <= 3 || static_cast<size_t>(size) > kMaxBytes) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    if (pq::player::pictureKind(bytes) == pq::player::PictureKind::None) return std::nullopt;
    return bytes;
}

void AvatarDownload::dressButton(eng::MenuItemSprite& button) const {
    using namespace eng;
    // One checked picture serves both states; anything unreadable shows the plain sign.
    Ptr<Texture> texture;
    if (std::optional<std::vector<uint8_t>> bytes = checkedPicture())
        if (std::optional<Image> image = Image::decode(*bytes))
            texture = Texture::create(std::move(*image));
    // Called once for each state, so that each gets nodes of its own while both sprites share the
    // texture. If the frame is missing the inner picture stands alone; if the inner one is missing
    // the frame stays empty.
    auto framed = [&]() -> Ptr<Node> {
        Ptr<Node> frame = pq::plistSprite(kWeiboFrame);
        Ptr<Node> inner =
            texture ? Ptr<Node>(Sprite::createWithTexture(texture.get())) : pq::plistSprite(kWeibo);
        if (!frame) return inner;
        if (inner) {
            inner->setPosition(
                Vec2(frame->contentSize().width / 2, frame->contentSize().height / 2));
            frame->addChild(inner);
        }
        return frame;
    };
    Ptr<Node> normal = framed(), selected = framed();
    // With neither picture the button keeps what it had.
    if (!normal) return;
    button.setNormalImage(normal);
    if (selected) button.setSelectedImage(selected);
    button.setContentSize(normal->contentSize());
}
