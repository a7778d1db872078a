#pragma once

#include <string>

#include "games/levels/pixels/Work.h"

namespace quorrix {

class Texture;

/// The two files in the writable folder that keep the work on one picture.
///
/// "fp_work_N.png" is no PNG: it holds the work image's 10000 bytes as they are. "fp_work_N.dat" holds the fill order,
/// each pixel's index as a little-endian 16-bit word.
class WorkFiles {
public:
    explicit WorkFiles(int pictureIndex);

    std::string imageName() const { return stem_ + ".png"; }
    std::string fillOrderName() const { return stem_ + ".dat"; }

    /// What is missing or unsound reads as not done.
    Work read() const;
    /// Each file is replaced whole or, with a log line, not at all.
    bool write(const Work& work) const;
    void remove() const;

private:
    std::string stem_;
};

/// The work image of that name as a texture, cached until the file is written again. Null without a sound file.
Texture* getTextureFromWorkData(const std::string& name);

}  // namespace quorrix
