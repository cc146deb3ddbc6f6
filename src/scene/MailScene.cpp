// The post office: the clerk, his greeting and the way out.
#include "platform/Button.h"
#include "scene/SceneHelpers.h"
#include "scene/TradeWindowsScene.h"
#include "shell/MenuClass.h"
#include "windows/MailWindow.h"

namespace scene {

using platform::Object;
using platform::TextAnchor;
using platform::Vector2;

// Does nothing when the menu has no mail window. When there is one, it must already carry its
// MailWindow component, which is used without a null test.
void BuildMailWindow(platform::Scene& s, MenuClass& menu) {
    if (!menu.Window_Mail) return;
    Object& window = *menu.Window_Mail;
    MailWindow& mail = *window.get<MailWindow>();
    Object& panel = Widget(s, "Panel", &window, Vector2(0.0f, 90.0f), Vector2(520.0f, 460.0f));
    Sliced(panel, "UI/Panel");
    TradeLabel(s, "Title", &panel, Vector2(0.0f, 190.0f), Vector2(400.0f, 50.0f), 30).get<platform::Label>()->text =
        "POST OFFICE";
    mail.Ptr_Sprite = &Townsperson(s, "Ptr_Sprite", &panel, Vector2(0.0f, 70.0f), "Humans/047004");
    // The speech box covers y from -120 to -20 in the panel, and the button below begins at -146,
    // so a taller box has about 26 units to grow downwards.
    mail.Ptr_Dialog = &SpeechBox(s, "Ptr_Dialog", &panel, Vector2(0.0f, -70.0f), Vector2(460.0f, 100.0f), 20,
                                 TextAnchor::MiddleCenter);
    mail.Exit_Btn = &TradeButton(s, "Exit_Btn", &panel, Vector2(0.0f, -175.0f), Vector2(160.0f, 58.0f), "LEAVE",
                                 [&mail] { mail.Close(); });
}

}  // namespace scene
