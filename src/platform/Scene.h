#pragma once
// The scene: every root object, the frame loop over behaviours, deferred destruction, templates.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Object.h"

namespace platform {

class Renderable;
class Selectable;

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene the running backend drives (tests make their own and set it).
    static Scene* current();
    static void setCurrent(Scene* s);

    // A new object, active, at the local origin of its parent (a root when parent is nullptr).
    Object& create(std::string name, Object* parent = nullptr);
    // Copy a template: runs its builder (a fresh subtree at the world origin with the template's
    // own active state), or, without one, copies the subtree with its platform components.
    Object& instantiate(const Object& tmpl, Object* parent = nullptr);
    // Copy a subtree as it is now: names, transforms, active flags, platform components.
    Object& copyTree(const Object& source, Object* parent = nullptr);

    // Any object by name in the whole scene (inactive ones included), depth first over the roots.
    Object* find(std::string_view name) const;
    const std::vector<std::shared_ptr<Object>>& roots() const { return roots_; }

    // One frame: Start for behaviours not yet started, Update for all, then pending destruction.
    // Behaviours created during the frame start on the next one.
    void step(float dt);
    float deltaTime() const { return deltaTime_; }
    float time() const { return time_; }
    std::uint64_t frameCount() const { return frame_; }

    // Destroy everything now (end of a test, a new game); called during a frame, at its end. The
    // texture cache is emptied with it.
    void clear();

    // Sorting layers in draw order (set by the scene builder). A name not in the list sorts as
    // "Default", or as the first layer when there is no "Default".
    std::vector<std::string> sortingLayers{"Default"};
    int sortingLayerIndex(std::string_view name) const;

    // The renderers and the controls, kept as they are attached rather than found by a walk of
    // the whole tree each frame. Renderers shown now (enabled, their object active in the tree
    // and not destroyed), in draw order:
    std::vector<Renderable*> visibleRenderables() const;
    // Every control of the tree, shown or not, in the order they were made (one made meanwhile is
    // visited too).
    void forEachSelectable(const std::function<void(Selectable&)>& f) const;

    // Called by Object.
    std::uint64_t nextCreationIndex() { return ++creationCounter_; }
    void attached(const std::shared_ptr<Component>& c);
    void scheduleDestroy(Object& o);
    void adoptRoot(std::shared_ptr<Object> o);
    std::shared_ptr<Object> releaseRoot(Object& o);

private:
    void flushDestroyed();

    std::vector<std::shared_ptr<Object>> roots_;
    std::vector<std::weak_ptr<Behaviour>> behaviours_;
    mutable std::vector<std::weak_ptr<Renderable>> renderables_;
    mutable std::vector<std::weak_ptr<Selectable>> selectables_;
    std::vector<std::weak_ptr<Object>> pendingDestroy_;
    std::uint64_t creationCounter_ = 0;
    std::uint64_t frame_ = 0;
    float deltaTime_ = 0.0f;
    float time_ = 0.0f;
    bool inStep_ = false;
};

// The frame time of the frame being run, readable anywhere.
float DeltaTime();

}  // namespace platform
