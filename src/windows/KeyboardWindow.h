#pragma once
// The on-screen keyboard for names: 38 keys (letters, digits, a space and a full stop) plus the
// physical keyboard. The first letter of a text is a capital, later ones small. It answers
// through one of two callbacks and hides itself first.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Object.h"

class KeyboardWindow : public platform::Behaviour {
public:
    using Ptr_DoneFunction = std::function<void(const std::string&)>;
    using Ptr_CancelFunction = std::function<void()>;

    class KeyClass {
    public:
        platform::Object* KeyObj = nullptr;
        std::string letter;
    };

    static constexpr int KEY_COUNT = 38;
    static constexpr int FIRST_DIGIT = 26;
    static constexpr int SPACE_KEY = 36;
    static constexpr int STOP_KEY = 37;

    // Set in the scene.
    platform::Object* Ptr_KeyObj = nullptr;    // one key: a button with a child text "Text"
    platform::Object* Ptr_Keyboard = nullptr;  // parent of the keys; its layout places them
    platform::Object* Ptr_TextObj = nullptr;
    platform::Object* OK_Btn = nullptr;

    std::vector<KeyClass> Keys;
    Ptr_DoneFunction Ptr_DoneFunc;
    Ptr_CancelFunction Ptr_CancelFunc;
    bool initialized = false;
    bool UpperCase = true;
    int maxletters = 10;

    // Opens with TP shown whole; typing stops at maxl characters.
    void Load(int maxl, const std::string& TP, Ptr_DoneFunction PD, Ptr_CancelFunction PC);
    void ClickKey(int num);
    void TypeCharacter(char c);
    void Delete();
    void ToggleCase();
    void Close();
    void Cancel();
    void ChangeCase(bool c);
    void ChangeLetter(const std::string& l, int k);
    void MakeKeyButton(const std::string& letter, int num);
    void MakeKey(int num);

    // The text being typed, as the text object shows it.
    std::string Text() const;

    void Update(float dt) override;

private:
    void SetText(const std::string& t);
    void Append(const std::string& s);
    void HideWindow();

};
