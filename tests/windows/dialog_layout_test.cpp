// The dialog box's layout in the game's conversations: a question of up to three lines stands
// clear of the answers under it, and the line an answer leads to is centred as the question was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "platform/Label.h"
#include "platform/Random.h"
#include "shell/HeadlessGame.h"
#include "shell/LayoutCheck.h"
#include "shell/MenuClass.h"
#include "windows/Dialog_Window.h"

namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

class DialogLayout : public ::testing::Test {
protected:
    void SetUp() override {
        game.Frames(1);
        GameEngine::Ptr_MapEngine->NewGame("Wes", "Cowboy", false);
        game.Frames(40);
    }
    Dialog_Window& box() { return *GameEngine::Ptr_DialogWindow; }
    // A conversation with someone whose dialog starts at `dialog`.
    void Talk(int dialog) {
        auto party = std::make_shared<PartyClass>();
        party->members = {GameEngine::Ptr_MapEngine->SaveData->PlayerParty->members[0]};
        box().LoadDBox(Dialog_Window::Type::unit, dialog, party, nullptr, -1, 49, 0);
        game.Frames(2);
    }
    void Answer(int option) {
        ASSERT_TRUE(game.Press("Ptr_Option" + std::to_string(option), &box().object()));
        game.Frames(2);
    }
    // The box at a question: no text too near another or an answer, and the question centred.
    void ExpectQuestionClear(const std::string& picture) {
        ASSERT_TRUE(box().Ptr_ChoiceBox->activeInHierarchy());
        EXPECT_TRUE(game.Save(picture));
        EXPECT_EQ(Joined(layout::Faults(box().object())), "") << picture;
        question = box().Ptr_ChoiceDialog->get<platform::Label>()->textRect().center().x;
    }
    HeadlessGame game;
    float question = 0.0f;
};

TEST_F(DialogLayout, LongQuestionsStandClearOfTheirAnswersAndAnswersAreCentredAsTheyWere) {
    const struct {
        int dialog;
        const char* picture;
    } talks[] = {{100, "dialog_meat_question.png"}, {300, "dialog_tab_question.png"}, {400, "dialog_bounty_question.png"}};
    for (const auto& t : talks) {
        Talk(t.dialog);
        {
            // The sheriff's longest bounty: the longest outlaw's name and crime.
            platform::ScopedPins longest({5, 2});
            Answer(1);  // "I'm looking for work."
        }
        ExpectQuestionClear(t.picture);
        if (t.dialog == 400) {
            EXPECT_NE(box().Ptr_ChoiceDialog->get<platform::Label>()->text.find("Gentleman Pruitt is Raising a war party"),
                      std::string::npos);
        }
        EXPECT_NE(box().Ptr_ChoiceDialog->get<platform::Label>()->text.find(' '), std::string::npos);
        Answer(2);  // "No thanks."
        ASSERT_FALSE(box().Ptr_ChoiceBox->activeInHierarchy());
        platform::Label& line = *box().Ptr_TextObj->get<platform::Label>();
        EXPECT_EQ(line.text, "Ah, too bad.");
        EXPECT_NEAR(line.textRect().center().x, question, 1.0f) << "the line is centred as the question was";
        EXPECT_EQ(Joined(layout::Faults(box().object())), "");
        if (t.dialog == 100) {
            EXPECT_TRUE(game.Save("dialog_answer.png"));
        }
        box().isopen = false;
    }
}

}  // namespace
