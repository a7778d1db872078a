#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Values.h"

namespace quorrix {

/// The switches that belong to the device and not to the save, kept in "localConfig.dat".
class LocalSettings {
public:
    bool isMusicOn();
    bool isSFXOn();
    /// Both setters write the file.
    void setMusicOn(bool on);
    void setSFXOn(bool on);

    /// Read once; "initConfig.dat" stands in for a missing or corrupt file.
    Dictionary* getLocalConfig();
    void saveLocalConfig();

    static std::string getUserFilePath(const std::string& name);
    static bool isFileExist(const std::string& name);

private:
    Ptr<Dictionary> localConfig_;
};

}  // namespace quorrix
