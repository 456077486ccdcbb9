#pragma once

#include <memory>
#include <string>

namespace Platform {

enum class KeyboardType { Default, Ascii, NumbersAndPunctuation, Url, NumberPad, PhonePad, EmailAddress };

struct KeyboardOptions {
    KeyboardType type = KeyboardType::Default;
    bool autocorrection = true;
    bool multiline = false;
    bool secure = false;
    bool alert = false;
    std::string placeholder{};  ///< Shown while there is no text.
    int characterLimit = 0;     ///< 0 is no limit.
};

enum class KeyboardStatus { Visible, Done, Canceled, LostFocus };

/// One showing of the keyboard. The keyboard keeps it up to date and the caller polls it.
struct KeyboardSession {
    KeyboardStatus status = KeyboardStatus::Visible;
    std::string text;
};

/// The on-screen keyboard.
class Keyboard {
public:
    virtual ~Keyboard() = default;

    virtual std::shared_ptr<const KeyboardSession> Open(const std::string& text,
                                                        const KeyboardOptions& options) = 0;
    /// From an Open until its session ends.
    virtual bool Visible() const = 0;
};

}  // namespace Platform
