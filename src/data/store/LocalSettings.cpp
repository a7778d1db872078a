/*
 * Keeps the music and sound switches in one dictionary that is loaded on first use and shared by
 * all readers and setters. Setters change it in memory and then write the whole dictionary to the
 * user's file.
 */
#include "data/store/LocalSettings.h"

#include <tuple>

#include "data/JsonConverter.h"
#include "data/store/Fields.h"
#include "engine/files/Files.h"

namespace quorrix {
namespace {

constexpr char kConfigFile[] = "localConfig.dat";
constexpr char kDefaultConfigFile[] = "initConfig.dat";
constexpr char kMusic[] = "music";
constexpr char kEffects[] = "sfx";

// A missing or non-numeric switch is filled with the fallback in memory only; it reaches the file
// with the next save. Any number but 1 reads as off.
bool readSwitch(Dictionary& config, const char* key, bool fallback) {
    if (!config.get<Number>(key)) config.setInt(key, fallback);
    return config.getInt(key) == 1;
}

}  // namespace

bool LocalSettings::isMusicOn() { return readSwitch(*getLocalConfig(), kMusic, false); }
bool LocalSettings::isSFXOn() { return readSwitch(*getLocalConfig(), kEffects, true); }

void LocalSettings::setMusicOn(bool on) {
    getLocalConfig()->setInt(kMusic, on);
    saveLocalConfig();
}

void LocalSettings::setSFXOn(bool on) {
    getLocalConfig()->setInt(kEffects, on);
    saveLocalConfig();
}

Dictionary* LocalSettings::getLocalConfig() {
    if (localConfig_) return localConfig_;
    // Checking for the file first keeps a first start, when there is none yet, from logging an
    // error.
    if (const std::string path = getUserFilePath(kConfigFile); isFileExist(path)) localConfig_ = readJsonFile(path);
    if (localConfig_) return localConfig_;

    localConfig_ = readJsonFile(kDefaultConfigFile);
    // The dictionary must be set before saving, because saveLocalConfig() calls back into this
    // method and would otherwise recurse without end.
    if (!localConfig_) localConfig_ = make<Dictionary>();
    saveLocalConfig();
    return localConfig_;
}

void LocalSettings::saveLocalConfig() {
    // If the file cannot be written, the switches still hold until the process ends.
    std::ignore = Files::write(getUserFilePath(kConfigFile), JsonConverter::strFrom(getLocalConfig()));
}

std::string LocalSettings::getUserFilePath(const std::string& name) { return Files::instance().writablePath() + name; }
bool LocalSettings::isFileExist(const std::string& name) { return Files::instance().exists(name); }

}  // namespace quorrix
