// The attributes that give a node a shader program of its own, and set its uniforms.

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/draw/shader/ProgramCache.h"
#include "engine/draw/shader/ShaderState.h"
#include "scene/attributes/AttributeGroups.h"
#include "scene/core/JXANodeData.h"
#include "scene/core/JXAUtils.h"
#include "scene/core/JXAnimNode.h"

namespace quorrix::JXANIM {
namespace {

// Gives a node its own shader program and sets the uniforms of that program. A change of either
// shader file looks up the pair in the program cache, builds and caches it when it is absent, and
// wraps it in a new ShaderState on the node. Any other attribute is taken as a uniform and needs
// that state to exist, so the program has to be applied first.
std::shared_ptr<const ShaderProgram> findOrBuildProgram(const AttributeChange& change) {
    const std::string& vertexFile = change.member(Attr::VertexShader).stringValue();
    const std::string& fragmentFile = change.member(Attr::FragmentShader).stringValue();
    if (vertexFile.empty() || fragmentFile.empty()) return nullptr;

    // The record's name and the player's instance number are part of the key, so nodes that use
    // the same two files in different records or players do not share a program.
    const std::string key = concat(vertexFile, fragmentFile, change.record ? change.record->name() : "",
                                   change.player() ? toText(change.player()->instanceNumber()) : "");
    if (auto cached = ProgramCache::instance().find(key)) return cached;

    std::string messages;
    if (auto built = JXAUtils::createProgram(vertexFile, fragmentFile, &messages)) {
        return ProgramCache::instance().add(key, std::move(built));
    }
    // Loading a scene applies both files in turn, and one complaint is enough.
    if (!change.reload || change.id == Attr::FragmentShader) {
        log::error("cannot build the shader of ", vertexFile, " and ", fragmentFile, ": ",
                   messages.empty() ? "a file is missing or empty" : messages);
    }
    return nullptr;
}

void applyProgram(Node& node, const AttributeChange& change) {
    auto program = findOrBuildProgram(change);
    // A new ShaderState would replace the old one along with its uniforms, so a node that already
    // runs this program keeps its state. The test must come before the move, which empties the
    // pointer.
    const bool isInUse = node.getShader() && &node.getShader()->program() == program.get();
    if (program && !isInUse) node.setShader(std::make_unique<ShaderState>(std::move(program)));
}

}  // namespace

void applyShader(Node& node, const AttributeChange& change) {
    if (change.id == Attr::VertexShader || change.id == Attr::FragmentShader) {
        applyProgram(node, change);
    } else if (ShaderState* state = node.getShader()) {
        JXAUtils::setUniformByJXAValue(*state, change.value.uniformLocation(change.player()), change.value);
        node.requestRedraw();
    }
}

}  // namespace quorrix::JXANIM
