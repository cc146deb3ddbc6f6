#pragma once
// Shared materials with named colour and number properties. Every renderer that holds the same
// material sees a property change at once.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Color.h"
#include "platform/Texture.h"

namespace platform {

class Material {
public:
    enum class Kind {
        Default,  // texture times tint
        Effect,   // flash toward "_FlashColor" by "_FlashAmount"; luminance bands to "_Color1".."_Color5"
    };

    explicit Material(std::string name = "Default", Kind kind = Kind::Default)
        : name_(std::move(name)), kind_(kind) {}

    static std::shared_ptr<Material> create(std::string name, Kind kind = Kind::Default) {
        return std::make_shared<Material>(std::move(name), kind);
    }

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }

    void setColor(std::string_view prop, Color c) { colors_[std::string(prop)] = c; }
    // White when never set.
    Color getColor(std::string_view prop) const;
    bool hasColor(std::string_view prop) const { return colors_.find(std::string(prop)) != colors_.end(); }
    void setFloat(std::string_view prop, float v) { floats_[std::string(prop)] = v; }
    // 0 when never set.
    float getFloat(std::string_view prop) const;
    bool hasFloat(std::string_view prop) const { return floats_.find(std::string(prop)) != floats_.end(); }

    // Replaces what meshes draw with; sprites draw their own sprite's texture.
    std::shared_ptr<Texture> mainTexture;

private:
    std::string name_;
    Kind kind_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace platform
