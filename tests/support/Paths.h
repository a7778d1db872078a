#pragma once

#include <string>

namespace quorrix::test {

/// Folders, without a closing slash.
std::string sourceFolder();
std::string buildFolder();
std::string contentFolder();
/// An empty folder that belongs to this process and is removed when it ends.
std::string scratchFolder();

std::string javaProgram();

/// Cuts the process off from the display, the loudspeaker and the player's files: content comes from the build and
/// writes go to the scratch folder. Test programs start like this; a fuzz target calls it once.
void isolateProcess();

}  // namespace quorrix::test
