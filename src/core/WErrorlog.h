#pragma once
/// The client error log: a small scrambled log of the current battle in the documents
/// directory. A battle's loading starts it ("bl.bl" begins anew with "LOG_BEGIN", the previous
/// log moving to "blbak/bl.bak"), the battle code adds event lines, leaving the battle ends it
/// with "LOG_END". When the game server asks for the log (72/3) the backup is uploaded one
/// record every 0.1 s (72/4), then a last "logEnd". Each record is a u16 byte length and a line
/// scrambled with the client scrambler and written as comma-separated upper-case hex pairs.
///
/// The log is an engine node so that it can own its upload timer, which runs although the node
/// is in no scene. It listens on every game connection the game state opens. UI thread only.
#include "engine/Node.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class NetSocketConnection;
class ProtocolReader;

class WErrorlog : public eng::Node {
public:
    static constexpr const char* kLogFile = "bl.bl";
    static constexpr const char* kBackupDir = "blbak/";
    static constexpr const char* kBackupFile = "blbak/bl.bak";
    static constexpr const char* kControlFile = "ctrl.bl";
    static constexpr float kUploadInterval = 0.1f;
    static constexpr uint8_t kMain = 72;
    static constexpr uint8_t kGetLogListSub = 1;
    static constexpr uint8_t kGetLogSub = 3;

    static eng::Ptr<WErrorlog> node();
    ~WErrorlog() override;

    /// Clears the fields and listens on the game state's connection, when there is one.
    void init();
    /// Starts the log of a new battle.
    void begin();
    /// Adds "[date] text".
    void Log(const std::string& text);
    /// Ends the log of the battle.
    void end();

    /// Listens on this connection from now on (null: none); the previous one is let go.
    void attachConnection(NetSocketConnection* connection);
    /// Starts the upload of the backup under the log name the server gave; nothing while one
    /// runs.
    void startUpload(const std::string& logName);
    /// One step of the upload (the timer's callback).
    void uploadTick(float dt);
    bool isUploading() const { return uploading_; }
    /// Records sent in the upload under way (or the last one).
    int counter() const { return counter_; }

    /// The record that stores a plain line: the line scrambled and hex-encoded.
    static std::string encodeLine(std::string_view line);
    /// The whole records of a log file, in order; a cut last record is left out.
    static std::vector<std::string> parseRecords(std::span<const uint8_t> bytes);
    static std::string documentPath(const char* name);

    std::string describe() const override { return "WErrorlog"; }

private:
    WErrorlog() = default;
    static void onNetCallback(ProtocolReader* reader, void* user);
    void appendRecord(std::string_view line);
    void sendRecord(const std::string& text);
    void stopUpload();

    bool uploading_ = false;
    /// Records sent in the upload under way.
    int counter_ = 0;
    std::string logName_;
    /// The backup's records during an upload, and the next one to send.
    std::unique_ptr<std::vector<std::string>> backup_;
    size_t nextRecord_ = 0;
    NetSocketConnection* connection_ = nullptr;
};
