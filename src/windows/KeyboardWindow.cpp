/*
 * Builds the on-screen keys once, then turns clicks and physical key presses into edits of one
 * text. Both inputs go through Append, which enforces the length limit, and SetText, which writes
 * the label. The label itself is the only store of the text, so Text reads it back each time.
 * Close and Cancel hide the window before they call the opener.
 */
#include "windows/KeyboardWindow.h"

#include <string_view>

#include "platform/Button.h"
#include "platform/Input.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "shell/SoundClass.h"
#include "windows/WindowHelpers.h"

namespace {

using windows::LabelOf;

void Click() { windows::PlaySound(windows::SOUND_CLICK); }

// The letter a key number types in capitals; digits, "_" and "." have one form.
std::string KeyLetter(int num, bool upper) {
    // Numbers 0 to 25 are letters: 0 gives "A" or "a", 25 gives "Z" or "z".
    if (num < KeyboardWindow::FIRST_DIGIT) return std::string(1, static_cast<char>((upper ? 'A' : 'a') + num));
    // Numbers 26 to 35 are digits: 35 gives '0' + 35 - 26, which is "9".
    if (num < KeyboardWindow::SPACE_KEY) return std::string(1, static_cast<char>('0' + num - KeyboardWindow::FIRST_DIGIT));
    return num == KeyboardWindow::SPACE_KEY ? "_" : ".";
}

// Characters, not bytes: a listed slot name may carry letters of several bytes.
bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
int Characters(const std::string& t) {
    // Counts the bytes that start a character, so a two-byte UTF-8 letter adds one.
    int n = 0;
    for (char c : t) n += Continuation(c) ? 0 : 1;
    return n;
}

}  // namespace

void KeyboardWindow::Load(int maxl, const std::string& TP, Ptr_DoneFunction PD, Ptr_CancelFunction PC) {
    maxletters = maxl;
    Ptr_DoneFunc = std::move(PD);
    Ptr_CancelFunc = std::move(PC);
    // The keys outlive a closing, so a second Load only swaps callbacks, limit and text; without
    // this guard it would add another 38 keys.
    if (!initialized) {
        for (int i = 0; i < KEY_COUNT; ++i) MakeKeyButton(KeyLetter(i, true), i);
        ChangeCase(true);
        initialized = true;
    }
    SetText(TP);
    MenuClass::SetWindowEnabled(object(), true, true);
}

void KeyboardWindow::MakeKeyButton(const std::string& letter, int num) {
    if (!Ptr_KeyObj) return;
    platform::Object& key = GameEngine::MakeCopyOfObj(*Ptr_KeyObj);
    key.setName("Key - " + std::to_string(num));
    key.setParent(Ptr_Keyboard, false);
    key.setLocalScale(platform::Vector3(1.0f, 1.0f, 1.0f));
    // The entry must be stored before the two calls below, since both look the key up in Keys by
    // num. Load counts up from 0, so num equals the entry's position.
    Keys.push_back(KeyClass{&key, letter});
    ChangeLetter(letter, num);
    MakeKey(num);
    key.setActive(true);
}

void KeyboardWindow::MakeKey(int num) {
    auto* button = Keys[static_cast<std::size_t>(num)].KeyObj->get<platform::Button>();
    if (!button) return;
    // Drops handlers already on the button, so that one click types one character.
    button->clearClickHandlers();
    button->addClickHandler([this, num] { ClickKey(num); });
}

void KeyboardWindow::ChangeCase(bool c) {
    UpperCase = c;
    // Stops at the first digit, as the remaining keys have a single form, and at the end of Keys
    // in case no keys were made.
    for (int k = 0; k < FIRST_DIGIT && k < static_cast<int>(Keys.size()); ++k) ChangeLetter(KeyLetter(k, c), k);
}

void KeyboardWindow::ChangeLetter(const std::string& l, int k) {
    if (k < 0 || k >= static_cast<int>(Keys.size())) return;
    KeyClass& key = Keys[static_cast<std::size_t>(k)];
    key.letter = l;
    if (key.KeyObj) {
        windows::SetLabel(key.KeyObj->findChild("Text"), l);
    }
}

