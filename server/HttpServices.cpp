#include "server/HttpServices.h"

#include "base/Log.h"
#include "net/Scrambler.h"
#include "server/DeviceLanguages.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace pq::server {
namespace {

/// The areas the server list offers. All of them are this one game server; a chosen area only
/// changes what the directory names in its answer, which the client keeps in "server.dat".
struct Area {
    const char* code;
    const char* name;
    int id;
};
constexpr Area kAreas[] = {{"pello", "Pello Island", 1}, {"quin", "Quin Reef", 2}};

/// The area a directory request names by its server id and area, or the first.
const Area& areaOf(const std::string& serverId, const std::string& area) {
    for (const Area& a : kAreas)
        if (std::to_string(a.id) == serverId && area == a.code) return a;
    return kAreas[0];
}
const std::string kResourceBase = "/jovresource/";
constexpr const char* kStampFile = "stamp.txt";
constexpr const char* kPackSuffix = ".pack";
/// The stamp answered when the pack folder offers nothing, so that a client's stored list
/// never matches it by accident.
constexpr const char* kNoStamp = "none";
/// Bytes a pack goes out in at a time.
constexpr size_t kServePiece = 16 * 1024;

/// A version without its last dot-separated part ("1.8.0" -> "1.8").
std::string withoutLastPart(const std::string& version) {
    size_t dot = version.rfind('.');
    return dot == std::string::npos ? version : version.substr(0, dot);
}

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The packs on offer: the regular files of the pack folder whose names end in ".pack", by
/// name. Only these can be asked for, so no request reaches another file.
std::vector<std::filesystem::path> packFiles(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(error) && name.size() > std::strlen(kPackSuffix) &&
            name.ends_with(kPackSuffix))
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

/// The pack folder's version stamp: the first line of its stamp file.
std::string packStamp(const std::string& folder) {
    if (folder.empty() || packFiles(folder).empty()) return kNoStamp;
    std::string stamp = readText(std::filesystem::path(folder) / kStampFile);
    stamp = stamp.substr(0, stamp.find_first_of("\r\n"));
    return stamp.empty() ? kNoStamp : stamp;
}

/// The client's identity in a resource request: product, client version and pack language
/// ("KVTB_1_8_0_EN_ST"), scrambled and written as hexadecimal pairs joined by ",".
std::string requestIdentity(const std::string& parameter) {
    std::vector<uint8_t> bytes;
    for (size_t at = 0; at + 1 < parameter.size(); at += 3) {
        const std::string pair = parameter.substr(at, 2);
        if (!std::isxdigit(static_cast<unsigned char>(pair[0])) ||
            !std::isxdigit(static_cast<unsigned char>(pair[1])))
            return {};
        bytes.push_back(static_cast<uint8_t>(std::stoi(pair, nullptr, 16)));
    }
    std::vector<uint8_t> plain = pq::unscramble(bytes, pq::scramblerKey());
    return std::string(plain.begin(), plain.end());
}

/// Refuses a resource request that does not carry a readable identity.
bool identified(const httplib::Request& request, httplib::Response& response) {
    const std::string identity = requestIdentity(request.get_param_value("path"));
    if (identity.empty()) {
        logInfo("server", "resource request without identity: ", request.path);
        response.status = 400;
        return false;
    }
    logDebug("server", "resource request ", request.path, " from ", identity);
    return true;
}

std::string escapedXml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

void HttpServices::servePack(httplib::Response& response, std::string bytes) {
    const int64_t cut = cutAfter_.exchange(-1);
    const int64_t rate = rate_.load();
    auto body = std::make_shared<std::string>(std::move(bytes));
    auto sent = std::make_shared<int64_t>(0);
    // The library answers a Range with 206 and asks for the bytes of the range only.
    response.set_content_provider(
        body->size(), "application/octet-stream",
        [body, sent, cut, rate](size_t offset, size_t length, httplib::DataSink& sink) {
            size_t piece = std::min(length, kServePiece);
            if (cut >= 0 && *sent + int64_t(piece) > cut) {
                const size_t last = size_t(std::max<int64_t>(0, cut - *sent));
                if (last > 0) sink.write(body->data() + offset, last);
                logInfo("server", "pack transfer cut after ", cut, " bytes");
                return false;
            }
            if (rate > 0)
                std::this_thread::sleep_for(
                    std::chrono::microseconds(int64_t(piece) * 1000000 / rate));
            if (!sink.write(body->data() + offset, piece)) return false;
            *sent += int64_t(piece);
            return true;
        });
}

HttpServices::HttpServices(ServerOptions options, DeviceLanguages& languages)
    : options_(std::move(options)), languages_(languages) {}

HttpServices::~HttpServices() {
    stop();
}

void HttpServices::setLatestVersion(std::string version) {
    std::lock_guard<std::mutex> hold(packLock_);
    options_.latestVersion = std::move(version);
}

std::string HttpServices::directoryAnswer(const std::string& version, const std::string& serverId,
                                          const std::string& area) const {
    std::string latest;
    {
        std::lock_guard<std::mutex> hold(packLock_);
        latest = options_.latestVersion;
    }
    if (withoutLastPart(version) != withoutLastPart(latest))
        logInfo("server", "client version ", version, " differs from ", latest);
    const Area& chosen = areaOf(serverId, area);
    std::ostringstream answer;
    answer << "1," << options_.bind << ',' << gamePort_ << ",0," << chosen.id << ',' << latest
           << ",http://" << options_.bind << ':' << port_ << "/update,0," << chosen.code << ",0";
    return answer.str();
}

std::string HttpServices::packDir() const {
    std::lock_guard<std::mutex> hold(packLock_);
    return options_.packDir;
}

void HttpServices::setPackDir(std::string folder) {
    std::lock_guard<std::mutex> hold(packLock_);
    options_.packDir = std::move(folder);
}

std::string HttpServices::fileList() const {
    const std::string folder = packDir();
    const std::string stamp = escapedXml(packStamp(folder));
    std::string latest;
    {
        std::lock_guard<std::mutex> hold(packLock_);
        latest = options_.latestVersion;
    }
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\"?>\n<update><versionstamp>" << stamp
        << "</versionstamp><gameversion>" << escapedXml(latest) << "</gameversion><packversion>"
        << stamp << "</packversion><filelist>";
    std::error_code error;
    for (const auto& file : packFiles(folder))
        xml << "<file><filestamp>" << stamp << "</filestamp><filesize>"
            << std::filesystem::file_size(file, error) << "</filesize><filename>"
            << escapedXml(file.filename().string()) << "</filename><targetdir></targetdir></file>";
    xml << "</filelist></update>";
    return xml.str();
}

bool HttpServices::start(int gamePort) {
    gamePort_ = gamePort;
    http_ = std::make_unique<httplib::Server>();
    http_->Get("/", [this](const httplib::Request& request, httplib::Response& response) {
        languages_.note(DeviceLanguages::deviceOfDirectoryId(request.get_param_value("id")),
                        request.get_param_value("language"));
        response.set_content(directoryAnswer(request.get_param_value("version"),
                                             request.get_param_value("serverid"),
                                             request.get_param_value("area")),
                             "text/plain");
    });
    http_->Get("/load", [](const httplib::Request&, httplib::Response& response) {
        nlohmann::json list = nlohmann::json::array();
        for (const Area& area : kAreas)
            list.push_back({{"areaCode", area.code}, {"name", area.name}, {"serviceId", area.id}});
        response.set_content(list.dump(), "application/json");
    });
    // Pages that links of the game protocol and the directory point to.
    for (const char* page : {"/square", "/update"})
        http_->Get(page, [](const httplib::Request&, httplib::Response& response) {
            response.set_content("<html><body><p>PelloQuin local island</p></body></html>",
                                 "text/html");
        });
    http_->Get(kResourceBase + "version", [this](const httplib::Request& q, httplib::Response& r) {
        if (identified(q, r)) r.set_content(packStamp(packDir()), "text/plain");
    });
    http_->Get(kResourceBase + "xml", [this](const httplib::Request& q, httplib::Response& r) {
        if (identified(q, r)) r.set_content(fileList(), "text/xml");
    });
    http_->Get(kResourceBase + "pack", [this](const httplib::Request& q, httplib::Response& r) {
        if (!identified(q, r)) return;
        const std::string name = q.get_param_value("filename");
        for (const auto& file : packFiles(packDir())) {
            if (file.filename().string() != name) continue;
            servePack(r, readText(file));
            return;
        }
        r.status = 404;
    });
    port_ = options_.httpPort == 0
                ? http_->bind_to_any_port(options_.bind)
                : (http_->bind_to_port(options_.bind, options_.httpPort) ? options_.httpPort : -1);
    if (port_ <= 0) {
        logError("server", "cannot listen for HTTP on ", options_.bind, ":", options_.httpPort);
        return false;
    }
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // A stop before the listener runs would be lost, so start returns only once it runs.
    for (int i = 0; i < 500 && !http_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    logInfo("server", "address directory on ", options_.bind, ":", port_);
    return true;
}

void HttpServices::stop() {
    if (http_) http_->stop();
    if (thread_.joinable()) thread_.join();
    http_.reset();
}

} // namespace pq::server
