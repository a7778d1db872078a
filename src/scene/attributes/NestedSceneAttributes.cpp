// The attributes of the nodes that show another scene: containers and scroll views.

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "scene/attributes/AttributeGroups.h"
#include "scene/components/JXAComponent.h"
#include "scene/core/JXACreator.h"
#include "scene/core/JXANodeData.h"
#include "scene/core/JXAnimNode.h"
#include "scene/core/animation/JXADataAnimation.h"
#include "scene/core/animation/JXADataSkin.h"
#include "scene/widgets/containers/JXAnimNodeContainer.h"
#include "scene/widgets/scroll/JXAScrollView.h"

namespace quorrix::JXANIM {
namespace {

// Puts one scene inside another, through a container or a scroll view. A change of the scene file
// or of the world setting goes to applySceneFile, which keeps the held player or loads a new one
// with loadNestedScene; other container changes steer the playback of the player already held.
// Before a load, wouldNestItself climbs the chain of hosts and refuses a file that is already open
// above, as it would nest without end. A scene may borrow the physics world of its host, and then
// has to follow the host when that world changes.
bool wouldNestItself(const std::string& file, const JXAnimNode* host) {
    const std::string key = toLower(file);
    // The climb starts at the host itself, so a scene that names its own file is caught as well as
    // a longer loop such as a, b, a. Only the wanted name is lowered here, so the match relies on
    // fileName() giving lower case.
    for (; host; host = host->getHost()) {
        if (host->fileName() == key) return true;
    }
    return false;
}

/// An autoreleased player of the scene; null when it cannot be read or the host's delegate declines it.
JXAnimNode* loadNestedScene(const std::string& file, JXAnimNode* host) {
    if (wouldNestItself(file, host)) {
        log::error("scene ", file, " is refused: it nests itself");
        return nullptr;
    }
    JXAnimNode* player = JXAnimNode::create();
    // The name and the host are set before the parse, because wouldNestItself reads both: a scene
    // loaded while this one is being parsed can then find its ancestors.
    player->setFileName(file);
    player->setHost(host);
    JXAnimNodeDelegate* delegate = host ? host->getDelegate() : nullptr;
    if (delegate && !delegate->childAnimNodeWillLoad(host, player, file)) return nullptr;
    return JXACreator::getInstance()->parseAnimNode(file, player) ? player : nullptr;
}

/// A host that has moved to another world takes along the scenes that borrowed its old one.
void followHostWorld(JXAnimNodeContainer& container, JXAnimNode* host) {
    // The container must hold a player here; applySceneFile checks that before it calls.
    JXAnimNode& player = *container.getAnimNode();
    // Nothing is to be done without a host, for a player with a world of its own, or when both
    // already share the same world.
    if (!host || !player.isb2WorldBorrowed() || player.findb2World() == host->findb2World()) return;
    player.setb2World(host->getb2World(), false);
    // The bodies are placed last, after the container's position and the layout of the scene have
    // been renewed in the new world.
    container.updatePosition();
    player.rootNodeData()->updateEngineNodeLayout();
    player.placeBorrowingBodies();
}

// Loads the component's scene into the container. An empty name leaves the held scene alone, and a
// name equal to the held one keeps the player, so that its playback is not cut off, and only lets
// it follow the host's world.
void applySceneFile(JXAnimNodeContainer& container, const AttributeChange& change) {
    const std::string file = toLower(change.member(Attr::SceneFile).stringValue());
    if (file.empty()) return;
    const JXAnimNode* held = container.getAnimNode();
    if (held && held->fileName() == file) return followHostWorld(container, change.player());

    // Loading calls the delegate, which may change the component.
    const std::string skin = change.member(Attr::SceneSkin).stringValue();
    const std::string animation = change.member(Attr::SceneAnimation).stringValue();
    const JXAValue* ownWorld = change.component->value(Attr::SceneOwnWorld);
    // The world is borrowed only when the setting is present and false. A missing setting counts
    // as true, and the lender stays null.
    JXAnimNode* lender = ownWorld && !ownWorld->boolValue() ? change.player() : nullptr;
    // The old scene goes before the new one is loaded, so a load that fails leaves the container
    // empty.
    container.setAnimNode(nullptr);
    JXAnimNode* player = loadNestedScene(file, change.player());
    if (!player) return;
    // The world is lent before the player enters the container, and the bodies that use it are
    // placed once it is inside.
    if (lender) player->setb2World(lender->getb2World(), false);
    container.setAnimNode(player);
    player->placeBorrowingBodies();
    player->useSkin(skin);
    player->playAnimation(animation);
}

// Starts the current animation again by its own name, then puts the current skin on again. A
// player that has neither is left as it is.
void replay(JXAnimNode& player) {
    if (const JXADataAnimation* animation = player.currentAnimation()) player.playAnimation(animation->name());
    if (const JXADataSkin* skin = player.currentSkin()) player.useSkin(skin->name());
}

void applyPlayback(JXAnimNode& player, const AttributeChange& change) {
    const std::string& name = change.value.stringValue();
    switch (change.id) {
    case Attr::SceneAnimation:
        // An unknown name is passed over, so the running animation goes on.
        if (player.animationByName(name)) player.playAnimation(name);
        break;
    case Attr::SceneSkin: player.useSkin(name); break;
    case Attr::ScenePlay:
        if (!change.component) break;
        if (change.value.boolValue()) {
            replay(player);
        } else {
            player.stopAnimation(true);
        }
        break;
    default: break;
    }
}

/// Unlike a container, a scroll view builds its scene anew every time.
void applyScrollScene(JXAScrollView& view, const AttributeChange& change) {
    const std::string file = change.member(Attr::ScrollScene).stringValue();
    if (!file.empty()) view.setContentNode(loadNestedScene(file, change.player()));
}

}  // namespace

// While the container is empty, playback changes have no effect here; applySceneFile reads skin
// and animation from the component when a scene does arrive.
void applyNestedScene(JXAnimNodeContainer& container, const AttributeChange& change) {
    if (change.id == Attr::SceneFile || change.id == Attr::SceneOwnWorld) {
        applySceneFile(container, change);
    } else if (const Ptr<JXAnimNode> player = container.getAnimNode()) {
        applyPlayback(*player, change);
    }
}

// Answers with the names of what the player has now, not with what the component asked for.
// Without a player, an animation or a skin, the value stays as the caller passed it.
void readNestedScene(const JXAnimNodeContainer& container, Attr id, JXAValue& value) {
    const JXAnimNode* player = container.getAnimNode();
    if (!player) return;
    const JXADataAnimation* animation = player->currentAnimation();
    const JXADataSkin* skin = player->currentSkin();
    if (id == Attr::SceneAnimation && animation) store<JXAString>(value, animation->name());
    if (id == Attr::SceneSkin && skin) store<JXAString>(value, skin->name());
}

void applyScrollView(JXAScrollView& view, const AttributeChange& change) {
    const JXAValue& value = change.value;
    switch (change.id) {
    case Attr::ScrollScene: applyScrollScene(view, change); break;
    case Attr::ScrollBounce: view.setBounceEnabled(value.boolValue()); break;
    case Attr::ScrollDirection: view.setDirection(static_cast<JXAScrollView::Direction>(value.intValue())); break;
    case Attr::ScrollPageCountX: view.setPageCountX(value.intValue()); break;
    case Attr::ScrollPageCountY: view.setPageCountY(value.intValue()); break;
    case Attr::ScrollPageIndexX: view.setPageIndexX(value.intValue()); break;
    case Attr::ScrollPageIndexY: view.setPageIndexY(value.intValue()); break;
    default: break;
    }
}

}  // namespace quorrix::JXANIM
