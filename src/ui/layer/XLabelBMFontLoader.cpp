/*
 * Passes text properties on to the base loader, replacing the text by its localized string when
 * the property is "string".
 */
#include "ui/layer/XLabelBMFontLoader.h"

#include "data/GVDataManager.h"

namespace quorrix {

void XLabelBMFontLoader::onHandlePropTypeText(const Property& property, const std::string& text) {
    BitmapLabelLoader::onHandlePropTypeText(property,
                                            property.name == "string" ? GVDataManager::getLocalizedString(text) : text);
}

}  // namespace quorrix
