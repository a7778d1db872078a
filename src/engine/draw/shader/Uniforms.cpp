/*
 * Lists the uniforms that two shader sources declare, going by their text alone.
 * `declaredUniforms` draws tokens from one source after the other, and at the word `uniform` lets
 * `readDeclaration` take the declaration from the same stream, so that scanning resumes behind it.
 */
#include "engine/draw/shader/Uniforms.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace quorrix {
namespace {

using Type = UniformDeclaration::Type;

constexpr std::pair<std::string_view, Type> kTypeNames[] = {
    {"float", Type::Float}, {"int", Type::Int},   {"bool", Type::Int},  {"vec2", Type::Vec2},
    {"vec3", Type::Vec3},   {"vec4", Type::Vec4}, {"mat4", Type::Mat4}, {"sampler2D", Type::Texture},
};

/// Cuts a shader's text into words and single signs, leaving out blanks and comments.
class Tokens {
public:
    explicit Tokens(std::string_view source) : rest_(source) {}

    /// Empty at the end.
    std::string_view next() {
        skipBlanksAndComments();
        // A sign that is no letter gives length 0, raised to 1 to make it a token of its own:
        // `a[3];` yields `a`, `[`, `3`, `]` and `;`. At the end of the text `substr` still returns
        // an empty token.
        const auto wordLength = static_cast<std::size_t>(std::ranges::find_if_not(rest_, isLetter) - rest_.begin());
        const std::string_view token = rest_.substr(0, std::max<std::size_t>(wordLength, 1));
        rest_.remove_prefix(token.size());
        return token;
    }

private:
    static bool isLetter(unsigned char sign) { return std::isalnum(sign) || sign == '_'; }

    void skipBlanksAndComments() {
        while (!rest_.empty()) {
            if (rest_.starts_with("//")) {
                skipCommentThrough("\n");
            } else if (rest_.starts_with("/*")) {
                skipCommentThrough("*/");
            } else if (std::isspace(static_cast<unsigned char>(rest_.front()))) {
                rest_.remove_prefix(1);
            } else {
                return;
            }
        }
    }

    void skipCommentThrough(std::string_view end) {
        constexpr std::size_t kOpenerLength = 2;
        const std::size_t place = rest_.find(end, kOpenerLength);
        rest_.remove_prefix(place == std::string_view::npos ? rest_.size() : place + end.size());
    }

    std::string_view rest_;
};

Type readType(Tokens& tokens) {
    std::string_view word = tokens.next();
    // A precision may stand before the type and is skipped.
    if (word == "lowp" || word == "mediump" || word == "highp") word = tokens.next();
    const auto* row = std::ranges::find(kTypeNames, word, &std::pair<std::string_view, Type>::first);
    return row == std::end(kTypeNames) ? Type::Other : row->second;
}

/// Reads what follows the word "uniform": a type, and names up to the semicolon.
void readDeclaration(Tokens& tokens, std::vector<UniformDeclaration>& uniforms) {
    const Type type = readType(tokens);
    std::string_view separator;
    do {
        UniformDeclaration uniform{type, std::string(tokens.next())};
        // Anything between a name and its separator, such as an array size, turns that name alone
        // into `Other`: `float a[2], b;` gives `a` as `Other` and `b` as `Float`. An empty
        // separator means the text has ended, which also ends the outer loop.
        for (separator = tokens.next(); !separator.empty() && separator != "," && separator != ";";) {
            uniform.type = Type::Other;
            separator = tokens.next();
        }
        // The first declaration wins, so a uniform found in both shaders keeps its place and type
        // from the vertex shader.
        if (std::ranges::count(uniforms, uniform.name, &UniformDeclaration::name) == 0) uniforms.push_back(uniform);
    } while (separator == ",");
}

}  // namespace

std::vector<UniformDeclaration> declaredUniforms(std::string_view vertexSource, std::string_view fragmentSource) {
    std::vector<UniformDeclaration> uniforms;
    for (const std::string_view source : {vertexSource, fragmentSource}) {
        Tokens tokens(source);
        for (std::string_view token = tokens.next(); !token.empty(); token = tokens.next()) {
            if (token == "uniform") readDeclaration(tokens, uniforms);
        }
    }
    return uniforms;
}

}  // namespace quorrix
