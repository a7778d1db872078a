/*
 * Looks up what earlier steps entered in the Project, and reports an unknown name at the source
 * that used it.
 */
#include "content/Project.h"

#include "engine/base/Text.h"

namespace quorrix::content {

const Picture& Project::picture(const Source& name) const {
    const auto found = pictures.find(withExtension(name.text(), ".png"));
    // This has to throw, since the line after it reads through the iterator.
    if (found == pictures.end()) name.fail(concat("unknown frame '", name.scalar, "'"));
    return found->second;
}

const std::filesystem::path& Project::file(const Source& name) const {
    const auto found = copiedFiles.find(name.text());
    if (found == copiedFiles.end()) name.fail(concat("unknown file '", name.scalar, "'"));
    return found->second;
}

std::string withExtension(const std::string& name, std::string_view extension) {
    // A dot anywhere counts as an extension: "star" becomes "star.png", but "star.v2" stays.
    return name.find('.') == std::string::npos ? concat(name, extension) : name;
}

}  // namespace quorrix::content
