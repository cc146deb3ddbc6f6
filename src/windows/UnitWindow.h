#pragma once
// The unit window: one unit's details, skills and effects. Its contents come with the window's
// own work; until then it hands control back to its opener on its next frame.
#include <functional>
#include <memory>

#include "platform/Object.h"
#include "platform/Vec.h"
#include "windows/NextFrameCallback.h"

class UnitClass;
class PartyClass;

class UnitWindow : public platform::Behaviour {
public:
    using Ptr_DoneFunction = std::function<void()>;
    using Ptr_HireUnitFunc = std::function<void(int)>;

    // Set in the scene.
    platform::Object* Ptr_Background = nullptr;

    Ptr_DoneFunction Ptr_DoneFunc;
    Ptr_HireUnitFunc Ptr_HireFunc;

    void Load(bool playerparty, bool combat, std::shared_ptr<UnitClass> Ptr_U, std::shared_ptr<PartyClass> Ptr_P,
              int indx, bool hire, bool levelup, Ptr_DoneFunction DF, Ptr_HireUnitFunc HF);
    void SetPos(platform::Vector2 pos);
    void Update(float dt) override;
    // The done callback of a level-up prompted on the map: back to the map.
    static void CloseLevelupScreenFromMap();

private:
    NextFrameCallback closing_;
};
