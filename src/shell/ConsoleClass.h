#pragma once
// The debug console: a scrolling list of coloured, numbered output lines and an input line that
// takes one command, "movemap", which moves the overworld camera to a cell.
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Object.h"

class ConsoleClass : public platform::Behaviour {
public:
    class ConsoleLineClass {
    public:
        std::string text = "*BLANK*";
        platform::Color color = platform::Color(1.0f, 1.0f, 1.0f, 1.0f);
    };

    static constexpr int MAX_LINES = 10;

    // Set in the scene.
    platform::Object* Obj_Output = nullptr;
    platform::Object* Obj_ConsoleLine = nullptr;
    platform::Object* Obj_Input = nullptr;
    platform::Object* Obj_Input_Field = nullptr;
    platform::Object* Obj_Input_Text = nullptr;
    platform::Object* Obj_Scrollbar = nullptr;

    void Init();
    void SetMaxConsoleLines(int ml);
    void SetSmallConsole() { SetMaxConsoleLines(3); }
    void SetInputEnabled(bool truefalse);
    // The input line takes the keyboard, so that a command is typed without a click first.
    void FocusInput();
    void Clear() { output.clear(); }
    void Input_Field_End_Edit();
    void Log(const std::string& text, platform::Color c);
    void UpButton() { SliderBtn(true, true); }
    void DownButton() { SliderBtn(false, true); }
    void MoveSlider();

    // Read by tests and the scene.
    const std::vector<platform::Object*>& ConsoleLines() const { return consolelines; }
    const std::vector<ConsoleLineClass>& Output() const { return output; }
    int SliderIndex() const { return slider_index; }
    int MaxConsoleLines() const { return max_console_lines; }

private:
    void TakeCommand(const std::string& txt);
    void SliderBtn(bool up, bool soundyes);
    int GetIndexForSliderPos() const;
    void UpdateConsole();

    std::vector<platform::Object*> consolelines;
    std::vector<ConsoleLineClass> output;
    int max_console_lines = MAX_LINES;
    int slider_index = 0;
};
