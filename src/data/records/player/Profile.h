#pragma once

#include <optional>
#include <string>

#include "data/store/SaveDocument.h"

namespace quorrix {

/// Who the player is: name, icons and the id of the cloud save.
class Profile : public virtual SaveDocument {
public:
    std::optional<std::string> getUserName();
    void setUserName(const std::string& name);
    /// 1 to 6, drawn on first use.
    int getUserIcon();
    /// Ignores anything but 1 to 6.
    void setUserIcon(int icon);

    int getHeadId();
    /// Also publishes the icon to the cloud service.
    void setHeadId(int icon);
    bool getIsNeedChooseHead();
    void setIsNeedChooseHead(bool needed);
    bool getIsNeedSavePhoto();
    void setIsNeedSavePhoto(bool needed);

    /// The cloud service's id for this player, else the one stored earlier, else -1.
    int getSaveId();
    void setSaveId(int id);
    /// Empty while there is no id.
    std::string getSaveIDStr();

    /// A copy of a save that came from the social network, kept in memory only.
    const std::optional<std::string>& getFBSaveData() const { return socialSave_; }
    void setFBSaveData(std::optional<std::string> text) { socialSave_ = std::move(text); }

private:
    std::optional<std::string> socialSave_;
};

}  // namespace quorrix
