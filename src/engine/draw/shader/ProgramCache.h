#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/draw/shader/ShaderProgram.h"

namespace quorrix {

/// The linked programs that are in use, by key. It keeps none alive: an entry goes with its program's last user.
class ProgramCache {
public:
    static ProgramCache& instance();

    /// Null when the key has no program.
    std::shared_ptr<const ShaderProgram> find(const std::string& key) const;
    /// Enters a program under a key that has none.
    std::shared_ptr<const ShaderProgram> add(const std::string& key, std::unique_ptr<ShaderProgram> program);
    std::size_t size() const { return programs_.size(); }

private:
    std::unordered_map<std::string, std::weak_ptr<const ShaderProgram>> programs_;
};

}  // namespace quorrix
