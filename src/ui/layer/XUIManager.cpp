/*
 * Keeps the order of the pages under one root node and decides which of them is visible. A push
 * hides the pages below, and a pop reveals the last one left. The entries are weak references, so
 * lookups go through livePages(), which passes over pages that are gone or no longer children of
 * the root.
 */
#include "ui/layer/XUIManager.h"

#include <algorithm>

#include "ui/layer/XBaseWindow.h"

namespace quorrix {

void XUIManager::pushWindow(XBaseWindow* page) {
    if (!page) return;
    int order = 0;
    for (XBaseWindow* covered : livePages()) {
        covered->setVisible(false);
        covered->setLocalZOrder(order++);
    }
    // Clears dead entries along the way, and removes the page's old place so that it is listed
    // once.
    std::erase_if(pages_, [page](const auto& entry) { return !entry || entry.get() == page; });
    pages_.emplace_back(page);

    page->setVisible(true);
    // Above every covered page: two of them have the orders 0 and 1, and a third page gets 3.
    page->setLocalZOrder(static_cast<int>(pages_.size()));
    if (page->getParent() != &root_) root_.addChild(page);
}

void XUIManager::popWindow(XBaseWindow* page) {
    if (isPageExist(page)) {
        std::erase_if(pages_, [page](const auto& entry) { return entry.get() == page; });
        page->removeFromParent();
    }
    if (XBaseWindow* top = getTopWindow()) {
        top->onBeforeBringToForground();
        top->setVisible(true);
    }
}

XBaseWindow* XUIManager::getTopWindow() const {
    const auto pages = livePages();
    return pages.empty() ? nullptr : pages.back();
}

int XUIManager::indexOfPage(const XBaseWindow* page) const {
    const auto pages = livePages();
    const auto found = std::find(pages.begin(), pages.end(), page);
    return found == pages.end() ? kAbsent : static_cast<int>(found - pages.begin());
}

void XUIManager::onAminationCompleted(Node* node) {
    if (node) node->removeFromParent();
}

// Emptying the scene takes pages away behind the stack's back.
std::vector<XBaseWindow*> XUIManager::livePages() const {
    std::vector<XBaseWindow*> pages;
    for (const auto& entry : pages_) {
        if (entry && entry->getParent() == &root_) pages.push_back(entry.get());
    }
    return pages;
}

}  // namespace quorrix
