#include "engine/base/Ref.h"

#include <limits>
#include <vector>

#include "engine/base/Immortal.h"

namespace quorrix {
namespace {

/// The count of an object under destruction: a `Ptr` that its destructor makes can never bring it back to zero.
constexpr int kDying = std::numeric_limits<int>::max() / 2;

std::vector<Ptr<const Ref>>& pool() {
    static Immortal<std::vector<Ptr<const Ref>>> objects;
    return *objects;
}

}  // namespace

Ref::~Ref() {
    if (alive_) *alive_ = false;
}

void Ref::release() const {
    if (--count_ > 0) return;
    count_ = kDying;
    if (alive_) *alive_ = false;
    delete this;
}

const std::shared_ptr<bool>& Ref::aliveFlag() const {
    if (!alive_) alive_ = std::make_shared<bool>(count_ < kDying);
    return alive_;
}

void ReleasePool::add(Ptr<const Ref> object) {
    if (object) pool().push_back(std::move(object));
}

void ReleasePool::drain() {
    // One at a time, since a destructor may add to the pool.
    while (!pool().empty()) {
        const Ptr<const Ref> last = std::move(pool().back());
        pool().pop_back();
    }
}

}  // namespace quorrix
