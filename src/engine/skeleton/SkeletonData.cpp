/*
 * Reads a skeleton file and its atlas into data in which names have become indices. Bones are read
 * first, then parts, then skins and animations, because each step looks up names that earlier ones
 * entered. A problem is noted on the JsonFile while reading continues, and the caller drops the
 * whole result if the file is no longer sound. That final test is what makes the indices in a
 * returned SkeletonData valid.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/draw/SpriteSheets.h"
#include "engine/files/JsonFile.h"

namespace quorrix {
namespace {

/// Every skin has an entry for every part, so a small file must not have very many of both.
constexpr std::size_t kMostParts = 1024;

class SkeletonReader {
public:
    SkeletonReader(JsonFile& file, const SpriteSheets::Frames& atlas) : file_(file), atlas_(atlas) {}

    // Can be called only on a temporary, because it moves the result out of the reader.
    SkeletonData read() && {
        const JsonValue& top = file_.top();
        for (const JsonValue& bone : file_.list(json::member(top, "bones"))) readBone(bone);
        for (const JsonValue& part : file_.list(json::member(top, "parts"))) readPart(part);
        if (data_.bones.empty()) file_.refuse("it has no bone");
        if (data_.parts.size() > kMostParts) file_.refuse("it has too many parts");
        // Has to come before the skins, each of which copies the whole list of pictures: 1000
        // parts and 50 skins already make 50,000 entries.
        if (!file_.isSound()) return {};

        // Entered ahead of the file's own skins, so one that is also named "default" replaces it.
        data_.skins.emplace(SkeletonData::kDefaultSkin, asWritten_);
        for (const auto& skin : file_.members(json::member(top, "skins"))) readSkin(skin);
        for (const auto& animation : file_.members(json::member(top, "animations"))) readAnimation(animation);
        return std::move(data_);
    }

private:
    using Names = std::map<std::string, std::size_t, std::less<>>;

    std::string textAt(const JsonValue& object, const char* key) { return file_.text(json::member(object, key)); }

    void enter(Names& names, const std::string& name, std::size_t index) {
        // A nameless bone or part is accepted, but nothing can refer to it.
        if (!name.empty() && !names.emplace(name, index).second) file_.refuse(concat("'", name, "' is there twice"));
    }

    std::optional<std::size_t> find(const Names& names, std::string_view kind, std::string_view name) {
        if (const auto found = names.find(name); found != names.end()) return found->second;
        file_.refuse(concat("unknown ", kind, " '", name, "'"));
        return std::nullopt;
    }

    Ptr<SpriteFrame> picture(const std::string& name) {
        if (const auto found = atlas_.find(name); found != atlas_.end()) return found->second;
        // An empty name is no error and yields null, which is how a part or a skin shows nothing.
        if (!name.empty()) file_.refuse(concat("its atlas has no frame '", name, "'"));
        return nullptr;
    }

    void readBone(const JsonValue& bone) {
        const std::string parent = textAt(bone, "parent");
        data_.bones.push_back({parent.empty() ? std::nullopt : find(boneNames_, "bone", parent),
                               Pose::read(bone, file_), file_.number(json::member(bone, "length"))});
        // Entered only after the parent was looked up, so a bone finds earlier bones and never
        // itself. This rules out cycles and gives the parent-first order on which Skeleton::pose
        // relies.
        enter(boneNames_, textAt(bone, "name"), data_.bones.size() - 1);
    }

    void readPart(const JsonValue& part) {
        const auto bone = find(boneNames_, "bone", textAt(part, "bone"));
        // Leaves before any list grows. parts and asWritten_ must gain their entries together, as
        // a part's index is also the index of its picture.
        if (!bone) return;
        enter(partNames_, textAt(part, "name"), data_.parts.size());
        data_.parts.push_back({*bone, Pose::read(part, file_).matrix()});
        asWritten_.push_back(picture(textAt(part, "image")));
    }

    void readSkin(const JsonValue::Member& entry) {
        // Starts as a copy, so a skin lists only what differs. If body and hat are written with
        // pictures b and h, a skin that sets hat to c becomes b, c.
        SkeletonData::Skin& skin = data_.skins[std::string(json::nameOf(entry))] = asWritten_;
        for (const auto& change : file_.members(entry.value)) {
            const auto part = find(partNames_, "part", json::nameOf(change));
            if (part) skin[*part] = picture(file_.text(change.value));
        }
    }

    void readAnimation(const JsonValue::Member& entry) {
        SkeletonData::Animation& animation = data_.animations[std::string(json::nameOf(entry))];
        for (const auto& keys : file_.members(entry.value)) {
            const auto bone = find(boneNames_, "bone", json::nameOf(keys));
            if (!bone) continue;
            animation.keysByBone.emplace_back(*bone, KeyedPose::read(keys.value, file_));
            // The animation lasts as long as its longest bone: keys of 0.5 and 1.2 seconds give
            // 1.2.
            animation.duration = std::max(animation.duration, animation.keysByBone.back().second.duration());
        }
    }

    JsonFile& file_;
    const SpriteSheets::Frames& atlas_;
    SkeletonData data_;
    SkeletonData::Skin asWritten_;
    Names boneNames_;
    Names partNames_;
};

}  // namespace

std::optional<SkeletonData> SkeletonData::read(const std::string& file, const std::string& atlasFile) {
    JsonFile json("skeleton", file);
    // The atlas is not read when the JSON has already failed. Either failure leaves this empty.
    const auto atlas = json.isSound() ? SpriteSheets::read(atlasFile) : std::nullopt;
    if (!atlas) return std::nullopt;
    SkeletonData data = SkeletonReader(json, *atlas).read();
    // Asked a second time because the reader may have refused the contents of a file that parsed
    // well.
    return json.isSound() ? std::optional(std::move(data)) : std::nullopt;
}

}  // namespace quorrix
