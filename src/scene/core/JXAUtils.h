#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "scene/components/ComponentType.h"
#include "scene/core/JXANodeType.h"

class b2Body;
class b2World;
struct b2JointEdge;

namespace quorrix {
class Node;
class ShaderProgram;
class ShaderState;
}  // namespace quorrix

namespace quorrix::JXANIM {

class JXAData;
class JXANodeData;
class JXAValue;
class JXAnimNode;

/// The scene library's stateless operations.
class JXAUtils {
public:
    JXAUtils() = delete;

    // The type names of JSON scenes. An unknown name gives the zero type, an unknown type null.

    static enNodeType strToNodeType(std::string_view name);
    static const char* nodeTypeToStr(enNodeType type);
    static enComponentType strToComponentType(std::string_view name);
    static const char* componentToStr(enComponentType type);
    /// The name that an editor would show; empty for the kinds that have none.
    static const char* componentToName(enComponentType type);
    static const char* attributeToName(int /*id*/) { return ""; }

    // Shaders

    /// Null when a file is missing or empty, or does not build. The compiler's messages are appended to `log`.
    static std::unique_ptr<ShaderProgram> createProgram(std::string_view vertexFile, std::string_view fragmentFile,
                                                        std::string* log = nullptr);
    /// Numbers, vectors and matrices set a uniform of their type, and a text sets a sampler to that image file.
    static void setUniformByJXAValue(ShaderState& state, int location, const JXAValue& value);
    /// A zeroed value of the kind that suits an OpenGL uniform type, or null.
    static std::unique_ptr<JXAValue> unifomTypeToJXAValue(unsigned glType);

    // Records of a little-endian int32 length and that many bytes

    /// These answer the number of bytes consumed: 0, with nothing changed, when the record is not all there.
    static int readData(std::span<const uint8_t> bytes, JXAData& data);
    static int readString(std::span<const uint8_t> bytes, std::string& text);
    /// These append one record to a file.
    static bool writeData(const std::string& path, std::span<const uint8_t> bytes);
    static bool writeString(const std::string& path, std::string_view text);

    // Chains from a node up to, but without, `stop`; a null `stop` is the root. The record forms follow the parent
    // records, and above the topmost of them the engine's tree.

    static float getParentScaleX(const Node* node, const Node* stop);
    static float getParentScaleY(const Node* node, const Node* stop);
    static float getParentRotation(const Node* node, const Node* stop);
    static float getParentScaleX(const JXANodeData* record, const JXANodeData* stop);
    static float getParentScaleY(const JXANodeData* record, const JXANodeData* stop);
    static float getParentRotation(const JXANodeData* record, const JXANodeData* stop);
    /// Whether `ancestor` is the record itself or one of its parents.
    static bool isParentNode(const JXANodeData* record, const JXANodeData* ancestor);
    static Mat4 getNodeToWorldTransform(const JXANodeData* record);
    static Mat4 getWorldToNodeTransform(const JXANodeData* record);
    static Vec2 convertToWorldSpace(const JXANodeData* record, Vec2 point);
    static Vec2 convertToNodeSpace(const JXANodeData* record, Vec2 point);
    /// For a point measured from the node's anchor.
    static Vec2 convertToWorldSpaceAR(const JXANodeData* record, Vec2 point);
    /// The product of the opacities of the record's parents, from 0 to 1.
    static float getParentOpcity(const JXANodeData* record);
    /// Whether every ancestor is visible; the node itself does not count.
    static bool isParentVisibled(const Node* node);
    /// Whether the point lies outside one of the scroll views that hold the node.
    static bool isTouchedOutsideOfControlls(const Node* node, Vec2 worldPoint);

    // Joints

    /// Destroys the first joint of the list that leads to `other`.
    static void removeJointFromListByOtherBody(b2JointEdge* edge, const b2Body* other, b2World* world);
    static void removeAllJoints(b2JointEdge* edge, b2World* world);

    // Texts

    /// Appends the pieces between separators, after skipping any of the separator's characters at the start.
    /// An empty separator leaves the text in one piece.
    static void split(std::string_view text, std::vector<std::string>& pieces, std::string_view separator);
    /// Replaces left to right, never searching what it put in, and answers how often. An empty `from` occurs nowhere.
    static unsigned replaceString(std::string& text, std::string_view from, std::string_view to);

    // What only an editor would give a meaning

    static Size getScreenSize(const JXAnimNode* player);
    static void setScreenSize(JXAnimNode*, Size) {}
    static bool loadImageFile(const char*) { return false; }
    static void logoutText(std::string_view) {}
    static const char* getPlistNameByFrameName(const char*) { return nullptr; }
};

}  // namespace quorrix::JXANIM
