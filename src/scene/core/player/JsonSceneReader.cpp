/*
 * Fills a player from the JSON scene form. fromJsonString parses the text and gives the document
 * to a reader that lives for that one call. The reader clears the player, applies the settings as
 * it meets them, loads the sprite sheets and builds the node tree, without which the scene is
 * refused. Curves, variables, animations and skins follow, and the starting animation and skin are
 * chosen once the player has finished reading.
 */
#include <string>

#include "engine/base/Log.h"
#include "engine/draw/SpriteSheets.h"
#include "engine/files/Json.h"
#include "scene/core/JXABeziers.h"
#include "scene/core/JXANodeData.h"
#include "scene/core/JXAnimNode.h"
#include "scene/core/animation/JXADataSkin.h"
#include "scene/core/animation/JXADataVariable.h"

namespace quorrix::JXANIM {

/// Reads the JSON form. A member that is missing or of the wrong type is passed over; only the nodes are required.
class JsonSceneReader {
public:
    JsonSceneReader(JXAnimNode& player, const JsonValue& scene) : player_(player), scene_(scene) {}

    bool read() {
        player_.clearScene();
        readSettings();
        loadSpriteSheets();
        auto root = JXANodeData::createNodeDataFromJson(member("nodes"), &player_);
        if (!root) return player_.refuseScene("its nodes form no tree");
        player_.adoptRoot(std::move(root));
        readCurves();
        readVariables();
        readNamed("animations", player_.animations_);
        // Has to follow the animations, because a skin keeps only entries whose id was recorded
        // from a keyframe.
        readNamed("skins", player_.skins_);
        player_.finishReading();

        if (const auto name = json::textAt(scene_, "current_anim")) player_.chooseAnimation(*name);
        if (const auto name = json::textAt(scene_, "current_skin")) player_.chooseSkin(*name);
        return true;
    }

private:
    const JsonValue& member(const char* key) const { return json::member(scene_, key); }
    // Made without a player, as the callers take just a plain number, vector or switch from it and
    // then drop it.
    std::unique_ptr<JXAValue> setting(const char* key) const { return JXAValue::createValue(member(key), nullptr); }

    void readSettings() {
        if (const auto version = json::intAt(scene_, "version")) player_.version_ = *version;
        if (const auto gravity = setting("grivity")) {
            player_.physics_.gravity = gravity->vec2Value();
            player_.setWorldGravity(player_.gravity());
        }
        if (const auto pixels = setting("pixelspermeter")) player_.setPixelsPerMeter(pixels->floatValue());
        if (const auto debugDraw = setting("debugdraw")) player_.setDebugDraw(debugDraw->boolValue());
        // Without this member the player keeps the rate it has.
        if (const auto rate = json::intAt(scene_, "pixelrate")) player_.setPixelRate(*rate);
    }

    void loadSpriteSheets() const {
        for (const JsonValue& sheet : json::elements(member("plists"))) {
            const std::string file(json::textAt(sheet, "n").value_or(""));
            // A sheet entry without a file name is skipped.
            if (!file.empty()) SpriteSheets::instance().load(file);
        }
    }

    void readCurves() {
        for (const JsonValue& object : json::elements(member("curves"))) {
            // Each array element adds one curve, in file order. emplace_back returns the new
            // element, which is then filled in place.
            player_.curves_.emplace_back(std::make_unique<JXABeziers>())->fromJson(object);
        }
    }

    // T needs a constructor that takes the player, a setName and a fromJson. The member's name in
    // the JSON object becomes the item's name.
    template <typename T>
    std::unique_ptr<T> readOne(const JsonValue::Member& entry) const {
        auto item = std::make_unique<T>(&player_);
        item->setName(std::string(json::nameOf(entry)));
        item->fromJson(entry.value);
        return item;
    }

    void readVariables() {
        for (const auto& entry : json::members(member("variables")))
            player_.addVariable(readOne<JXADataVariable>(entry));
    }

    template <typename T>
    void readNamed(const char* key, JXAnimNode::ByName<T>& items) {
        // The same string serves as map key and as item name. If a name occurs twice, the later
        // item replaces the earlier one.
        for (const auto& entry : json::members(member(key)))
            items[std::string(json::nameOf(entry))] = readOne<T>(entry);
    }

    JXAnimNode& player_;
    // Refers to the document that fromJsonString holds, so the reader must not outlive that call.
    const JsonValue& scene_;
};

bool JXAnimNode::fromJsonString(std::string_view text) {
    JsonDocument scene;
    // Valid JSON that is no object, such as an array, is refused too. The player has not been
    // cleared at this point.
    if (!json::parse(text, scene) || !scene.IsObject()) {
        log::error("cannot load scene ", fileName_, ": it is in neither the binary nor the JSON form");
        return false;
    }
    return JsonSceneReader(*this, scene).read();
}

}  // namespace quorrix::JXANIM
