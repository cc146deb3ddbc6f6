#pragma once
// The on-screen keyboard for names. Its contents come with the window's own work.
#include <functional>
#include <string>

#include "platform/Object.h"

class KeyboardWindow : public platform::Behaviour {
public:
    using Ptr_DoneFunc = std::function<void(const std::string&)>;
    using Ptr_CancelFunc = std::function<void()>;
    Ptr_DoneFunc Ptr_Done;
    Ptr_CancelFunc Ptr_Cancel;
    int maxlength = 0;
    std::string text;

    // Opens with TP in the text field, at most maxl letters; done gets the text, cancel nothing.
    void Load(int maxl, const std::string& TP, Ptr_DoneFunc done, Ptr_CancelFunc cancel) {
        maxlength = maxl;
        text = TP.substr(0, maxl > 0 ? static_cast<std::size_t>(maxl) : 0);
        Ptr_Done = std::move(done);
        Ptr_Cancel = std::move(cancel);
    }
};
