/*
 * Keeps the debug console's log and shows a section of it in a fixed pool of line objects. Init
 * fills the pool once; later calls only switch its lines on or off and rewrite their labels, so it
 * must run before SetMaxConsoleLines can have an effect. A finished input edit goes to
 * TakeCommand, which answers through Log. Log, the buttons and the scrollbar all end in
 * UpdateConsole, which redraws from slider_index, the first log entry shown.
 */
#include "shell/ConsoleClass.h"

#include <algorithm>
#include <optional>

#include "overworld/MapEngine.h"
#include "platform/TextFormat.h"
#include "platform/Label.h"
#include "platform/TextInput.h"
#include "platform/ValueBar.h"
#include "shell/GameEngine.h"

namespace {

const platform::Color CYAN(0.0f, 1.0f, 1.0f, 1.0f);
const platform::Color RED(1.0f, 0.0f, 0.0f, 1.0f);

// A scrollbar position read back as an index can fall just below a whole number in float
// arithmetic (13 / 22 * 22 gives 12.99999...); the tolerance keeps a step from moving back a line.
constexpr float INDEX_TOLERANCE = 1e-4f;

// Each space ends a word, so two in a row leave an empty word between them and break the count of
// three in TakeCommand. The list starts with one empty word, so words[0] exists even for empty
// text.
std::vector<std::string> SplitAtSpaces(const std::string& txt) {
    std::vector<std::string> words(1);
    for (char ch : txt) {
        if (ch == ' ') {
            words.emplace_back();
        } else {
            words.back() += ch;
        }
    }
    return words;
}

}  // namespace

void ConsoleClass::Init() {
    for (int i = 0; i < MAX_LINES; ++i) {
        platform::Object& line = GameEngine::MakeCopyOfObj(*Obj_ConsoleLine);
        consolelines.push_back(&line);
        line.setParent(Obj_Output, true);
        line.setLocalScale(Obj_Output->localScale());
    }
}

void ConsoleClass::SetMaxConsoleLines(int ml) {
    max_console_lines = ml;
    for (auto* line : consolelines) line->setActive(false);
    // A larger ml than the pool holds shows the whole pool and no more.
    for (int i = 0; i < std::min(ml, static_cast<int>(consolelines.size())); ++i) {
        consolelines[static_cast<std::size_t>(i)]->setActive(true);
    }
}

void ConsoleClass::SetInputEnabled(bool truefalse) { Obj_Input->setActive(truefalse); }

void ConsoleClass::FocusInput() {
    if (auto* field = Obj_Input_Field ? Obj_Input_Field->get<platform::TextInput>() : nullptr) field->takeFocus();
}

void ConsoleClass::Input_Field_End_Edit() {
    const std::string txt = Obj_Input_Field->get<platform::TextInput>()->text();
    if (!txt.empty()) TakeCommand(txt);
}

void ConsoleClass::TakeCommand(const std::string& txt) {
    Obj_Input_Field->get<platform::TextInput>()->setText("");
    const std::vector<std::string> words = SplitAtSpaces(txt);
    if (words[0] != "movemap") {
        Log("Unknown command: " + txt, RED);
        return;
    }
    // Both stay empty unless there are exactly three words, so a wrong count and an unreadable
    // number share one error branch.
    std::optional<int> x;
    std::optional<int> y;
    if (words.size() == 3) {
        x = platform::parseInt(words[1]);
        y = platform::parseInt(words[2]);
    }
    if (!x || !y) {
        Log("Command movemap: Invalid coords", RED);
        return;
    }
    Log("Command movemap: Move to x " + std::to_string(*x) + " y " + std::to_string(*y), CYAN);
    GameEngine::Ptr_MapEngine->GoToSquare(*x, *y, true);
}

void ConsoleClass::Log(const std::string& text, platform::Color c) {
    ConsoleLineClass line;
    line.text = std::to_string(output.size() + 1) + " " + text;
    line.color = c;
    output.push_back(std::move(line));
    // Once the log outgrows the view, step down one entry: with 3 lines shown, the fourth entry
    // moves slider_index from 0 to 1.
    if (static_cast<int>(output.size()) > max_console_lines) SliderBtn(false, false);
    UpdateConsole();
}

void ConsoleClass::SliderBtn(bool up, bool /*soundyes*/) {
    const int range = static_cast<int>(output.size()) - max_console_lines;
    const int highest = std::max(range, 0);
    slider_index = std::clamp(slider_index + (up ? -1 : 1), 0, highest);
    // A divisor of 1 avoids dividing by zero while everything fits; the index is then 0, and so is
    // the bar.
    const float divisor = range > 0 ? static_cast<float>(range) : 1.0f;
    Obj_Scrollbar->get<platform::Scrollbar>()->setValue(static_cast<float>(slider_index) / divisor);
    UpdateConsole();
}

void ConsoleClass::MoveSlider() {
    slider_index = GetIndexForSliderPos();
    UpdateConsole();
}

// Reverses the division in SliderBtn: 25 entries with 3 lines shown give a range of 22, so a bar
// at 0.5 means index 11.
int ConsoleClass::GetIndexForSliderPos() const {
    const int range = std::max(static_cast<int>(output.size()) - max_console_lines, 0);
    const float value = Obj_Scrollbar->get<platform::Scrollbar>()->value();
    const int index = static_cast<int>(value * static_cast<float>(range) + INDEX_TOLERANCE);
    return std::clamp(index, 0, range);
}

void ConsoleClass::UpdateConsole() {
    // Blank the whole pool first, so lines past the end of the log keep no old text.
    for (auto* line : consolelines) {
        auto* label = line->get<platform::Label>();
        label->text.clear();
        label->color = platform::Color::clear();
    }
    for (int i = 0; i < max_console_lines && i < static_cast<int>(consolelines.size()); ++i) {
        const int k = slider_index + i;
        if (k >= static_cast<int>(output.size())) break;
        auto* label = consolelines[static_cast<std::size_t>(i)]->get<platform::Label>();
        label->text = output[static_cast<std::size_t>(k)].text;
        label->color = output[static_cast<std::size_t>(k)].color;
    }
}
