#pragma once

#include "engine/base/Ref.h"
#include "engine/display/EditBox.h"
#include "engine/display/NineSlice.h"

namespace quorrix::JXANIM {

/// The edit box of a scene. It starts out with an empty background, which `adaptRenderers` keeps fitted to the box.
class JXAEditBox : public EditBox {
public:
    static JXAEditBox* create() { return autorelease(make<JXAEditBox>()); }
    JXAEditBox() { setBackground(make<NineSlice>()); }
};

}  // namespace quorrix::JXANIM
