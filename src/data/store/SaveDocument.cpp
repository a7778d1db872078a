/*
 * Holds the save in memory and fills it on demand: the default file is read when no save is there,
 * and an empty dictionary stands in if that gives nothing. Replacing the save also moves the
 * generation on. Keyed access goes through a `SaveView` made for the call, whose writes may come
 * back here to count, redraw or store.
 */
#include "data/store/SaveDocument.h"

#include "data/JsonConverter.h"
#include "data/store/Calendar.h"
#include "data/store/SaveView.h"
#include "engine/base/Numbers.h"
#include "platform/OBJCHelper.h"

namespace quorrix {
namespace {

constexpr char kDefaultSaveFile[] = "data/initSave.dat";
constexpr char kSaveCounter[] = "cnt";
// Nonzero once the user is known, so `isNewUser` negates it and a save without the key is a new
// user's.
constexpr FlagKey kKnownUser{"newUser", false, TrueIf::NonZero, Effect::None};
// Must not have `Effect::Count`: `getSaveExp` writes this key while the counter is missing, and
// counting would call `getSaveExp` again without end.
constexpr IntKey kNewPlayerDiscountEnd{"kNewPlayerUnlimitLifeDiscountTime", 0, Effect::Save};
constexpr int kNewPlayerDiscountSeconds = 72 * kSecondsPerHour;

}  // namespace

Dictionary* SaveDocument::getUserSave() {
    if (!userSave_) userSave_ = readJsonFile(kDefaultSaveFile);
    if (!userSave_) userSave_ = make<Dictionary>();
    return userSave_;
}

SaveView SaveDocument::save() { return {getUserSave(), *this}; }

std::string SaveDocument::getUserSaveString() { return JsonConverter::strFrom(getUserSave()); }

void SaveDocument::replaceSave(Ptr<Dictionary> save) {
    userSave_ = std::move(save);
    ++generation_;
}

void SaveDocument::adoptSave(const char* text) {
    // Without a dictionary the save stays null, and the next access loads the default.
    replaceSave(JsonConverter::dictionaryFrom(text));
    saveLoaded_ = true;
}

void SaveDocument::resetUserSave() {
    replaceSave(nullptr);
    saveGame();
}

void SaveDocument::saveGame() {
    if (autoSave_ && saveLoaded_) OBJCHelper::helper()->saveGame();
}

int SaveDocument::getSaveExp() {
    // Reading stores no counter, so the discount time is stamped anew on each call until
    // `addSaveExp` stores one.
    if (const auto counter = save().findNumber(kSaveCounter)) return *counter;
    save().write(kNewPlayerDiscountEnd, saturatingAdd(Calendar::getCurrentTime(), kNewPlayerDiscountSeconds));
    return 0;
}

void SaveDocument::addSaveExp() {
    const int counter = saturatingAdd(getSaveExp(), 1);
    save().set(kSaveCounter, counter);
}

bool SaveDocument::isNewUser() { return !save().read(kKnownUser); }
void SaveDocument::saveNewUser() { save().write(kKnownUser, true); }

Ref* SaveDocument::getObjectForUserSave(const std::string& key) { return save().find(key); }
void SaveDocument::setObjectForUserSave(Ptr<Ref> object, const std::string& key) { save().set(key, std::move(object)); }

void SaveDocument::updateStatusBar() {
    // A copy, because the menu may install another while it runs.
    if (const auto refresh = menuRefresh_) refresh();
}

}  // namespace quorrix
