#pragma once
// The spells window and casting outside battle. Its contents come with the window's own work;
// until then it shows itself and closes again on its next frame.
#include <functional>
#include <memory>

#include "platform/Object.h"
#include "platform/Vec.h"
#include "windows/NextFrameCallback.h"

class SpellInfoClass;
class UnitClass;

class SpellsWindow : public platform::Behaviour {
public:
    using Ptr_CloseFunc = std::function<void()>;

    // Set in the scene.
    platform::Object* Ptr_Background = nullptr;

    Ptr_CloseFunc Ptr_Close;

    void Load(bool resetpositions, bool combat, std::shared_ptr<UnitClass> Ptr_U, int p_unitindex, Ptr_CloseFunc Ptr_C);
    void SetPos(platform::Vector2 pos);
    // Routes a prepared cast: in battle to the battle's aiming, on the map to the choice of a
    // member. Carrying a cast out on the map comes with the casting work.
    void CastSpell(std::shared_ptr<SpellInfoClass> info, bool combat);
    void Update(float dt) override;

private:
    NextFrameCallback closing_;
};
