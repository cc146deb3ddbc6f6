#pragma once
// A push button: click handlers run on a left release over the button that was pressed.
#include <functional>
#include <vector>

#include "platform/Selectable.h"

namespace platform {

class Button : public Selectable {
public:
    void addClickHandler(std::function<void()> f) { clickHandlers_.push_back(std::move(f)); }
    void clearClickHandlers() { clickHandlers_.clear(); }
    // Runs the handlers as a click would (nothing while not interactable).
    void click();

    bool handles(PointerEvent kind) const override;
    void onPointer(PointerEvent kind, PointerEventData& data) override;
    std::shared_ptr<Component> clonePlatform() const override;

private:
    std::vector<std::function<void()>> clickHandlers_;
};

}  // namespace platform
