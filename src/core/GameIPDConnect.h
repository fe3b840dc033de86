#pragma once
/// The start-up lookup in the address directory: one HTTP GET that names the device, the
/// language, the chosen server and the client version, answered by a comma-separated text with
/// the game server's host and port, the server id, the latest client version, the update link
/// and payment options. The request runs synchronously on the UI thread; its callbacks only
/// store the reply and set flags, which the splash scene's per-frame `update` turns into the
/// next step: the update notice, the resource download or the login. Every failure ends in a
/// message box whose button moves to the other directory endpoint and restarts the splash.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class HttpConnection;

class GameIPDConnect {
public:
    static constexpr int kEndpointCount = 2;
    static constexpr size_t kMaxHostBytes = 63;
    static constexpr size_t kMaxPortBytes = 15;
    /// Shown instead of the directory's failure text when the language is Portuguese.
    static constexpr const char* kPortugueseFailure = "Erro de rede, tente novamente mais tarde";
    /// A success reply has at least this many fields.
    static constexpr size_t kMinSuccessFields = 8;

    struct Endpoint {
        std::string host;
        std::string port;
    };

    static GameIPDConnect* shareInstant();

    /// Clears the flags and the request, takes the two endpoints from the build settings,
    /// selects the first and clears the payment options.
    void init();
    /// Asks the directory in use and waits for its answer.
    void connectToIPD();
    /// The request's address for the endpoint in use.
    std::string buildRequestUrl() const;
    /// The callbacks of the request: they store the reply and set flags.
    static void ConnectSucceed(const std::string& text, void* user);
    static void ConnectFailed(void* user);
    /// Reads a reply text into the fields and flags.
    void takeReply(std::string_view text);
    /// The next step for the flags that are set, one per call.
    void update(float dt);
    /// Queues the update notice and answers true when the latest version differs from the
    /// client's (each compared without its last dot-separated part).
    bool needUpdateVersion(const std::string& latest);
    /// Moves to the endpoint after the one in use, wrapping round; an address that is no
    /// endpoint's stays.
    void changeIP();
    /// Forgets the request and clears the flags; the splash scene calls it when it leaves.
    void connectclose();

    /// The button of every failure notice: the other endpoint, then the splash again.
    static void retryCallback(void* user, int code, int, int);
    /// The button of the update notice: the update link in the browser, and the notice again.
    static void updateCallback(void* user, int code, int, int);
    /// A version without its last dot-separated part (a version without a dot stays whole).
    static std::string versionStem(std::string_view version);

    const Endpoint& endpoint(int index) const { return endpoints_[static_cast<size_t>(index)]; }
    bool hasPendingStep() const {
        return succeeded || requestFailed || failureMessage || invalidReply;
    }

    std::string directoryHost;
    std::string directoryPort;
    int endpointIndex = 0;
    int endpointCount = kEndpointCount;
    std::unique_ptr<HttpConnection> request;
    std::string serverHost;
    std::string serverPort;
    std::string updateLink;
    std::string replyText7;
    std::string latestVersion;
    int serverId = 0;
    int payTime = 0;
    int payTwice = 0;
    int orderMonthly = 0;
    std::string failureText;
    bool succeeded = false;
    bool requestFailed = false;
    bool failureMessage = false;
    bool invalidReply = false;
    bool useOldDeviceId = false;

    GameIPDConnect();
    ~GameIPDConnect();

private:
    void clearFlags();
    void queueFailure(const std::string& text);
    void queueUpdateNotice();

    std::array<Endpoint, kEndpointCount> endpoints_;
};
