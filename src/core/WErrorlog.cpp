/*
 * Writes battle events to a record file, keeps the log before it as a backup, and sends that
 * backup to the server a record at a time. begin() belongs before Log() and end(), which append to
 * whatever log file is there and would otherwise extend the previous battle's. A server request
 * arrives in onNetCallback() and leads to startUpload(), which loads the backup into memory and
 * schedules uploadTick(); that sends until the records run out and stopUpload() clears the state.
 * While uploading_ is set, begin() leaves the backup alone and further requests are ignored.
 */
#include "core/WErrorlog.h"

#include "base/Log.h"
#include "core/IFileManager.h"
#include "core/LocalFile.h"
#include "core/RecordFile.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "net/NetSocketConnection.h"
#include "protocol/errorlog/ErrorLogMessages.h"

#include <cstdio>

namespace {

constexpr const char* kArea = "errorlog";
constexpr const char* kBeginLine = "LOG_BEGIN";
constexpr const char* kEndLine = "LOG_END";
constexpr const char* kUploadEnd = "logEnd";
// The log of one battle stays small; a far larger file is not read whole.
constexpr size_t kMaxLogBytes = 16u * 1024u * 1024u;

// Scheduling and unscheduling both take their key from here, so stopUpload() names the very timer
// that startUpload() set.
eng::TimerKey uploadKey() {
    return eng::TimerKey::of(&WErrorlog::uploadTick);
}

} // namespace

eng::Ptr<WErrorlog> WErrorlog::node() {
    auto log = eng::Ptr<WErrorlog>::adopt(new WErrorlog());
    log->init();
    return log;
}

WErrorlog::~WErrorlog() {
    // The handlers were registered with a raw this, so they have to be removed before the object
    // goes.
    attachConnection(nullptr);
}

void WErrorlog::init() {
    stopUpload();
    counter_ = 0;
    logName_.clear();
    attachConnection(WKVT_GLOBAL.getConnection());
}

std::string WErrorlog::documentPath(const char* name) {
    return IFileManager::GetAllFilePathInDocument(name);
}

std::string WErrorlog::encodeLine(std::string_view line) {
    return WUtil::transformBytesToString(WUtil::EnCrypt(line));
}

std::vector<std::string> WErrorlog::parseRecords(std::span<const uint8_t> bytes) {
    std::vector<std::string> records;
    pq::RecordReader in(bytes);
    std::string record;
    while (in.readUtf(record))
        records.push_back(record);
    // The loop also stops at the regular end of the input, so only leftover bytes mean that a
    // record was cut.
    if (!in.atEnd()) pq::logWarn(kArea, "log file ends in a cut record; it is left out");
    return records;
}

void WErrorlog::begin() {
    std::string logPath = documentPath(kLogFile);
    if (IFileManager::IsFileExist(logPath)) {
        IFileManager::mkdir(documentPath(kBackupDir));
        // The backup that is being uploaded is never replaced under the upload.
        if (!uploading_) {
            if (auto bytes = pq::readLocalFile(logPath, kMaxLogBytes)) {
                // Rewriting record by record, instead of copying the bytes, drops a cut tail, so
                // the backup is made of whole records. If the log cannot be read, the older backup
                // stays.
                pq::RecordWriter out;
                for (const std::string& record : parseRecords(*bytes))
                    out.writeUtf(record);
                pq::writeFileAtomically(documentPath(kBackupFile), out.bytes());
            }
        }
    }
    pq::RecordWriter fresh;
    fresh.writeUtf(encodeLine(kBeginLine));
    if (!pq::writeFileAtomically(logPath, fresh.bytes()))
        pq::logWarn(kArea, "the battle log could not be started");
}

void WErrorlog::appendRecord(std::string_view line) {
    pq::RecordWriter out;
    // Hex pairs with commas take about three characters per scrambled byte, so a line of roughly
    // 21,800 bytes reaches the limit of the u16 length.
    if (!out.writeUtf(encodeLine(line))) {
        pq::logWarn(kArea, "log line too long for a record; dropped");
        return;
    }
    std::string path = documentPath(kLogFile);
    // Opened and closed for each line, so what was logged before a crash of the game is already in
    // the file.
    FILE* file = std::fopen(path.c_str(), "ab");
    if (!file) {
        pq::logWarn(kArea, "cannot append to ", kLogFile);
        return;
    }
    const auto& bytes = out.bytes();
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands first so that the file is closed even after a short write. Its result counts
    // too, because buffered bytes may fail only when they are flushed.
    ok = std::fclose(file) == 0 && ok;
    if (!ok) pq::logWarn(kArea, "appending to ", kLogFile, " failed");
}

