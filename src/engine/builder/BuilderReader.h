#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/builder/BuilderOwner.h"
#include "engine/builder/NodeLoaderLibrary.h"
#include "engine/files/JsonFile.h"

namespace quorrix {

class Node;

/// Reads a scene-builder file (see docs/content.md) into a tree of nodes.
class BuilderReader {
public:
    /// Null, with a log line, when the file is missing or anything in it is wrong. An owner that is a `BuilderOwner`
    /// supplies the handlers of the file's selectors, and is offered its members once all of it has been read.
    static Ptr<Node> readNodeGraphFromFile(const NodeLoaderLibrary& loaders, std::string_view fileName, Ref* owner);

    // For the loaders

    void refuse(std::string_view reason) { file_.refuse(reason); }
    /// These are empty, with a log line, for a selector that the owner does not know.
    BuilderOwner::ControlHandler resolveControlSelector(std::string_view name) const;
    BuilderOwner::MenuItemHandler resolveMenuItemSelector(std::string_view name) const;

private:
    BuilderReader(const NodeLoaderLibrary& loaders, std::string_view fileName, Ref* owner);

    Ptr<Node> readNode(const JsonValue& entry, Node* parent, int depth);
    void readProperty(NodeLoader& loader, std::string_view type, const NodeLoader::Property& property,
                      const JsonValue& value);
    void assignMembers() const;

    const NodeLoaderLibrary& loaders_;
    JsonFile file_;
    Ref* owner_;
    BuilderOwner* hooks_;
    std::vector<std::pair<std::string, Ptr<Node>>> members_;
};

}  // namespace quorrix
