/*
 * Starts the cloud synchronisation at launch and on return to the foreground. Both go through
 * beginSync, and the reply is handled in a callback. A success stamps the time of the sync and
 * saves the game; at launch the server's data is read in between. After a failure the callbacks
 * change nothing in the save.
 */
#include "app/CloudSync.h"

#include "cloud/UserDocumentManager.h"
#include "data/GVDataManager.h"
#include "engine/base/Log.h"

namespace quorrix {
namespace {

// The one flag sets both firstCall and checker, so they cannot differ between the two callers.
void beginSync(bool firstOfRun, ResultCallback onReply) {
    UserDocumentManager::getInstance()->beginSyncWithServer(std::move(onReply), /*uuid=*/"", /*askUser=*/true,
                                                            /*firstCall=*/firstOfRun, /*checker=*/firstOfRun,
                                                            /*unused=*/-1, /*skipQuery=*/false);
}

void stampSyncTime(GVDataManager& data) {
    data.setLastSyncWithServerTime(data.getCurDate());
    data.setLastSyncWithServerHour(data.getCurHour());
    data.setLastSyncWithServerMinute(data.getCurMinute());
}

}  // namespace

void syncAtLaunch() {
    beginSync(true, [](int status, Dictionary* reply) {
        if (!succeeded(status, reply)) return;
        GVDataManager& data = *GVDataManager::sharedManager();
        stampSyncTime(data);
        // Read before saving, so that the save below holds both the new stamp and what the server
        // brought.
        data.readSeverData();
        data.saveGame();
    });
}

void syncOnReturn() {
    beginSync(false, [](int status, Dictionary* reply) {
        const bool synced = succeeded(status, reply);
        if (synced) {
            GVDataManager& data = *GVDataManager::sharedManager();
            stampSyncTime(data);
            data.saveGame();
        }
        log::info("sync game data ", synced ? "success" : "failed", " ...");
    });
}

}  // namespace quorrix
