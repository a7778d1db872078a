/*
 * Turns the text definitions into the translation files of the game. Entries are first gathered in
 * one table for each output file, with a row for each key and a column for each language. Only
 * then are the tables written, either as one spreadsheet or as one file in each language's folder.
 * The name of the file alone decides between the two forms and their separators.
 */
#include <array>
#include <map>

#include "content/Steps.h"
#include "engine/base/Text.h"

namespace quorrix::content {
namespace {

struct Language {
    std::string_view key;     ///< In the sources.
    std::string_view folder;  ///< In the game.
};

// The position in this list is also the index into Translations, so it fixes the order of the
// spreadsheet's columns.
constexpr std::array<Language, 3> kLanguages{{{"en", "en"}, {"pt", "pt"}, {"zh", "zh-Hans"}}};
constexpr std::string_view kSceneTexts = "localized.txt";

using Translations = std::array<std::string, kLanguages.size()>;
using Table = std::map<std::string, Translations>;

/// A table with all languages side by side, where the others are one file for each language.
bool isSpreadsheet(std::string_view file) { return file.ends_with(".csv"); }
std::string_view separatorOf(std::string_view file) { return isSpreadsheet(file) ? ";" : "<=>"; }

// Neither format has a way to escape its separator, so a text that holds it is refused. A line
// break becomes a backslash and an n, which keeps an entry on one line.
std::string onOneLine(const Source& text, std::string_view separator) {
    if (text.text().find(separator) != std::string::npos) text.fail(concat("a text cannot hold '", separator, "'"));
    std::string line;
    for (const char c : text.scalar) line += c == '\n' ? "\\n" : toText(c);
    return line;
}

void writeSpreadsheet(Output& output, const std::string& file, const Table& table) {
    std::string text = "key";
    // The header comes out as "key;en;pt;zh-Hans", in the same order as the cells below it.
    for (const Language& language : kLanguages) text += concat(";", language.folder);
    for (const auto& [key, translations] : table) {
        text += "\n" + key;
        for (const std::string& translation : translations) text += ";" + translation;
    }
    output.write("data/" + file, text + "\n");
}

void writeEachLanguage(Output& output, const std::string& file, const Table& table) {
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        std::string text;
        for (const auto& [key, translations] : table) text += concat(key, separatorOf(file), translations[i], "\n");
        output.write(concat("data/", kLanguages[i].folder, "/", file), text);
    }
}

}  // namespace

void compileTexts(Project& project) {
    // The game reads these two at launch, whether or not they hold anything.
    std::map<std::string, Table> tables{{std::string(kSceneTexts), {}}, {"LOCALIZATION.csv", {}}};
    for (const Source& entry : project.sources.definitions("texts")) {
        project.problems.attempt([&] {
            const Source* named = entry.find("file");
            const std::string file(named ? named->text() : kSceneTexts);
            // Entered before the checks below, so that a text with a mistake in it still counts as
            // a known key.
            if (file == kSceneTexts) project.textKeys.insert(entry.key);
            entry.allowOnly({"en", "pt", "zh", "file"});
            for (size_t i = 0; i < kLanguages.size(); ++i) {
                // The right side is evaluated first, so an entry that fails in its first language
                // adds no row.
                tables[file][entry.key][i] = onOneLine(entry.require(kLanguages[i].key), separatorOf(file));
            }
        });
    }
    for (const auto& [file, table] : tables) {
        (isSpreadsheet(file) ? writeSpreadsheet : writeEachLanguage)(project.output, file, table);
    }
}

}  // namespace quorrix::content
