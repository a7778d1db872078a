#include "scene/core/JXACreator.h"

#include <algorithm>
#include <utility>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/files/Files.h"
#include "scene/actions/JXAActionData.h"
#include "scene/core/JXAUtils.h"
#include "scene/core/JXAnimNode.h"

namespace quorrix::JXANIM {
namespace {

constexpr size_t kMaxSceneNesting = 16;
constexpr std::string_view kTextSeparator = "<=>";

/// One length-prefixed field of a bundle record, in place.
std::string_view readField(JXAData& bundle) {
    const int length = bundle.readCount();
    const uint8_t* bytes = bundle.readData(length);
    return {reinterpret_cast<const char*>(bytes), static_cast<size_t>(length)};
}

std::map<std::string, std::string, std::less<>> parseTexts(std::string source) {
    std::ranges::replace(source, '\r', '\n');
    std::vector<std::string> lines;
    JXAUtils::split(source, lines, "\n");

    std::map<std::string, std::string, std::less<>> texts;
    for (const std::string& line : lines) {
        std::vector<std::string> parts;
        JXAUtils::split(line, parts, kTextSeparator);
        if (parts.size() >= 2) texts[parts[0]] = toNormalString(parts[1]);
    }
    return texts;
}

}  // namespace

JXACreator* JXACreator::getInstance() {
    static Immortal<JXACreator> creator;
    return &*creator;
}

bool JXACreator::loadDataFile(const std::string& path) {
    const auto bytes = Files::instance().read(path);
    if (!bytes) log::missing("bundle", path);
    return bytes && loadDataBytes(*bytes, path);
}

bool JXACreator::loadDataBytes(std::string_view bytes, std::string_view origin) {
    JXAData bundle(bytes);
    std::vector<std::pair<std::string_view, std::string_view>> entries;
    while (bundle.remaining() > 0 && !bundle.failed()) {
        const std::string_view name = readField(bundle);
        if (bundle.remaining() > 0) entries.emplace_back(name, readField(bundle));
    }
    if (bundle.failed()) {
        log::error("cannot load bundle ", origin, ": ", bundle.failure());
        return false;
    }
    for (const auto& [name, content] : entries) addDataEntry(name, content);
    return true;
}

void JXACreator::addDataEntry(std::string_view name, std::string_view bytes) {
    JXAData& entry = bundle_[toLower(name)];
    entry.seekToEnd();
    entry.writeData(bytes.data(), saturate<int>(bytes.size()));
}

JXAData* JXACreator::getDataFileContent(std::string_view name) {
    const auto entry = bundle_.find(toLower(name));
    return entry == bundle_.end() ? nullptr : &entry->second;
}

JXAnimNode* JXACreator::createAnimNode(std::string_view name, JXAnimNodeDelegate* delegate) {
    JXAnimNode* player = JXAnimNode::create();
    player->setDelegate(delegate);
    return parseAnimNode(name, player) ? player : nullptr;
}

const JXAData* JXACreator::findScene(std::string_view name) {
    if (const JXAData* entry = getDataFileContent(name)) return entry;
    const auto bytes = Files::instance().read(name);
    if (!bytes || bytes->empty()) {
        log::missing("scene", name);
        return nullptr;
    }
    addDataEntry(name, *bytes);
    return getDataFileContent(name);
}

bool JXACreator::parseAnimNode(std::string_view name, JXAnimNode* player) {
    const JXAData* scene = player ? findScene(name) : nullptr;
    if (!scene) return false;

    std::string key = toLower(name);
    if (loading_.size() >= kMaxSceneNesting || std::ranges::count(loading_, key) > 0) {
        log::error("cannot load scene ", key, ": it is nested in itself or too deeply");
        return false;
    }
    player->setFileName(key);
    loading_.push_back(std::move(key));
    const bool loaded =
        JXAnimNode::isBinaryScene(*scene) ? player->initFromData(*scene) : player->fromJsonString(scene->text());
    loading_.pop_back();
    return loaded;
}

std::unique_ptr<JXAActionData> JXACreator::createActionData(std::string_view name) {
    const auto entry = bundle_.find(std::string(name));
    return entry == bundle_.end() ? nullptr : JXAActionData::actionDataFromJsonStr(entry->second.text());
}

Ptr<Action> JXACreator::createAction(std::string_view name) {
    const auto description = createActionData(name);
    if (!description) log::missing("action", name);
    return description ? description->createAction() : nullptr;
}

const std::string* JXACreator::readLocalizedStringWithFile(std::string_view file, std::string_view key, bool reload) {
    TextFile& cache = textFiles_[std::string(file)];
    if (reload || cache.texts.empty()) {
        auto source = Files::instance().read(file);
        if (!source) return nullptr;
        // Every label of a scene asks for a reload as it is built, and nearly always finds the file unchanged.
        if (*source != cache.source) cache = {*source, parseTexts(*source)};
    }
    const auto text = cache.texts.find(key);
    return text == cache.texts.end() ? nullptr : &text->second;
}

void JXACreator::clearLocalizedStringByFile(const char* file) {
    if (file) {
        textFiles_.erase(file);
    } else {
        textFiles_.clear();
    }
}

std::string toNormalString(std::string_view text) {
    std::string normal(text);
    JXAUtils::replaceString(normal, "\\n", "\n");
    return normal;
}

}  // namespace quorrix::JXANIM
