/*
 * Makes the game's pictures, either as files of their own or packed into sheets. For sheets, the
 * drawings are first sorted by folder and rendered into the cache. Each sheet is then packed,
 * described in a property list and composed from the cached frames. The description is made from
 * the same places as the pixels, so packing must come before both.
 */
#include <stb_rect_pack.h>

#include <algorithm>
#include <map>

#include "content/Steps.h"
#include "content/art/Bitmap.h"
#include "content/art/Drawing.h"
#include "content/output/PropertyList.h"
#include "engine/base/Text.h"

namespace quorrix::content {
namespace {

constexpr std::string_view kArtFolder = "png/2x";
/// Around each frame, so that filtering never reads a neighbour.
constexpr int kBorder = 2;
constexpr int kSmallestSheet = 16;
constexpr int kLargestSheet = 4096;

// The places match the frames by index, so neither list may be reordered alone. The size is first
// the area to try, and after packing the area in use.
struct Sheet {
    std::string name;
    std::vector<Drawing> frames;
    std::vector<stbrp_rect> places;  ///< One for each frame, its border included.
    int width = kSmallestSheet;
    int height = kSmallestSheet;
};

bool tryToPack(Sheet& sheet) {
    // With one node for each pixel of width, stb_rect_pack works at full precision. The packer
    // points into this array, which must outlive the call below.
    std::vector<stbrp_node> skyline(sheet.width);
    stbrp_context packer;
    stbrp_init_target(&packer, sheet.width, sheet.height, skyline.data(), sheet.width);
    // Fills in x and y and leaves the rectangles in their given order. The result is 0 if even one
    // did not fit, and the next try then places them all afresh.
    return stbrp_pack_rects(&packer, sheet.places.data(), static_cast<int>(sheet.places.size())) != 0;
}

void pack(Sheet& sheet) {
    for (const Drawing& frame : sheet.frames) {
        // A frame of 60 by 30 pixels takes up 64 by 34.
        sheet.places.push_back({.w = frame.width + 2 * kBorder, .h = frame.height + 2 * kBorder});
    }
    while (!tryToPack(sheet)) {
        // The height is the last to double, so once it has reached the limit the width has too.
        if (sheet.height == kLargestSheet) throw Error(concat("the frames of '", sheet.name, "' do not fit one sheet"));
        (sheet.width == sheet.height ? sheet.width : sheet.height) *= 2;
    }
    // What no frame uses would still cost memory and time to load.
    sheet.width = sheet.height = kSmallestSheet;
    for (const stbrp_rect& place : sheet.places) {
        // Keeps the far edge of the furthest frame, border included, but no less than the smallest
        // sheet.
        sheet.width = std::max(sheet.width, place.x + place.w);
        sheet.height = std::max(sheet.height, place.y + place.h);
    }
}

std::string describe(const Sheet& sheet) {
    PropertyList list;
    PropertyList::add(list.top(), "image", "string", sheet.name + ".png");
    const auto frames = PropertyList::add(list.top(), "frames", "dict");
    for (size_t i = 0; i < sheet.frames.size(); ++i) {
        const Drawing& frame = sheet.frames[i];
        const stbrp_rect& place = sheet.places[i];
        // Gives the frame without its border: a place at 0, 0 puts the frame at 2, 2.
        PropertyList::add(PropertyList::add(frames, frame.picture.name, "dict"), "rect", "string",
                          concat(place.x + kBorder, " ", place.y + kBorder, " ", frame.width, " ", frame.height));
    }
    return list.text();
}

std::string compose(const Sheet& sheet, Output& output) {
    Bitmap bitmap{sheet.width, sheet.height};
    for (size_t i = 0; i < sheet.frames.size(); ++i) {
        const stbrp_rect& place = sheet.places[i];
        // The target is the frame's own corner; paste fills the border outwards from there, up to
        // the edges of the place.
        bitmap.paste(Bitmap::fromPng(sheet.frames[i].render(output)), place.x + kBorder, place.y + kBorder, kBorder);
    }
    return bitmap.toPng();
}

void write(Sheet& sheet, Output& output) {
    pack(sheet);
    const std::string description = describe(sheet);
    // The description holds the names and places, and the frames' recipes cover their pixels, so a
    // change in either makes a new sheet.
    std::string recipe = concat(sheet.width, "x", sheet.height, description);
    for (const Drawing& frame : sheet.frames) recipe += frame.recipe();
    const std::string path = concat(kArtFolder, "/", sheet.name);
    // On a hit compose does not run, and no frame is decoded.
    output.write(path + ".png", output.cached(recipe, [&] { return compose(sheet, output); }));
    output.write(path + ".plist", description);
}

void append(std::vector<Drawing>& all, const std::vector<Drawing>& more) {
    all.insert(all.end(), more.begin(), more.end());
}

}  // namespace

void compileSheets(Project& project) {
    std::vector<Sheet> sheets;
    for (const std::string_view name : kSheetNames) sheets.push_back({std::string(name)});
    sheets.push_back({std::string(kAvatarSheet)});
    for (const Sources::File& file : project.sources.files("art")) {
        project.problems.attempt([&] {
            // The first folder below "art" picks the sheet: "ui/star.svg" goes to "ui", and deeper
            // folders make no difference.
            const auto sheet = std::ranges::find(sheets, file.name.begin()->string(), &Sheet::name);
            if (sheet == sheets.end()) throw Error(file.path.string() + ":1: this folder is not named for a sheet");
            append(sheet->frames, readDrawings(project, file.path, sheet->name + ".plist"));
        });
    }
    // Rendering is the slow part: share it out by frame, and the sheets then find every frame in the cache.
    std::vector<Drawing> frames;
    // These are copies, as the sheets still need their own frames for packing and composing.
    for (const Sheet& sheet : sheets) append(frames, sheet.frames);
    project.problems.attemptEach(frames, [&](const Drawing& frame) { frame.render(project.output); });
    project.problems.attemptEach(sheets, [&](Sheet& sheet) { write(sheet, project.output); });
}

void compileImages(Project& project) {
    std::vector<Drawing> images;
    for (const Sources::File& file : project.sources.files("images")) {
        // The empty sheet name marks a picture that is a file of its own.
        project.problems.attempt([&] { append(images, readDrawings(project, file.path, "")); });
    }
    project.problems.attemptEach(images, [&](const Drawing& image) {
        const Source* folder = image.options.find("folder");
        const std::string path = concat(folder ? folder->text() : kArtFolder, "/", image.picture.name);
        const std::string png = image.render(project.output);
        const auto toJpeg = [&] { return Bitmap::fromPng(png).toJpeg(); };
        // An "as" that ends in .jpg asks for a JPEG. Its path is part of the recipe, which keeps
        // its cache entry apart from that of the PNG.
        project.output.write(path, path.ends_with(".jpg") ? project.output.cached(path + png, toJpeg) : png);
    });
}

}  // namespace quorrix::content
