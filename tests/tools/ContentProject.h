/*
 * Writes a small content family to disk and runs the compiler over it. The object holds no state
 * of its own: the folders are the state, so a test can add or remove sources between two calls of
 * compile(). Projects with the same scratch folder share these files.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/Compiler.h"
#include "engine/files/Files.h"
#include "support/Paths.h"

namespace quorrix::test {

/// A content folder of one family, "game", with two colours, a frame and a text, in the scratch folder.
class ContentProject {
public:
    using Sources = std::map<std::string, std::string>;

    explicit ContentProject(const Sources& sources = {}) {
        // Clears the sources but not output(), where earlier results remain.
        std::filesystem::remove_all(sourceOf(""));
        add({{"palette.yaml", "red: '#ff0000'\nblue: '#0000ff'\ncolors: [red, blue]"},
             {"texts.yaml", R"(txt_go: {en: Go, pt: "Vamos\nlá", zh: 走})"},
             {"art/game/box.svg",
              "<!-- {for: {color: $colors}, as: box_$color, inset: 2} -->\n"
              "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
              "<rect width='20' height='10' fill='$color'/></svg>"}});
        // Written last, so that a source with the name of a base file replaces it.
        add(sources);
    }

    void add(const Sources& sources) const {
        for (const auto& [name, text] : sources) EXPECT_TRUE(Files::write(sourceOf(name), text));
    }

    // Returns the problems found, none on success.
    std::vector<std::string> compile(bool editors = false) const {
        return content::compile({scratchFolder() + "/sources", output(), editors});
    }

    std::string sourceOf(const std::string& name) const { return scratchFolder() + "/sources/game/" + name; }
    std::string output() const { return scratchFolder() + "/built"; }
};

}  // namespace quorrix::test
