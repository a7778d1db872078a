#pragma once

#include "content/Project.h"

namespace quorrix::content {

// One step for each kind of source, in the order in which they run: a source can name what an earlier step made.

void copyFiles(Project& project);
void compileTexts(Project& project);
void compileFonts(Project& project);
void compileImages(Project& project);
void compileSheets(Project& project);
void compileParticles(Project& project);
void compileSounds(Project& project);
void compileActions(Project& project);
void compileScenes(Project& project);
void writeBundle(Project& project);

}  // namespace quorrix::content
