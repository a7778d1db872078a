#pragma once

#include "engine/base/Ref.h"
#include "engine/text/Label.h"

namespace quorrix::JXANIM {

/// The label of a scene. A delegate that supplies its own node for a label derives it from this class.
class JXALabel : public Label {
public:
    static JXALabel* create() { return autorelease(make<JXALabel>()); }
};

}  // namespace quorrix::JXANIM
