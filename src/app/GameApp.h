#pragma once

#include "cloud/UserDocumentManager.h"
#include "engine/app/Application.h"

namespace quorrix {

/// The application object: it sets the engine up, starts the loading scene, and follows the app in and out of view.
class GameApp : public Application, public UserDocumentManagerDelegate {
public:
    /// The class of art in use. The first call also fixes the design size and the content scale.
    static int getResolutionType();
    /// The folder of that art, such as "2x".
    static const char* getResolutionDir();

    /// Installs the search paths for the player's language, downloaded content first.
    static void initResPath();
    /// The settings that are made once; later calls do nothing.
    static void initialize();

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    /// Does what the back key would, until no dialog is left and an open game has paused, which saves it.
    void applicationWillTerminate() override;

    int parseGameLevelByGameData(const char* saveJson) override;
    int parseGameGoldNumber(const char* saveJson) override;
};

}  // namespace quorrix
