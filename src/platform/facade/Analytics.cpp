/*
 * Forwards analytics events to Java through the `SNSGameHelper_` calls, turning each `std::string`
 * into a C string on the way. The pointers belong to the caller's strings and hold only for the
 * duration of the call. A second group accepts events and discards them. No state is kept here, so
 * a begin and its end are not matched up.
 */
#include "platform/facade/Analytics.h"

#include "engine/base/Numbers.h"
#include "platform/calls/AnalyticsCalls.h"

namespace quorrix {

// Reported to the Java side

void SNSFunction_onGameLoadCompleted() { SNSGameHelper_onGameLoadCompleted(); }
void SNSFunction_onEnterWorldMapNode() { SNSGameHelper_onEnterWorldMapNode(); }
void SNSFunction_umEvent(const std::string& id) { SNSGameHelper_umEvent(id.c_str()); }

void SNSFunction_umEvent(const std::string& id, const std::string& label) {
    SNSGameHelper_umEventLabel(id.c_str(), label.c_str());
}

void SNSFunction_umEvent(const std::string& id, const std::string& label, long count) {
    // The Java call takes an int. Where `long` has 64 bits, a count of 3000000000 is sent as
    // 2147483647 rather than wrapping to a negative number.
    SNSGameHelper_umEventLabelAcc(id.c_str(), label.c_str(), saturate<int>(count));
}

void SNSFunction_umEventWithAttributes(const std::string& id, const std::string& attributesJson, int count) {
    SNSGameHelper_umEventWithAttributes(id.c_str(), attributesJson.c_str(), count);
}

void SNSFunction_umBeginEvent(const std::string& id) { SNSGameHelper_umBeginEvent(id.c_str()); }
void SNSFunction_umEndEvent(const std::string& id) { SNSGameHelper_umEndEvent(id.c_str()); }

void SNSFunction_umBeginEvent(const std::string& id, const std::string& label) {
    SNSGameHelper_umBeginEventLabel(id.c_str(), label.c_str());
}

void SNSFunction_umEndEvent(const std::string& id, const std::string& label) {
    SNSGameHelper_umEndEventLabel(id.c_str(), label.c_str());
}

void SNSFunction_umStartLevel(const std::string& level) { SNSGameHelper_umStartLevel(level.c_str()); }
void SNSFunction_umFinishLevel(const std::string& level) { SNSGameHelper_umFinishLevel(level.c_str()); }
void SNSFunction_umFailLevel(const std::string& level) { SNSGameHelper_umFailLevel(level.c_str()); }
void SNSFunction_umSetUserLevel(int level) { SNSGameHelper_setUserLevel(level); }

void SNSFunction_umBuy(const std::string& item, int amount, double price) {
    SNSGameHelper_umBuy(item.c_str(), amount, price);
}

void SNSFunction_umBuyItem(const std::string& item, int amount, double price) {
    // Goes through `umBuy`, so both names send the same event and a change there applies to both.
    SNSFunction_umBuy(item, amount, price);
}

void SNSFunction_umUse(const std::string& item, int amount, double price) {
    SNSGameHelper_umUse(item.c_str(), amount, price);
}

// Not reported on this platform

void SNSFunction_umEvent(const std::string& /*id*/, int /*count*/) {}
// An int count selects this overload and sends nothing: `umEvent(id, label, 5)` is silent, while
// `umEvent(id, label, 5L)` is reported.
void SNSFunction_umEvent(const std::string& /*id*/, const std::string& /*label*/, int /*count*/) {}
void SNSFunction_logResource(int /*type*/, int /*change*/, int /*total*/) {}
void SNSFunction_logAchievement(const char* /*achievement*/) {}
// The pointers are not read, so null does no harm here.
void SNSFunction_logBuyItem(const char* /*item*/, int /*a*/, int /*b*/, int /*c*/, int /*d*/, const char* /*text*/) {}
void SNSFunction_logAction(const char* /*action*/) {}

}  // namespace quorrix
