#pragma once

namespace quorrix::JXANIM {

/// Root of the scene library's plain data classes.
class JXAObject {
public:
    virtual ~JXAObject() = default;

protected:
    JXAObject() = default;
    JXAObject(const JXAObject&) = default;
    JXAObject& operator=(const JXAObject&) = default;
};

}  // namespace quorrix::JXANIM
