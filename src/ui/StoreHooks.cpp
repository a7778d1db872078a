// What the data store declares and only the UI layer can answer.

#include "data/records/levels/LevelCatalog.h"
#include "data/records/player/Tutorials.h"
#include "ui/SceneSwitcher.h"
#include "ui/layer/DialogManager.h"
#include "ui/layer/XDialog.h"
#include "ui/layer/XUtils.h"

namespace quorrix {

// The static `getTargetType` is used so that the question does not build the switcher. With no
// target, `place.scene` keeps its default. A switch by scene does not change the target, so the
// place is that of the last switch by type.
TutorialPlace currentTutorialPlace() {
    TutorialPlace place;
    const SceneSwitcher::Target target = SceneSwitcher::getTargetType();
    if (target == SceneSwitcher::Target::Game) place.scene = TutorialPlace::Scene::Game;
    if (target == SceneSwitcher::Target::World) place.scene = TutorialPlace::Scene::World;
    if (const XDialog* dialog = DialogManager::getInstance()->getCurrentDialog()) {
        place.dialog = TutorialPlace::Dialog{.name = dialog->getName()};
    }
    return place;
}

Ptr<Node> LevelCatalog::createNode(const std::string& file, Node* owner) {
    return XUtils::createBuilderNode(file, owner);
}

}  // namespace quorrix
