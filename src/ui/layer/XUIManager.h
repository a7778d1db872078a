#pragma once

#include <vector>

#include "engine/base/Ref.h"

namespace quorrix {

class Node;
class XBaseWindow;

/// A stack of pages, of which only the top one is visible. The pages are children of the root, which holds them.
class XUIManager : public Ref {
public:
    static constexpr int kAbsent = -1;

    explicit XUIManager(Node& root) : root_(root) {}

    /// A page that is already on the stack moves to the top.
    void pushWindow(XBaseWindow* page);
    /// Tells the top page that is left, and shows it, whether or not `page` was on the stack.
    void popWindow(XBaseWindow* page);

    /// Null when the stack is empty.
    XBaseWindow* getTopWindow() const;
    bool isPageExist(const XBaseWindow* page) const { return indexOfPage(page) != kAbsent; }
    /// Counted from the bottom.
    int indexOfPage(const XBaseWindow* page) const;

    /// Removes a node that has animated itself away.
    void onAminationCompleted(Node* node);

private:
    std::vector<XBaseWindow*> livePages() const;

    Node& root_;
    std::vector<Weak<XBaseWindow>> pages_;
};

}  // namespace quorrix
