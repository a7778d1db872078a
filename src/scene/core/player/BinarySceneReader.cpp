/*
 * Fills a player from the binary scene form. initFromData checks the magic and runs a reader that
 * lives for that one call. The reader clears the player and adds nodes, curves, variables,
 * animations and skins to it directly, but holds the header's settings in its own members. They
 * are applied once all sections have been read without failure, and the starting animation and
 * skin are chosen last.
 */
#include <string>
#include <string_view>

#include "scene/core/JXABeziers.h"
#include "scene/core/JXAData.h"
#include "scene/core/JXANodeData.h"
#include "scene/core/JXAnimNode.h"
#include "scene/core/animation/JXADataSkin.h"
#include "scene/core/animation/JXADataVariable.h"

namespace quorrix::JXANIM {
namespace {

constexpr std::string_view kMagic = ".EXJ";
// Lower versions have no pixel rate field in the header.
constexpr int kFirstVersionWithPixelRate = 2;

}  // namespace

/// Reads the binary form: a header, the node tree, then the curves, variables, animations and skins. Each section may
/// refer to those before it.
class BinarySceneReader {
public:
    /// Reads from its own copy, because building a node can load other scenes and even this one.
    BinarySceneReader(JXAnimNode& player, const JXAData& data) : player_(player), data_(data.text()) {}

    bool read() {
        player_.clearScene();
        readHeader();
        if (auto root = JXANodeData::createNodeDataFromData(data_, &player_)) player_.adoptRoot(std::move(root));
        readEach(&BinarySceneReader::readCurve);
        readEach(&BinarySceneReader::readVariable);
        readEach(&BinarySceneReader::readAnimation);
        readEach(&BinarySceneReader::readSkin);
        // When this returns, none of the header's settings has reached the player, since
        // applyHeader runs further down.
        if (data_.failed()) return player_.refuseScene(data_.failure());

        player_.finishReading();
        applyHeader();
        player_.root_->applyTree(true);
        player_.chooseAnimation(animationName_);
        player_.chooseSkin(skinName_);
        return true;
    }

private:
    void readHeader() {
        // Steps over the magic, which isBinaryScene has already compared.
        data_.readData(kMagic.size());
        version_ = data_.readInt();
        animationName_ = data_.readString();
        skinName_ = data_.readString();
        pixelsPerMeter_ = static_cast<float>(data_.readInt());
        gravity_ = data_.readVec2();
        debugDraw_ = data_.readInt() != 0;
        data_.readSize();  // The editor's canvas, which means nothing to a player.
        // In a version 1 file, reading a rate here would take bytes of the node tree, so the
        // player's own rate is kept instead.
        pixelRate_ = version_ >= kFirstVersionWithPixelRate ? data_.readInt() : player_.pixelRate_;
    }

    void applyHeader() {
        player_.version_ = version_;
        player_.setPixelRate(pixelRate_);
        player_.physics_.gravity = gravity_;
        player_.setPixelsPerMeter(pixelsPerMeter_);
        player_.setDebugDraw(debugDraw_);
    }

    void readEach(void (BinarySceneReader::*readOne)()) {
        // A count of zero or less reads nothing, and a failure ends the loop early, however large
        // the count was.
        for (int left = data_.readCount(); left > 0 && !data_.failed(); --left) (this->*readOne)();
    }

    void readCurve() { player_.curves_.push_back(JXABeziers::createFromData(data_)); }

    void readVariable() {
        // The name comes before the record and is read in a statement of its own, which fixes the
        // order of the two reads.
        std::string name = data_.readString();
        auto variable = JXADataVariable::createFromData(data_, &player_);
        variable->setName(std::move(name));
        player_.addVariable(std::move(variable));
    }

    void readAnimation() {
        std::string key = data_.readString();
        // A key that occurs twice keeps the later animation; the earlier one is destroyed.
        player_.animations_.insert_or_assign(std::move(key), JXADataAnimation::createFromData(data_, &player_));
    }

    void readSkin() {
        std::string key = data_.readString();
        // Entries for unrecorded keyframe ids are dropped while the skin is read, which is why the
        // animations come first.
        player_.skins_.insert_or_assign(std::move(key), JXADataSkin::createFromData(data_, &player_));
    }

    JXAnimNode& player_;
    JXAData data_;

    int version_ = 0;
    int pixelRate_ = 0;
    float pixelsPerMeter_ = 0;
    Vec2 gravity_{};
    bool debugDraw_ = false;
    std::string animationName_;
    std::string skinName_;
};

bool JXAnimNode::isBinaryScene(const JXAData& data) { return data.text().starts_with(kMagic); }

bool JXAnimNode::initFromData(const JXAData& data) {
    // Without the magic no reader is made, so the player's present scene is left as it was.
    return isBinaryScene(data) && BinarySceneReader(*this, data).read();
}

}  // namespace quorrix::JXANIM
