#pragma once

#include <string>

#include "engine/builder/DefaultLoaders.h"

namespace quorrix {

/// Builds the bitmap-font labels of scene-builder files, whose "string" is a key of the localisation table.
class XLabelBMFontLoader : public BitmapLabelLoader {
public:
    void onHandlePropTypeText(const Property& property, const std::string& text) override;
};

}  // namespace quorrix
