#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/source/Source.h"

namespace quorrix::content {

using Variables = std::map<std::string, Source, std::less<>>;

/// Replaces `$name`, `$name.x` and `$(sum)` in a text. Mistakes are reported at `where`.
std::string interpolate(std::string_view text, const Variables& variables, const Source& where);

/// Works out variables, `for`, `if`, `unless` and `use`, so that the compilers see plain data.
class Expander {
public:
    void define(const std::string& name, Source value) { globals_[name] = std::move(value); }
    void addInclude(const Source& definition);

    Source expand(const Source& source) const { return expand(source, globals_, 0); }
    /// The variables of each repetition that a map's `for` and `if` ask for; one set if it has neither.
    std::vector<Variables> repetitions(const Source& map) const { return repetitions(map, globals_, 0); }

private:
    Source expand(const Source& source, const Variables& variables, int depth) const;
    Source expandItems(const Source& source, const Variables& variables, int depth) const;
    std::vector<Variables> repetitions(const Source& map, const Variables& variables, int depth) const;
    Source instantiate(const Source& call, int depth) const;
    Variables bindParameters(const Source& definition, const Source& call, int depth) const;

    Variables globals_;
    std::map<std::string, Source> includes_;
};

}  // namespace quorrix::content
