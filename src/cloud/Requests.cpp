// The server's catalogue of requests: one operation for each, with its parameters in the order of the form body.

#include <string>
#include <utility>

#include "cloud/UserDocumentManager.h"
#include "engine/base/Text.h"

namespace quorrix {

// Authentication

int UserDocumentManager::login(Text appId, Text type, Text uuid, Text password, int checker, ResultCallback callback) {
    // The player's own document is the sender, so its token, if it has one, and its secret are
    // used for the request.
    return loginAs(document_, appId, type, uuid, password, checker, std::move(callback));
}

int UserDocumentManager::loginAs(const DocumentInfo& sender, Text appId, Text type, Text uuid, Text password,
                                 int checker, ResultCallback callback) {
    const RequestForm form{
        {"app_id", appId}, {"type", type}, {"uuid", uuid}, {"password", password}, {"checker", checker}};
    // `postRequest` lets this one path through without a token, which makes a first login
    // possible. `sender` may be another document than `document_`, and its token and secret are
    // then the ones used.
    return postRequest("auth/login", toParams(form), &sender, std::move(callback));
}

int UserDocumentManager::bind(Text type, Text uuid, Text password, bool unique, ResultCallback callback) {
    // `unique` travels as a number, "1" for true and "0" for false.
    return send("auth/bind", {{"type", type}, {"uuid", uuid}, {"password", password}, {"unique", int{unique}}},
                std::move(callback));
}

int UserDocumentManager::relate(Text type, Text uuid, Text password, bool /*flag*/, ResultCallback callback) {
    // Without a token the result is `kRefused`: nothing is sent and the callback is not called.
    return sendIfLoggedIn("auth/relate", {{"type", type}, {"uuid", uuid}, {"password", password}}, std::move(callback));
}

int UserDocumentManager::restore(Text appId, Text passport, ResultCallback callback) {
    return send("auth/restore", {{"app_id", appId}, {"passport", passport}}, std::move(callback));
}

// The document's data

int UserDocumentManager::query(Text type, Text uuid, Text key, ResultCallback callback) {
    // The three arguments are all `Text`, so a swapped pair compiles and asks for the wrong entry.
    return sendIfLoggedIn("data/get", {{"type", type}, {"uuid", uuid}, {"key", key}}, std::move(callback));
}

int UserDocumentManager::query(Text key, Text uuid, ResultCallback callback) {
    // Fills in the type that `setConfig` stored, so that has to run first. Key and uuid change
    // places on the way.
    return query(snsType_, uuid, key, std::move(callback));
}

int UserDocumentManager::query_saveID(Text key, Text saveId, ResultCallback callback) {
    // The save id travels in the "uuid" field, and the login check of the called overload holds
    // here too.
    return query("", saveId, key, std::move(callback));
}

int UserDocumentManager::queryBatch(Text type, Text uuids, Text key, ResultCallback callback) {
    // An empty list is refused before the login check, without a call of the callback.
    // `queryBatch2` and the shorter overload both end here and share this rule.
    if (uuids.empty()) return kRefused;
    return sendIfLoggedIn("data/batch", {{"type", type}, {"uuids", uuids}, {"key", key}}, std::move(callback));
}

int UserDocumentManager::queryBatch(Text key, Text uuids, ResultCallback callback) {
    return queryBatch(snsType_, uuids, key, std::move(callback));
}

int UserDocumentManager::queryBatch2(Text key, Text uuids, ResultCallback callback) {
    return queryBatch("", uuids, key, std::move(callback));
}

int UserDocumentManager::sync(int cas, Text key, Text val, const DocumentInfo* document, ResultCallback callback) {
    // The check looks at the player's own document, while the token and secret come from
    // `document`: to sync another document the player must still be logged in.
    if (!document_.isLoggedIn()) return kRefused;
    postRequest("data/sync", toParams({{"cas", cas}, {"key", key}, {"val", val}}), document, std::move(callback));
    return kStarted;
}

int UserDocumentManager::sync(int cas, Text key, Text val, ResultCallback callback) {
    return sync(cas, key, val, &document_, std::move(callback));
}

// Messages and other players

int UserDocumentManager::queryMessageData(ResultCallback callback) { return send("msg/list", {}, std::move(callback)); }

int UserDocumentManager::addMessageData(Text uids, Text msg, ResultCallback callback) {
    return sendIfLoggedIn("msg/add", {{"uids", uids}, {"msg", msg}}, std::move(callback));
}

int UserDocumentManager::addMessageData(Text first, Text uids, Text second, Text third, Text fourth, Text fifth,
                                        ResultCallback callback) {
    // Five parts become one text: "a", "b", "c", "d" and "e" give "a_b_c_d_e". `uids`, though
    // second in the parameter list, is not one of them and has its own field.
    const std::string msg = concat(first, "_", second, "_", third, "_", fourth, "_", fifth);
    return send("msg/add", {{"uids", uids}, {"msg", msg}}, std::move(callback));
}

int UserDocumentManager::delMessageData(Text msgs, ResultCallback callback) {
    return sendIfLoggedIn("msg/delete", {{"msgs", msgs}}, std::move(callback));
}

int UserDocumentManager::delMessageData(Text first, Text second, Text third, Text fourth, Text fifth, Text sixth,
                                        ResultCallback callback) {
    // All six parts go into the one field, so "1" to "6" give "1_2_3_4_5_6"; the order of the
    // arguments is the order in the text.
    const std::string msgs = concat(first, "_", second, "_", third, "_", fourth, "_", fifth, "_", sixth);
    return send("msg/delete", {{"msgs", msgs}}, std::move(callback));
}

int UserDocumentManager::cleanAllMessage(ResultCallback callback) { return send("msg/clear", {}, std::move(callback)); }

int UserDocumentManager::getNearUserList(float latitude, float longitude, int offset, int maxDistance, int second,
                                         int limit, Text key, ResultCallback callback) {
    // The type of each argument picks its text form: a float latitude of 52.5 goes as "52.500000",
    // an int distance of 500 as "500". The fields also stand in another order than the parameters,
    // with `key` first.
    return send("geo/near",
                {{"key", key},
                 {"latitude", latitude},
                 {"longitude", longitude},
                 {"max_distance", maxDistance},
                 {"offset", offset},
                 {"second", second},
                 {"limit", limit}},
                std::move(callback));
}

int UserDocumentManager::queryCommendFriends(int level, int size, Text data, ResultCallback callback) {
    return send("bakery/near", {{"level", level}, {"size", size}, {"data", data}}, std::move(callback));
}

int UserDocumentManager::inputInviteCode(Text code, int level, Text data, ResultCallback callback) {
    return send("bakery/verify", {{"code", code}, {"level", level}, {"data", data}}, std::move(callback));
}

int UserDocumentManager::queryInvitedFriendList(ResultCallback callback) {
    return send("bakery/query", {}, std::move(callback));
}

// Score queues

int UserDocumentManager::pushReputationData(Text type, int score, Text data, ResultCallback callback) {
    // `expire` is fixed at 0 here; `syncBestScoreData` sends to the same path with a value from
    // its caller.
    return send("queue/sync", {{"type", type}, {"score", score}, {"expire", 0}, {"data", data}}, std::move(callback));
}

int UserDocumentManager::queryReputationSpecData(Text type, ResultCallback callback) {
    return send("queue/spec", {{"type", type}, {"expire", 0}}, std::move(callback));
}

int UserDocumentManager::queryReputationData(Text type, int start, int stop, ResultCallback callback) {
    return send("queue/query", {{"type", type}, {"expire", 0}, {"start", start}, {"stop", stop}, {"legacy", type}},
                std::move(callback));
}

int UserDocumentManager::pushLoginData(Text type, int score, Text data, ResultCallback callback) {
    // The request is the same as for reputation, so only `type` can keep the two kinds of data
    // apart.
    return pushReputationData(type, score, data, std::move(callback));
}

int UserDocumentManager::queryLoginData(Text type, int start, int stop, ResultCallback callback) {
    // Only "legacy" differs from `queryReputationData`: it stays "login" whatever the type is.
    return send("queue/query", {{"type", type}, {"expire", 0}, {"start", start}, {"stop", stop}, {"legacy", "login"}},
                std::move(callback));
}

int UserDocumentManager::syncBestScoreData(Text type, int score, int startAt, int expire, Text data,
                                           ResultCallback callback) {
    return send("queue/sync",
                {{"type", type}, {"score", score}, {"start_at", startAt}, {"expire", expire}, {"data", data}},
                std::move(callback));
}

int UserDocumentManager::queryBestScoreList(Text type, int start, int stop, int startAt, int expire,
                                            ResultCallback callback) {
    // `expire` comes last here but second in `queryReputationData`. The form's order is the order
    // of signing and sending, so the two are not to be tidied to match.
    return send(
        "queue/query",
        {{"type", type}, {"start", start}, {"stop", stop}, {"legacy", type}, {"start_at", startAt}, {"expire", expire}},
        std::move(callback));
}

int UserDocumentManager::pushGlobalBuyData(Text type, int score, int award, Text data, ResultCallback callback) {
    return send("queue/sync", {{"type", type}, {"score", score}, {"expire", 0}, {"award", award}, {"data", data}},
                std::move(callback));
}

int UserDocumentManager::queryGlobalBuyData(Text type, int start, int stop, ResultCallback callback) {
    // The fields are those of `queryReputationData` plus a fixed "pool", which no other request
    // here sends.
    return send("queue/query",
                {{"type", type}, {"expire", 0}, {"start", start}, {"stop", stop}, {"legacy", type}, {"pool", 1}},
                std::move(callback));
}

// Ranks

int UserDocumentManager::queryRankData(int limit, int seconds, int size, ResultCallback callback) {
    return send("rank/query", {{"limit", limit}, {"seconds", seconds}, {"size", size}}, std::move(callback));
}

int UserDocumentManager::queryMatchRankData(int limit, int seconds, int size, ResultCallback callback) {
    // The added "type" is all that sets this apart from `queryRankData`, which sends none on the
    // same path.
    return send("rank/query", {{"limit", limit}, {"seconds", seconds}, {"size", size}, {"type", "match"}},
                std::move(callback));
}

int UserDocumentManager::syncRankData(int score, int seconds, int size, int step, Text data, ResultCallback callback) {
    return send("rank/sync", {{"score", score}, {"seconds", seconds}, {"size", size}, {"step", step}, {"data", data}},
                std::move(callback));
}

int UserDocumentManager::syncMatchRankData(int score, int seconds, int size, int step, Text data,
                                           ResultCallback callback) {
    return send(
        "rank/sync",
        {{"score", score}, {"seconds", seconds}, {"size", size}, {"step", step}, {"data", data}, {"type", "match"}},
        std::move(callback));
}

int UserDocumentManager::pushRankData(int score, int seconds, int size, int step, Text data, ResultCallback callback) {
    // The five fields match those of `syncRankData`, so the path alone separates the two; a field
    // added there has to be considered here as well.
    return send("rank/push", {{"score", score}, {"seconds", seconds}, {"size", size}, {"step", step}, {"data", data}},
                std::move(callback));
}

int UserDocumentManager::receiveRankReward(ResultCallback callback) {
    // The request names no rank or reward: the token that `postRequest` adds is its only
    // parameter.
    return send("rank/mark", {}, std::move(callback));
}

}  // namespace quorrix
