// The whole road of a cloud prompt: the server's reply, the flow, the real host's alert, a tap, the files on the disk.

#include <gmock/gmock.h>

#include <cstdlib>
#include <string>

#include "JavaMachine.h"
#include "cloud/UserDocumentManager.h"
#include "data/JsonConverter.h"
#include "engine/app/Application.h"
#include "engine/app/HostEntry.h"
#include "engine/display/EditBox.h"
#include "engine/nodes/Director.h"
#include "platform/entries/GameEntries.h"
#include "platform/entries/SocialEntries.h"
#include "support/Picture.h"
#include "support/ScriptedServer.h"

namespace quorrix::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr char kEngine[] = "com/zarvell/host/Engine";
constexpr char kHelper[] = "com/zarvell/apphelper/SNSGameHelper";
constexpr char kAccepted[] = R"({"cas":1})";
constexpr char kOtherIdentity[] = R"({"uid":9,"token":"T9","secret":"S9"})";

// A test scripts the server's replies, lets the host run until an alert shows the wanted button,
// taps it and reads the outcome from what `finish` reports.
class CloudPromptTest : public JavaMachine {
protected:
    void SetUp() override {
        // Set before the base class sets up, so that whatever it starts finds this locale; the
        // tests look for English captions.
        setenv("LC_ALL", "C.UTF-8", 1);
        ASSERT_NO_FATAL_FAILURE(JavaMachine::SetUp());
        // The server's reply with its own save: the text from Java under `val`, and 20 under `cas`
        // where `kAccepted` has 1.
        auto reply = make<Dictionary>();
        reply->setInt("cas", 20);
        reply->setString("val", run("CloudPlayer", "prepare"));
        newerSave = JsonConverter::strFrom(reply);
        runOwnCopyOfTheGame();
    }

    void TearDown() override {
        Director::getInstance().reset();
        JavaMachine::TearDown();
    }

    /// Runs frames until an alert shows this button.
    Node* awaitButton(std::string_view caption) {
        // Bounds the wait, so a missing alert gives null instead of a test that hangs.
        constexpr int kMostFrames = 100;
        for (int frame = 0; frame < kMostFrames; ++frame) {
            runFrame();
            for (const auto& box : Director::getInstance().getOverlay().getChildren()) {
                // The buttons are children of a box's first child, and a button's name is its
                // caption.
                if (Node* button = box->getChildren().front()->getChildByName(caption)) return button;
            }
        }
        return nullptr;
    }

    /// Answers whether the game goes on after the tap.
    std::string press(std::string_view caption) {
        const Node* button = awaitButton(caption);
        // Matches neither "running" nor "ended", so the test fails with the cause in its message.
        if (button == nullptr) return "no such button";
        // The middle of the button in its own coordinates, turned into world coordinates for the
        // touch. Both phases at one point make a tap, and the frame after them tells whether the
        // game goes on.
        const Vec2 place = button->convertToWorldSpace(button->getContentSize().vec() / 2.f);
        Director::getInstance().getInput().dispatchTouch(TouchPhase::Began, place);
        Director::getInstance().getInput().dispatchTouch(TouchPhase::Ended, place);
        return runFrame();
    }

    void launchIntoConflict() {
        // The replies are laid out before the host starts: the first accepts, the second brings a
        // different save, which leads to the alert.
        server.reply("data/get", kAccepted);
        server.reply("data/sync", newerSave);
        run("CloudPlayer", "start");
    }

    std::string runFrame() {
        // The server settles first, so that the frame can already work with its replies.
        server.settle();
        return run("CloudPlayer", "runFrame");
    }

    ScriptedServer server;
    std::string newerSave;

private:
    /// The scripted server cannot reach into the library, so the host is wired to the game that is linked in here.
    void runOwnCopyOfTheGame() {
        wire(kEngine, "launch", "(Ljava/lang/String;Ljava/lang/String;)Z", Java_com_zarvell_host_Engine_launch);
        wire(kEngine, "step", "()Z", Java_com_zarvell_host_Engine_step);
        wire(kEngine, "finish", "()V", Java_com_zarvell_host_Engine_finish);
        wire(kEngine, "showMessageBox",
             "(Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;ZLcom/zarvell/host/Engine$Answer;)V",
             Java_com_zarvell_host_Engine_showMessageBox);
        wire(kHelper, "setGameData", "(Ljava/lang/String;)Z", Java_com_zarvell_apphelper_SNSGameHelper_setGameData);
        wire(kHelper, "getGameData", "()Ljava/lang/String;", Java_com_zarvell_apphelper_SNSGameHelper_getGameData);
        wire(kHelper, "alertCallBackNative", "(ILjava/lang/String;)V",
             Java_com_zarvell_apphelper_SNSGameHelper_alertCallBackNative);
        // The game is linked in and not loaded as a library, so this step is called by hand once
        // the methods are wired.
        onLibraryLoaded();
    }

    // Takes name and signature by value because `JNINativeMethod` wants pointers to non-const
    // characters. The signature must match the Java declaration exactly, or the registration
    // fails.
    void wire(const char* type, std::string name, std::string signature, auto* function) {
        const JNINativeMethod method{name.data(), signature.data(), reinterpret_cast<void*>(function)};
        EXPECT_EQ(env->RegisterNatives(env->FindClass(type), &method, 1), JNI_OK) << name;
    }
};

TEST_F(CloudPromptTest, LoadStoresTheServersSaveAndQuits) {
    launchIntoConflict();
    EXPECT_EQ(press("Load"), "ended");
    // 55 is the server's gold; the local save has 900.
    EXPECT_EQ(run("CloudPlayer", "finish"), "55 gold in document 7");
}

TEST_F(CloudPromptTest, CancelMovesTheLocalSaveIntoANewDocument) {
    launchIntoConflict();
    server.reply("auth/login", kOtherIdentity);
    server.reply("data/get", kAccepted);
    server.reply("data/sync", kAccepted);
    EXPECT_EQ(press("Cancel"), "running");
    // The last request carries the local 900 gold and the new identity's token, so the save went
    // up under that identity.
    EXPECT_THAT(server.takeRequests().back(), testing::AllOf(HasSubstr("900"), HasSubstr("&token=T9&sig=")));
    EXPECT_EQ(run("CloudPlayer", "finish"), "900 gold in document 9");
}

TEST_F(CloudPromptTest, ATypedSerialNumberRestoresItsDocument) {
    run("CloudPlayer", "start");
    server.reply("auth/restore", kOtherIdentity);
    server.reply("data/sync", newerSave);
    UserDocumentManager::getInstance()->restoreDocument(nullptr);
    ASSERT_NE(EditBox::focused(), nullptr);
    EditBox::focused()->insertText("K7 é9");
    runFrame();
    Picture::ofScene().save("alert_with_field");

    EXPECT_EQ(press("Get"), "running");
    // The space becomes %20 and é its two bytes %C3%A9; the 9 after them is the typed digit.
    EXPECT_THAT(server.takeRequests(), Contains(HasSubstr("&passport=K7%20%C3%A99&")));
    // A second alert follows the restore, and its button ends the game. The identity supplies
    // document 9, the sync its 55 gold.
    EXPECT_EQ(press("OK"), "ended");
    EXPECT_EQ(run("CloudPlayer", "finish"), "55 gold in document 9");
}

}  // namespace
}  // namespace quorrix::test
