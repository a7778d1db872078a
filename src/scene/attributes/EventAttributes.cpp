// The attributes that make something happen instead of setting a property: touches, callbacks, sounds and actions.

#include <string>

#include "engine/audio/Audio.h"
#include "engine/events/InputListener.h"
#include "scene/attributes/AttributeGroups.h"
#include "scene/core/JXACreator.h"
#include "scene/core/JXANodeData.h"
#include "scene/core/JXAnimNode.h"

namespace quorrix::JXANIM {

// The press and release animations are looked up when a touch arrives.
void applyTouch(const AttributeChange& change) {
    JXANodeData* record = change.record;
    if (!record) return;
    record->addTouchEvent();
    if (change.id == Attr::TouchTag) record->setTouchTag(change.value.stringValue());
    TouchListener* listener = record->getTouchListener();
    if (change.id == Attr::TouchSwallow && listener) listener->swallows = change.value.boolValue();
}

void applyCallback(Node& node, const AttributeChange& change) {
    JXAnimNode* player = change.player();
    if (!player || !player->getDelegate()) return;
    // The delegate may change or destroy the value while it still reads the text.
    const std::string text = change.value.stringValue();
    player->getDelegate()->onCallbackTrigger(player, &node, text);
}

void applySound(const AttributeChange& change) {
    const JXAnimNode* player = change.player();
    if (!player || !player->isRunning() || !change.member(Attr::SoundPlay).boolValue()) return;
    const std::string& file = change.member(Attr::SoundFile).stringValue();
    const bool loop = change.member(Attr::SoundLoop).boolValue();
    if (change.member(Attr::SoundIsMusic).boolValue()) {
        Audio::instance().playMusic(file, loop);
    } else {
        Audio::instance().playEffect(file, loop);
    }
}

void applyAction(Node& node, const AttributeChange& change) {
    const std::string& name = change.value.stringValue();
    if (!name.empty()) node.runAction(JXACreator::getInstance()->createAction(name));
}

}  // namespace quorrix::JXANIM
