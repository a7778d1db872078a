#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorrix {

/// A question above everything else on screen; it takes all input until it is answered.
struct MessageBox {
    std::string title;
    std::string text;
    /// The first is the primary one. The back key presses the last.
    std::vector<std::string> buttons{"OK"};
    /// Hears the index of the button that was pressed.
    std::function<void(int button)> onAnswer;
    /// With one, the box has a line to type in. It receives the line before `onAnswer` runs.
    std::shared_ptr<std::string> field;
};

/// The box is a child of the director's overlay; its buttons are its descendants, named by their captions.
void showMessageBox(MessageBox box);
/// A line near the bottom of the screen that goes away by itself, or when the next one comes.
void showNotice(const std::string& text);

}  // namespace quorrix
