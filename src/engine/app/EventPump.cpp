/*
 * Drains SDL's event queue and routes each event by its type. Window changes go to the director or
 * the application, mouse and touch screen become touches at world points, and keys and typed text
 * go to the focused edit box or, for keys, else to the input. Both kinds of pointer are reduced to
 * a fraction of the window, so that `toWorld` can serve them alike. A close request is only
 * remembered, for the caller to read after `pump`.
 */
#include "engine/app/EventPump.h"

#include <SDL.h>

#include <utility>

#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/display/EditBox.h"
#include "engine/nodes/Director.h"

namespace quorrix {
namespace {

/// No finger has a negative id.
constexpr int64_t kMousePointer = -1;

Input& input() { return Director::getInstance().getInput(); }

TouchPhase phaseOf(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN: return TouchPhase::Began;
    case SDL_MOUSEBUTTONUP:
    case SDL_FINGERUP: return TouchPhase::Ended;
    // Callers pass nothing but button, finger and motion events, so what is left here is motion.
    default: return TouchPhase::Moved;
    }
}

KeyCode keyCodeOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Back;
    case SDLK_MENU:
    case SDLK_APPLICATION: return KeyCode::Menu;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Enter;
    default: return KeyCode::None;
    }
}

}  // namespace

void EventPump::pump() {
    // The focus may have changed since the last call, so SDL's text input is matched to it before
    // any new event is read.
    followTextFocus();
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void EventPump::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: closeRequested_ = true; break;
    case SDL_WINDOWEVENT: handleWindow(event); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: handleMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: handleFinger(event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event); break;
    case SDL_TEXTINPUT:
        if (EditBox* box = EditBox::focused()) box->insertText(event.text.text);
        break;
    }
}

void EventPump::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: reportFrameSize(); break;
    case SDL_WINDOWEVENT_EXPOSED: Director::getInstance().requestRedraw(); break;
    // The release of a held pointer may go to another window, so touches in progress are given up
    // now.
    case SDL_WINDOWEVENT_FOCUS_LOST: input().cancelTouches(); break;
    case SDL_WINDOWEVENT_MINIMIZED: setInBackground(true); break;
    // A minimised window can come back in either way. Maximising one that was already in front
    // changes nothing, because `setInBackground` ignores a repeat.
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: setInBackground(false); break;
    }
}

void EventPump::handleMouse(const SDL_Event& event) const {
    const bool moved = event.type == SDL_MOUSEMOTION;
    // A real touch also arrives as an imitation of the mouse.
    if ((moved ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID) return;
    // Motion passes whether or not a button is held, so `Moved` can be sent without a `Began`
    // before it.
    if (!moved && event.button.button != SDL_BUTTON_LEFT) return;
    const Vec2 place = moved ? Vec2(event.motion.x, event.motion.y) : Vec2(event.button.x, event.button.y);
    // SDL reports the mouse in window units, which differ from pixels on a dense display, so the
    // divisor is the window's size and not the surface's: x 100 in a window 400 wide is 0.25.
    const PixelSize window = surface_.windowSize();
    input().dispatchTouch(phaseOf(event), toWorld(place / Vec2(window.width, window.height)), kMousePointer);
}

void EventPump::handleFinger(const SDL_Event& event) const {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touch pad reports its fingers too, but they move the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL already gives finger positions as fractions of the window, so no division is needed.
    input().dispatchTouch(phaseOf(event), toWorld({finger.x, finger.y}), finger.fingerId);
}

void EventPump::handleKey(const SDL_Event& event) const {
    const KeyCode key = keyCodeOf(event.key.keysym.sym);
    const bool down = event.type == SDL_KEYDOWN;
    if (key == KeyCode::None) return;
    // A focused box keeps every mapped key from the input. Backspace deletes on the press, repeats
    // included, so holding it goes on deleting; the other keys end the editing on their release.
    if (EditBox* box = EditBox::focused()) {
        if (key == KeyCode::Backspace && down) box->deleteBackward();
        if (key != KeyCode::Backspace && !down) box->endEditing();
    } else if (!down) {
        input().dispatchKeyReleased(key);
    } else if (!event.key.repeat) {
        input().dispatchKeyPressed(key);
    }
}

void EventPump::followTextFocus() const {
    const bool wanted = EditBox::focused() != nullptr;
    // SDL is called only when its state differs from the wanted one, not on each frame.
    if (wanted != bool(SDL_IsTextInputActive())) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

void EventPump::setInBackground(bool inBackground) {
    // The exchange stores the new state and yields the old, so the application gets its background
    // and foreground calls strictly in turn.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    Audio& audio = Audio::instance();
    if (inBackground) {
        input().cancelTouches();
        audio.pauseMusic();
        audio.pauseAllEffects();
        // The application is told last, once touches are cancelled and sound is paused.
        Application::getInstance()->applicationDidEnterBackground();
    } else {
        // The music is the application's to resume: the player may have switched it off.
        audio.resumeAllEffects();
        Application::getInstance()->applicationWillEnterForeground();
    }
}

void EventPump::reportFrameSize() const {
    const PixelSize pixels = surface_.pixelSize();
    Director::getInstance().setFrameSize({float(pixels.width), float(pixels.height)});
}

Vec2 EventPump::toWorld(Vec2 fraction) const {
    const Director& director = Director::getInstance();
    // The frame size is in pixels: 0.25 of a frame 1080 wide is pixel 270, which the director then
    // turns into a point.
    return director.pixelToPoint(fraction * director.getFrameSize().vec());
}

}  // namespace quorrix
