/*
 * Hands a damage report to the sink in place, else to the global connection, and drops it when
 * there is neither or the message is null.
 */
#include "battle/sim/shells/ShellReport.h"

#include "core/kvt_global.h"
#include "net/AbstractData.h"
#include "net/NetSocketConnection.h"

namespace wb {

ReportSink& reportSink() {
    static ReportSink sink;
    return sink;
}

void sendReport(std::unique_ptr<AbstractData> message) {
    if (!message) return;
    if (reportSink()) return reportSink()(std::move(message));
    if (NetSocketConnection* connection = WKVT_GLOBAL.getConnection())
        connection->send(std::move(message), false);
}

} // namespace wb
