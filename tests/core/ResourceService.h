/*
 * The constructor opens the listener and starts a thread that runs serve, which accepts a
 * connection, has answer reply to one request and closes it. Tests set the content and faults from
 * their own thread and read back the logged requests; one mutex guards all of that shared state.
 * answer picks the body under the lock, then applies the fault and sends without it. Destruction
 * raises a flag that the thread polls, then joins it.
 */
#pragma once
// A loopback stand-in for the resource service, with faults to inject: it answers the
// version, the file list and packs (honouring Range), and can cut a pack reply after some
// bytes, corrupt one byte of it, ignore the range, stall, or answer with an error status.
// It serves one connection at a time and stops with the test.
#include "../net/LoopbackListener.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pqtest {

class ResourceService {
public:
    struct Fault {
        // -1 turns this off; 0 sends the head and no body at all.
        int64_t cutAfter = -1;  // body bytes sent before the connection is closed
        int64_t corruptAt = -1; // body byte (counted from the range start) that is flipped
        bool ignoreRange = false;
        int stallMs = 0; // after the head, before the body
        int status = 0;  // answer this status instead
    };
    struct Request {
        std::string path;
        std::map<std::string, std::string> query;
        // The header's value as received, such as "bytes=100-", or empty if there was none.
        std::string range;
    };

    ResourceService() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int one = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        port_ = pqtest::listenOnLoopback(listener_, 8);
        // Started last, in the body, so that the members, the listener and the port are all set
        // before the thread uses them.
        thread_ = std::thread([this] { serve(); });
    }
    ~ResourceService() {
        stopping_.store(true);
        // The thread still polls the listener until it ends, so the socket may be closed only
        // after the join.
        thread_.join();
        ::close(listener_);
    }

    std::string baseUrl() const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/jovresource/";
    }

    void setStamp(std::string stamp) {
        locked([&] { stamp_ = std::move(stamp); });
    }
    void setList(std::string xml) {
        locked([&] { list_ = std::move(xml); });
    }
    void setPack(const std::string& name, std::string bytes) {
        locked([&] { packs_[name] = std::move(bytes); });
    }
    /// Applies to the next `times` pack requests.
    void setPackFault(Fault fault, int times = 1) {
        // Replaces the previous fault along with any uses it had left.
        locked([&] {
            fault_ = fault;
            faultTimes_ = times;
        });
    }
    std::vector<Request> requests() {
        // Returns a copy, so the caller can go through it while the server keeps logging.
        std::lock_guard<std::mutex> hold(lock_);
        return requests_;
    }
    std::vector<Request> requestsFor(const std::string& kind) {
        std::vector<Request> found;
        for (auto& r : requests())
            if (r.path == "/jovresource/" + kind) found.push_back(r);
        return found;
    }

