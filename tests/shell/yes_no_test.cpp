// The yes/no box: one answer per question, by button or key, only while it is the front window.
#include <gtest/gtest.h>

#include <string>

#include "platform/Button.h"
#include "platform/Input.h"
#include "platform/Label.h"
#include "scene/BootedScene.h"
#include "windows/YesNoWindow.h"

namespace {

class YesNoTest : public BootedScene {
protected:
    YesNoWindow& box() { return *menu().Window_YesNo->get<YesNoWindow>(); }
    void Ask() {
        // Both counts restart with the question, so a test reads the answers to its latest Ask and
        // none from earlier ones.
        yes = no = 0;
        box().Load("QUIT TO MAIN MENU?", [this] { ++yes; }, [this] { ++no; });
    }
    void Press(const char* name) { PressKey(platform::Input::keyFromName(name)); }
    int yes = 0;
    int no = 0;
};

TEST_F(YesNoTest, LoadShowsTheQuestionAndAButtonAnswersOnce) {
    Ask();
    EXPECT_TRUE(menu().Window_YesNo->activeSelf());
    EXPECT_EQ(box().Ptr_Text->get<platform::Label>()->text, "QUIT TO MAIN MENU?");
    box().Yes_Btn->get<platform::Button>()->click();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_FALSE(menu().Window_YesNo->activeSelf());
    // The button is disabled along with the hidden window, which keeps a late click from answering
    // again.
    EXPECT_FALSE(box().Yes_Btn->get<platform::Button>()->enabled);
}

TEST_F(YesNoTest, KeysAnswerWhileTheBoxIsInFront) {
    struct Row {
        const char* key;
        int yes;
        int no;
    };
    // Return counts as yes, and space as no. The unbound q comes last because it leaves the box
    // open.
    for (const Row& row : {Row{"y", 1, 0}, Row{"return", 1, 0}, Row{"n", 0, 1}, Row{"escape", 0, 1},
                           Row{"space", 0, 1}, Row{"q", 0, 0}}) {
        Ask();
        Press(row.key);
        Press(row.key);  // the box is gone: a second press answers nothing
        EXPECT_EQ(yes, row.yes) << row.key;
        EXPECT_EQ(no, row.no) << row.key;
    }
}

TEST_F(YesNoTest, AFrozenBoxIgnoresKeys) {
    Ask();
    // The freeze follows Ask because Load opens a box that takes keys; "y" would otherwise count
    // as one yes, as in the table above.
    MenuClass::SetWindowEnabled(*menu().Window_YesNo, true, false);
    Press("y");
    EXPECT_EQ(yes, 0);
}

}  // namespace
