/*
 * Shares linked programs by key through weak pointers, so a lookup finds a program only while some
 * caller still holds it.
 */
#include "engine/draw/shader/ProgramCache.h"

#include "engine/base/Immortal.h"

namespace quorrix {

ProgramCache& ProgramCache::instance() {
    static Immortal<ProgramCache> cache;
    return *cache;
}

std::shared_ptr<const ShaderProgram> ProgramCache::find(const std::string& key) const {
    const auto entry = programs_.find(key);
    return entry == programs_.end() ? nullptr : entry->second.lock();
}

std::shared_ptr<const ShaderProgram> ProgramCache::add(const std::string& key, std::unique_ptr<ShaderProgram> program) {
    const std::shared_ptr<const ShaderProgram> shared(program.release(), [this, key](const ShaderProgram* unused) {
        // The entry is erased by key alone, so a key must not be entered again while its earlier
        // program lives.
        programs_.erase(key);
        delete unused;
    });
    programs_[key] = shared;
    return shared;
}

}  // namespace quorrix
