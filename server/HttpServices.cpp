#include "server/HttpServices.h"

#include "base/Log.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace pq::server {
namespace {

constexpr const char* kServerName = "Local island";
constexpr int kServerId = 1;
const std::string kResourceBase = "/jovresource/";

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

/// The packs on offer: every regular file of the pack folder but the stamp file, by name.
std::vector<std::filesystem::path> packFiles(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().filename() != "stamp.txt")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

HttpServices::HttpServices(ServerOptions options) : options_(std::move(options)) {}

HttpServices::~HttpServices() {
    stop();
}

std::string HttpServices::directoryAnswer(const std::string& version) const {
    if (withoutLastPart(version) != withoutLastPart(options_.latestVersion))
        logInfo("server", "client version ", version, " differs from ", options_.latestVersion);
    std::ostringstream answer;
    answer << "1," << options_.bind << ',' << gamePort_ << ",0," << kServerId << ','
           << options_.latestVersion << ",http://127.0.0.1/update,0," << kServerName << ",0";
    return answer.str();
}

bool HttpServices::start(int gamePort) {
    gamePort_ = gamePort;
    http_ = std::make_unique<httplib::Server>();
    http_->Get("/", [this](const httplib::Request& request, httplib::Response& response) {
        response.set_content(directoryAnswer(request.get_param_value("version")), "text/plain");
    });
    http_->Get("/load", [](const httplib::Request&, httplib::Response& response) {
        nlohmann::json list = nlohmann::json::array();
        list.push_back({{"areaCode", std::to_string(kServerId)},
                        {"name", kServerName},
                        {"serviceId", std::to_string(kServerId)}});
        response.set_content(list.dump(), "application/json");
    });
    http_->Get(kResourceBase + "version", [this](const httplib::Request&, httplib::Response& r) {
        r.set_content(readText(std::filesystem::path(options_.packDir) / "stamp.txt"),
                      "text/plain");
    });
    http_->Get(kResourceBase + "xml", [this](const httplib::Request&, httplib::Response& r) {
        std::string stamp = readText(std::filesystem::path(options_.packDir) / "stamp.txt");
        std::ostringstream xml;
        xml << "<root><stamp>" << stamp << "</stamp><version>" << options_.latestVersion
            << "</version><pack>" << stamp << "</pack><filelist>";
        for (const auto& file : packFiles(options_.packDir))
            xml << "<file><filestamp>" << stamp << "</filestamp><filesize>"
                << std::filesystem::file_size(file) << "</filesize><filename>"
                << file.filename().string() << "</filename><targetdir></targetdir></file>";
        xml << "</filelist></root>";
        r.set_content(xml.str(), "text/xml");
    });
    http_->Get(kResourceBase + "pack", [this](const httplib::Request& q, httplib::Response& r) {
        const std::string name = q.get_param_value("filename");
        for (const auto& file : packFiles(options_.packDir)) {
            if (file.filename().string() != name) continue;
            // cpp-httplib answers a Range request with 206 and the asked bytes.
            r.set_content(readText(file), "application/octet-stream");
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