private:
    // Runs f with the mutex held. The mutex is not recursive, so f must not call locked or
    // requests.
    template <typename F>
    void locked(F f) {
        std::lock_guard<std::mutex> hold(lock_);
        f();
    }

    static std::string decode(const std::string& text) {
        std::string out;
        for (size_t i = 0; i < text.size(); ++i) {
            // Both hex digits must be present, so "a%20b" becomes "a b" while a % too near the end
            // is copied as it is.
            if (text[i] == '%' && i + 2 < text.size()) {
                out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                out += text[i] == '+' ? ' ' : text[i];
            }
        }
        return out;
    }

    static Request parse(const std::string& head) {
        Request request;
        size_t start = head.find(' ') + 1, end = head.find(' ', start);
        std::string target = head.substr(start, end - start);
        size_t question = target.find('?');
        request.path = target.substr(0, question);
        if (question != std::string::npos) {
            std::string query = target.substr(question + 1);
            size_t at = 0;
            // The last pair ends at query.size(), which moves at one past it and ends the loop.
            // Pairs without "=" are dropped.
            while (at <= query.size()) {
                size_t amp = query.find('&', at);
                if (amp == std::string::npos) amp = query.size();
                std::string pair = query.substr(at, amp - at);
                size_t eq = pair.find('=');
                if (eq != std::string::npos)
                    request.query[pair.substr(0, eq)] = decode(pair.substr(eq + 1));
                at = amp + 1;
            }
        }
        size_t range = head.find("\r\nRange: ");
        if (range != std::string::npos) {
            // 9 is the length of the searched text, counting the line break and the space.
            size_t valueStart = range + 9;
            request.range = head.substr(valueStart, head.find("\r\n", valueStart) - valueStart);
        }
        return request;
    }

    bool readable(int fd, int ms) {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, ms) > 0;
    }

    void serve() {
        while (!stopping_.load()) {
            // accept4 could block for good, so the wait is cut into 20 ms steps to notice the stop
            // flag.
            if (!readable(listener_, 20)) continue;
            int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            answer(fd);
            ::close(fd);
        }
    }

    bool sendAll(int fd, const std::string& bytes) {
        size_t sent = 0;
        while (sent < bytes.size()) {
            // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client
            // that has hung up into an error return instead of a SIGPIPE that would end the test
            // program.
            ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<size_t>(n);
        }
        return true;
    }

    void answer(int fd) {
        std::string head;
        char c;
        while (head.size() < 65536 && head.find("\r\n\r\n") == std::string::npos) {
            if (!readable(fd, 5000) || ::recv(fd, &c, 1, 0) != 1) return;
            head += c;
        }
        Request request = parse(head);
        std::string body;
        int status = 200;
        Fault fault;
        {
            std::lock_guard<std::mutex> hold(lock_);
            // Logged before the lookups below, since query["filename"] adds an empty entry when
            // the key is absent. Requests answered with 404 are logged too.
            requests_.push_back(request);
            if (request.path == "/jovresource/version") {
                body = stamp_;
            } else if (request.path == "/jovresource/xml") {
                body = list_;
            } else if (request.path == "/jovresource/pack" &&
                       packs_.count(request.query["filename"])) {
                body = packs_[request.query["filename"]];
                // Reached only for a pack that exists, so other requests do not use up the fault.
                if (faultTimes_ > 0) {
                    fault = fault_;
                    --faultTimes_;
                }
                if (!request.range.empty() && !fault.ignoreRange) {
                    // Skips "bytes=" and reads up to the dash; an end position is ignored. For a
                    // 150-byte pack, "bytes=100-" gives the last 50 bytes, and a start at or past
                    // the end gives an empty body, still with 206.
                    int64_t from = std::stoll(request.range.substr(6));
                    body = from < static_cast<int64_t>(body.size()) ? body.substr(from) : "";
                    status = 206;
                }
            } else {
                status = 404;
            }
        }
        if (fault.status) status = fault.status;
        // The range is already applied: with "bytes=100-" and corruptAt 5, byte 105 of the pack
        // changes.
        if (fault.corruptAt >= 0 && fault.corruptAt < static_cast<int64_t>(body.size()))
            body[fault.corruptAt] ^= 0x5A;
        if (fault.cutAfter >= 0 && fault.cutAfter < static_cast<int64_t>(body.size()))
            body.resize(fault.cutAfter);
        std::string reply = "HTTP/1.0 " + std::to_string(status) + " Reply\r\n";
        // A cut reply carries no length, so the head does not tell the client how much is missing.
        if (fault.cutAfter < 0) reply += "Content-Length: " + std::to_string(body.size()) + "\r\n";
        reply += "\r\n";
        if (!sendAll(fd, reply)) return;
        // Sleeps in short steps so that a long stall does not hold up the destructor.
        for (int waited = 0; waited < fault.stallMs && !stopping_.load(); waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        sendAll(fd, body);
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    // Guards the members declared below it.
    std::mutex lock_;
    std::string stamp_, list_;
    std::map<std::string, std::string> packs_;
    Fault fault_;
    int faultTimes_ = 0;
    std::vector<Request> requests_;
};

} // namespace pqtest