void KeyboardWindow::ClickKey(int num) {
    // Sets the case before the letter is read below: with an empty text key 0 types "A", with "A"
    // already there it types "a".
    ChangeCase(Text().empty());
    Click();
    if (num < 0 || num >= static_cast<int>(Keys.size())) return;
    const std::string& letter = Keys[static_cast<std::size_t>(num)].letter;
    // The space key shows "_" so that its face is visible, but types a real space.
    Append(letter == "_" ? " " : letter);
}

void KeyboardWindow::TypeCharacter(char c) {
    ChangeCase(Text().empty());
    if (c >= 'a' && c <= 'z') {
        const auto& in = platform::Input::shared();
        const bool shift = in.keyHeld(SDLK_LSHIFT) || in.keyHeld(SDLK_RSHIFT);
        // Shift reverses the current case: on an empty text the A key gives "A", and with shift
        // "a".
        if (UpperCase != shift) c = static_cast<char>(c - 'a' + 'A');
    }
    Click();
    Append(std::string(1, c));
}

void KeyboardWindow::Append(const std::string& s) {
    std::string t = Text();
    // A text given to Load may already be longer than the limit; it is kept, and typing resumes
    // once deleting brings it below maxletters.
    if (Characters(t) >= maxletters) return;
    SetText(t + s);
}

void KeyboardWindow::Delete() {
    Click();
    std::string t = Text();
    if (t.empty()) return;
    while (t.size() > 1 && Continuation(t.back())) t.pop_back();
    // The loop above has removed the trailing bytes of a multi-byte letter; this removes its first
    // byte, so no broken character stays behind.
    t.pop_back();
    SetText(t);
}

void KeyboardWindow::ToggleCase() {
    Click();
    ChangeCase(!UpperCase);
}

void KeyboardWindow::Close() {
    Click();
    HideWindow();
    // Runs a copy, because the callback may call Load again and replace the member while it is
    // still executing.
    Ptr_DoneFunction done = Ptr_DoneFunc;
    if (done) done(Text());
}

void KeyboardWindow::Cancel() {
    Click();
    HideWindow();
    Ptr_CancelFunction cancel = Ptr_CancelFunc;
    if (cancel) cancel();
}

void KeyboardWindow::HideWindow() { MenuClass::SetWindowEnabled(object(), false, false); }

std::string KeyboardWindow::Text() const {
    const platform::Label* label = LabelOf(Ptr_TextObj);
    return label ? label->text : std::string();
}

void KeyboardWindow::SetText(const std::string& t) {
    windows::SetLabel(Ptr_TextObj, t);
}

// Physical keys work only while the keyboard is the front window; the first match acts.
void KeyboardWindow::Update(float /*dt*/) {
    if (!windows::ButtonReady(OK_Btn)) return;
    const auto& in = platform::Input::shared();
    if (in.keyPressed(SDLK_SPACE)) return TypeCharacter(' ');
    if (in.keyPressed(SDLK_PERIOD)) return TypeCharacter('.');
    // SDL key codes of letters and digits equal their ASCII codes, so the character serves as the
    // key code.
    for (char c = 'a'; c <= 'z'; ++c) {
        if (in.keyPressed(static_cast<SDL_Keycode>(c))) return TypeCharacter(c);
    }
    for (char c = '0'; c <= '9'; ++c) {
        if (in.keyPressed(static_cast<SDL_Keycode>(c))) return TypeCharacter(c);
    }
    if (in.keyPressed(SDLK_BACKSPACE) || in.keyPressed(SDLK_DELETE)) return Delete();
    if (in.keyPressed(SDLK_ESCAPE)) return Cancel();
    if (in.keyPressed(SDLK_RETURN)) return Close();
    if (in.keyPressed(SDLK_CAPSLOCK)) return ToggleCase();
}
