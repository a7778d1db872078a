/*
 * Keeps the player's name, icons and save id in the save, and links two of them to the cloud. A
 * chosen head icon is written locally first and then synced, while the save id comes from the
 * document manager whenever that has one. The name, a confirmed icon sync and a first save id call
 * saveGame here; the other setters leave that to their caller.
 */
#include "data/records/player/Profile.h"

#include "cloud/Reply.h"
#include "cloud/UserDocumentManager.h"
#include "data/store/RandomSource.h"
#include "data/store/SaveView.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "platform/SNSFunction.h"

namespace quorrix {
namespace {

constexpr char kUserName[] = "username";
constexpr IntKey kUserIcon{"usericon", 0, Effect::None};
constexpr IntKey kHeadIcon{"headId", 0, Effect::Count};
constexpr FlagKey kNeedsHeadIcon{"isNeedChooseHead", true, TrueIf::NotPositive, Effect::Count};
constexpr FlagKey kNeedsPhoto{"isNeedSavePhoto", true, TrueIf::NotPositive, Effect::Count};
constexpr IntKey kSaveId{"saveId", -1, Effect::Count};

constexpr int kIconCount = 6;

bool isIcon(int icon) { return icon >= 1 && icon <= kIconCount; }

}  // namespace

std::optional<std::string> Profile::getUserName() { return save().findText(kUserName); }

void Profile::setUserName(const std::string& name) {
    save().set(kUserName, name);
    saveGame();
}

int Profile::getUserIcon() {
    // The fallback 0 is no icon, so a missing or out-of-range entry is replaced by a draw; a
    // remainder of 5 gives icon 6.
    if (!isIcon(save().read(kUserIcon))) setUserIcon(1 + RandomSource::getRandom() % kIconCount);
    return save().read(kUserIcon);
}

void Profile::setUserIcon(int icon) {
    if (isIcon(icon)) save().write(kUserIcon, icon);
}

int Profile::getHeadId() { return save().read(kHeadIcon); }

void Profile::setHeadId(int icon) {
    save().write(kHeadIcon, icon);
    const std::string value = fill(R"({"iconId":"%d"})", icon);
    // The flag is cleared only after a successful reply with content, so a failed sync leaves it
    // as it was. The callback uses this object, which must still exist when the reply arrives.
    UserDocumentManager::getInstance()->sync(0, "iconId", value, [this, value](int status, Dictionary* reply) {
        if (!succeeded(status, reply) || !reply || reply->empty()) return;
        log::debug("saveID_sync iconId successfully:", value);
        setIsNeedChooseHead(false);
        saveGame();
    });
}

bool Profile::getIsNeedChooseHead() { return save().read(kNeedsHeadIcon); }
void Profile::setIsNeedChooseHead(bool needed) { save().write(kNeedsHeadIcon, needed); }
bool Profile::getIsNeedSavePhoto() { return save().read(kNeedsPhoto); }
void Profile::setIsNeedSavePhoto(bool needed) { save().write(kNeedsPhoto, needed); }

int Profile::getSaveId() {
    // findNumber tells a missing entry from a stored one, which read with its fallback of -1 could
    // not.
    const auto stored = save().findNumber(kSaveId.name);
    const int id = UserDocumentManager::getInstance()->getSaveId();
    if (!stored && id < 0) return kSaveId.fallback;
    if (!stored) {
        setSaveId(id);
        saveGame();
    }
    SNSFunction_setSaveId(id);
    // A negative id gets here only with a stored entry, because the first return handles the case
    // where both are missing.
    return id >= 0 ? id : *stored;
}

void Profile::setSaveId(int id) { save().write(kSaveId, id); }

std::string Profile::getSaveIDStr() {
    const int id = getSaveId();
    return id >= 0 ? toText(id) : "";
}

}  // namespace quorrix
