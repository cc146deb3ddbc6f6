#pragma once
// A text drawn in the world with black shadow copies around it: the rising text (a damage
// number, "LEVEL UP!") that drifts a fixed step every frame, fades in its second half and removes
// its holder after one second; the dialog text that fades and stays; a static name label.
// It sits on the text holder; the texts themselves are copies of world-text templates.
#include <array>
#include <string>

#include "model/ByteColor.h"
#include "platform/Object.h"
#include "platform/Vec.h"

class SpriteTextClass : public platform::Behaviour {
public:
    // Set in the scene.
    platform::Object* HexTextObj = nullptr;
    platform::Object* UnitNameObj = nullptr;

    int alpha = 255;
    float max_time = 0.0f;
    float timer = 0.0f;
    platform::Vector2 moveby{};
    float delaytimer = 0.0f;
    bool fadeinandflash = false;
    bool riseandfadeaway = false;

    void DisplayRisingText(float delay, const std::string& text, const std::string& sortinglayer, int sortingorder,
                           float size, ByteColor color, platform::Vector2 riseby);
    void DisplayDialogText(float delay, const std::string& text, const std::string& sortinglayer, int sortingorder,
                           float size, ByteColor color, platform::Vector2 riseby);
    void MakeLabelText(const std::string& text, const std::string& sortinglayer, int sortingorder, float size,
                       ByteColor color);
    platform::Object& MakeShadow(const platform::Object& copy, platform::Vector2 offset,
                                 const std::string& sortinglayer, int sortingorder, platform::Object& parent);
    void ChangeText(const std::string& newtext);
    void SetPos(platform::Vector2 pos);
    void RiseAndFadeAway(float time);
    void FadeInAndFlash(float time);

    platform::Object* GetText() const { return DString; }
    const std::array<platform::Object*, 4>& GetShadows() const { return Shadows; }

    void Update(float dt) override;

private:
    void MakeText(const platform::Object& tmpl, const std::string& text, const std::string& sortinglayer,
                  int sortingorder, float size, ByteColor color);
    void ApplyAlpha();

    platform::Object* DString = nullptr;
    std::array<platform::Object*, 4> Shadows{};
};
