/*
 * Feeds small source files to the content compiler and checks what comes back: a list of problems
 * as text, or files on disk when that list is empty. A ContentProject lays down a working base set
 * of sources, the test adds or replaces some of them, and compile() runs over the folder. The
 * expected failures hold exactly one problem, so a mistake may neither pass unnoticed nor set off
 * further reports. The last tests compile without mistakes and read the built files, once after a
 * second compile over the same output.
 */
#include <gmock/gmock.h>

#include "content/source/Sources.h"
#include "engine/draw/Image.h"
#include "tools/ContentProject.h"

namespace quorrix::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Each case adds one faulty file to the sound base project. In "x: 1\ny: $i" the unknown variable
// stands after one line break, so the report must begin with 2.
TEST(ContentCompiler, NamesTheFileAndLineOfAMistake) {
    const struct {
        // The path within the family's folder. Base sources stay in place beside it, which is why
        // a second txt_go in texts/more.yaml collides with the one in texts.yaml.
        const char* file;
        const char* source;
        // The line number, counted from 1, and the start of the message. It is matched as a
        // substring, so whatever follows, such as the place of the other 'n', goes unchecked.
        const char* report;
    } cases[] = {
        {"scenes/a.yaml", "children:\n- sprite: box_red\n  font: 3", "3: unknown attribute 'font'"},
        {"scenes/a.yaml", "children:\n- sprite: box_green", "2: unknown frame 'box_green'"},
        {"scenes/a.yaml", "children:\n\n- scene: b", "3: unknown scene 'b'"},
        {"scenes/a.yaml", "children:\n- scene: a", "2: the scene 'a' nests itself"},
        {"scenes/a.yaml", "children:\n- text: txt_stop", "2: unknown text key 'txt_stop'"},
        {"scenes/a.yaml", "children:\n- {fill: green}", "2: unknown colour 'green'"},
        {"scenes/a.yaml", "children:\n- {scene: {}, skin: x}", "2: unknown skin 'x'"},
        {"scenes/a.yaml", "children:\n- use: nothing", "2: unknown include 'nothing'"},
        {"scenes/a.yaml", "children:\n- name: n\n- name: n", "3: the name 'n' is also at"},
        {"scenes/a.yaml", "children:\n- {clip: mask}", "2: the stencil 'mask' is not a child"},
        {"scenes/a.yaml", "children:\n- touch: true", "2: a touched node needs a name"},
        {"scenes/a.yaml", "children:\n- model: die.obj", "2: unknown file 'die.obj'"},
        {"scenes/a.yaml", "children:\n- {camera: perspective, screen: tv}", "2: unknown node 'tv'"},
        {"scenes/a.yaml", "children: [name: n]\nskins: {a: {n.shader.u_x: 1}}", "2: unknown uniform 'u_x'"},
        {"scenes/a.yaml", "children:\n- body: {chain: [[0, 0]]}", "2: a chain has 2 to 21 points"},
        {"scenes/a.yaml", "children:\n- {body: {}, motor_joint: [otherBody: b]}", "2: a joint's otherBody names"},
        {"actions.yaml", "a:\n  {type: animate3d, fname: roll.json}", "2: unknown file 'roll.json'"},
        {"scenes/a.yaml", "x: 1\nsound: bang", "2: unknown sound 'bang'"},
        {"scenes/a.yaml", "x: 1\ny: $i", "2: unknown variable '$i'"},
        {"scenes/a.yaml", "x: 1\nopacity: 255", "2: opacity runs from 0 to 1"},
        {"scenes/a.yaml", "animations:\n  go:\n    n.scale: 1", "3: unknown node 'n'"},
        {"scenes/a.yaml", "animations:\n  go: {scale: {1 fast: 2}}", "2: 'fast' is not one of: in, out"},
        {"scenes/a.yaml", "animations:\n  go: {x: {0.5: 1, 0.501 in: 2}}", "2: another key of this track falls"},
        {"scenes/a.yaml", "skins:\n  far: {x: 1, y: 2}", "2: another entry of this skin sets the same"},
        {"scenes/a.yaml", "x: 1\ny: [1", "2: end of sequence"},
        {"texts/more.yaml", "\ntxt_a: {en: A, zh: A}", "2: 'pt' is missing"},
        {"texts/more.yaml", "txt_go: {en: A, pt: A, zh: A}", "1: 'txt_go' is also at"},
        {"art/ui/box_red.svg", "<svg width='1' height='1'/>", "1: there is another picture named 'box_red.png'"},
        {"art/ui/a.svg", "<svg width='1' height='1'>\n<g>\n</svg>", "3: Start-end tags mismatch"},
        {"art/menu/a.svg", "<svg width='1' height='1'/>", "1: this folder is not named for a sheet"},
        {"sounds.yaml", "a:\n- {play: H4, voice: bell}", "2: 'H4' is not a note"},
        {"actions.yaml", "a:\n  type: wobble", "2: unknown action type 'wobble'"},
        {"particles.yaml", "a:\n  amount: 3", "2: an emitter has no 'amount'"},
    };
    for (const auto& [file, source, report] : cases) {
        // A new project for each case empties the source folder first, so the mistake of the case
        // before cannot turn up as a second problem.
        const ContentProject project(ContentProject::Sources{{file, source}});
        // ElementsAre with one matcher also fixes the number of problems at one. The source is
        // printed on failure because the cases share this line.
        EXPECT_THAT(project.compile(), ElementsAre(HasSubstr(project.sourceOf(file) + ":" + report))) << source;
    }
}