void WErrorlog::Log(const std::string& text) {
    appendRecord("[" + WUtil::GetCurrentDate() + "] " + text);
}

void WErrorlog::end() {
    appendRecord(kEndLine);
}

void WErrorlog::attachConnection(NetSocketConnection* connection) {
    // The old connection is called here, so it must still exist: switch to another one, or to
    // null, before a connection is destroyed. Function, user pointer and ids must match those of
    // the registration.
    if (connection_) {
        connection_->unregisterProtocolProcesser(&WErrorlog::onNetCallback, this, kMain,
                                                 kGetLogSub);
        connection_->unregisterProtocolProcesser(&WErrorlog::onNetCallback, this, kMain,
                                                 kGetLogListSub);
    }
    connection_ = connection;
    if (!connection_) return;
    connection_->registerProtocolProcesser(&WErrorlog::onNetCallback, this, kMain, kGetLogSub);
    connection_->registerProtocolProcesser(&WErrorlog::onNetCallback, this, kMain, kGetLogListSub);
}

void WErrorlog::onNetCallback(ProtocolReader* reader, void* user) {
    AbstractData head;
    reader->readProtocolHead(&head);
    // The head is only peeked at; after the rewind the message object reads the packet from its
    // start.
    reader->reset();
    if (head.main != kMain || head.isError()) return;
    if (head.sub == kGetLogListSub) {
        // Asked for, but the client keeps a single log: the list is read and dropped.
        ERRORLOG_GetLogList list;
        list.protocolReaderToAbstractData(reader);
    } else if (head.sub == kGetLogSub) {
        ERRORLOG_GetLog request;
        request.protocolReaderToAbstractData(reader);
        static_cast<WErrorlog*>(user)->startUpload(request.control);
    }
}

void WErrorlog::startUpload(const std::string& logName) {
    if (uploading_) {
        pq::logInfo(kArea, "upload under way; a second request is ignored");
        return;
    }
    uploading_ = true;
    counter_ = 0;
    logName_ = logName;
    pq::RecordWriter control;
    // The control file describes the upload at its start (true, 0, the log name) and is not
    // rewritten as counter_ advances.
    control.writeBool(uploading_);
    control.writeInt(counter_);
    control.writeUtf(logName_);
    pq::writeFileAtomically(documentPath(kControlFile), control.bytes());

    // A missing backup uploads as an empty one: just the closing "logEnd".
    backup_ = std::make_unique<std::vector<std::string>>();
    if (auto bytes = pq::readLocalFile(documentPath(kBackupFile), kMaxLogBytes))
        *backup_ = parseRecords(*bytes);
    nextRecord_ = 0;
    // Scheduled directly: the log is in no scene, where a node's own timers would wait.
    eng::Director::instance().scheduler().schedule(
        this, uploadKey(), [this](float dt) { uploadTick(dt); }, kUploadInterval);
}

void WErrorlog::sendRecord(const std::string& text) {
    NetSocketConnection* connection = WKVT_GLOBAL.getConnection();
    if (!connection) return;
    auto message = std::make_unique<ERRORLOG_SendLog>();
    message->fileName = kBackupFile;
    message->records.push_back(text);
    connection->send(std::move(message), true);
}

void WErrorlog::uploadTick(float) {
    if (!backup_) {
        stopUpload();
        return;
    }
    // With three records in the backup, three ticks send them and bring counter_ to 3; the fourth
    // sends the closing "logEnd", which is not counted, and stops the timer.
    if (nextRecord_ < backup_->size()) {
        // The stored record is scrambled once more for the way to the server.
        sendRecord(encodeLine((*backup_)[nextRecord_++]));
        ++counter_;
        return;
    }
    sendRecord(encodeLine(kUploadEnd));
    pq::logInfo(kArea, "uploaded ", counter_, " records of ", logName_);
    stopUpload();
}

// counter_ and logName_ keep their values, so counter() still answers for the last upload. init()
// comes here with no timer set, so the key may be unknown to the scheduler. At shutdown the
// Director may already be gone, hence the alive() test.
void WErrorlog::stopUpload() {
    backup_.reset();
    nextRecord_ = 0;
    uploading_ = false;
    if (eng::Director::alive()) eng::Director::instance().scheduler().unschedule(this, uploadKey());
}