// The report points at the include's own definition in includes.yaml, not at the scene that uses
// it, and comes once although the loop has no end.
TEST(ContentCompiler, RefusesAnIncludeThatUsesItself) {
    const ContentProject project({{"includes.yaml", "loop: {children: [use: loop]}"}, {"scenes/a.yaml", "use: loop"}});
    EXPECT_THAT(project.compile(), ElementsAre(HasSubstr("includes.yaml:1: the include 'loop' uses itself")));
}

TEST(ContentCompiler, LeavesAFolderOfOtherFilesAlone) {
    const ContentProject project;
    // The stray file has to be there before the first compile, while the compiler has written
    // nothing of its own to this folder.
    ASSERT_TRUE(Files::write(project.output() + "/notes.txt", "mine"));
    EXPECT_THAT(project.compile(), ElementsAre(HasSubstr("holds other files")));
    EXPECT_TRUE(fs::exists(project.output() + "/notes.txt"));
}

// A text with a 'file' key goes to that table, with a column for each language, and stays out of
// localized.txt. That is why the Portuguese file below holds the base project's txt_go and no OK.
TEST(ContentCompiler, WritesTextsForEachLanguageAndCopiesFiles) {
    const ContentProject project({{"texts/app.yaml", "OK: {en: Yes, pt: Sim, zh: 是, file: LOCALIZATION.csv}"},
                                  {"files/data/levels.dat", "{}"}});
    ASSERT_THAT(project.compile(), IsEmpty());
    // The YAML text contains a real line break. It is written as a backslash and an n, which keeps
    // the entry on one line.
    EXPECT_EQ(content::readFile(project.output() + "/data/pt/localized.txt"), "txt_go<=>Vamos\\nlá\n");
    EXPECT_EQ(content::readFile(project.output() + "/data/LOCALIZATION.csv"), "key;en;pt;zh-Hans\nOK;Yes;Sim;是\n");
    // Files below files/ keep their path without that first folder, and their content as it is.
    EXPECT_EQ(content::readFile(project.output() + "/data/levels.dat"), "{}");
}

// Between two compiles one source is removed, the palette is replaced and the texts stay as they
// were. The outputs must follow: one deleted, the pictures redrawn and the texts not written
// again.
TEST(ContentCompiler, RebuildsWhatChangedAndNothingElse) {
    const ContentProject project({{"files/old.dat", "old"},
                                  {"images/flag.svg",
                                   "<svg xmlns='http://www.w3.org/2000/svg' width='2' height='1'>"
                                   "<rect width='2' height='1' fill='red'/></svg>"}});
    ASSERT_THAT(project.compile(), IsEmpty());
    const std::string texts = project.output() + "/data/en/localized.txt";
    const std::string sheet = project.output() + "/png/2x/game.png";
    const std::string sheetBefore = content::readFile(sheet);
    // Sets the file's time back to the clock's epoch as a marker. Writing the file again would
    // replace it with the present time.
    fs::last_write_time(texts, {});

    fs::remove(project.sourceOf("files/old.dat"));
    // Takes the place of the base palette, so that 'red' changes its value while no SVG file is
    // touched.
    project.add({{"palette.yaml", "red: '#800000'\nblue: '#0000ff'\ncolors: [red, blue]"}});
    ASSERT_THAT(project.compile(), IsEmpty());

    // The flag is 2 by 1 and the 2x picture doubles that to 4 by 2, so (3, 1) is its last pixel.
    // Its colour shows that 'red' comes from the palette and that a palette change redraws it.
    EXPECT_EQ(Image::load(project.output() + "/png/2x/flag.png")->pixel(3, 1), withAlpha(rgb(0x800000)));
    // The sheet has to change as well, because the base project's box is drawn once for each
    // palette colour.
    EXPECT_NE(content::readFile(sheet), sheetBefore);
    EXPECT_FALSE(fs::exists(project.output() + "/old.dat"));
    EXPECT_TRUE(fs::last_write_time(texts) == fs::file_time_type{});
}

}  // namespace
}  // namespace quorrix::test
