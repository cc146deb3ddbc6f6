#pragma once
// The object tree: named objects with a local transform, children and owned components.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/Vec.h"

namespace platform {

class Object;
class Scene;

// A reference that reads as gone once its target has been destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const std::shared_ptr<T>& p) : ptr_(p) {}
    template <class U>
    Handle(const Handle<U>& other) : ptr_(other.weak()) {}

    T* get() const { return ptr_.expired() ? nullptr : ptr_.lock().get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return !ptr_.expired(); }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { ptr_.reset(); }
    const std::weak_ptr<T>& weak() const { return ptr_; }

private:
    std::weak_ptr<T> ptr_;
};

// Something an object owns and that can be found on it by type.
class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;

    Object& object() const { return *owner_; }
    Scene& scene() const;

    // Platform components copy themselves when a live subtree is copied; game components don't.
    virtual std::shared_ptr<Component> clonePlatform() const { return nullptr; }

    // Called when the owner's "active in the tree" changes.
    virtual void onEnable() {}
    virtual void onDisable() {}

    std::uint64_t creationIndex() const { return creationIndex_; }

private:
    friend class Object;
    Object* owner_ = nullptr;
    std::uint64_t creationIndex_ = 0;
};

// A component that the frame loop drives: Start once, then Update every frame while active.
class Behaviour : public Component {
public:
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}

    bool enabled = true;
    bool started() const { return started_; }

private:
    friend class Scene;
    bool started_ = false;
};

class Object : public std::enable_shared_from_this<Object> {
public:
    Object(Scene& scene, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    Scene& scene() const { return *scene_; }

    // Activation.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool on);
    // Active in the tree, and neither it nor an ancestor destroyed.
    bool shownInTree() const;
    // Neither it nor an ancestor destroyed.
    bool inTree() const;

    // Tree.
    Object* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Object>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Object* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    // Re-parent (nullptr: a root of the scene); keeps the world position, rotation and scale
    // unless keepWorld is false, which keeps the local ones.
    void setParent(Object* newParent, bool keepWorld = true);
    // Direct child by name, or a path "a/b/c"; inactive ones included.
    Object* findChild(std::string_view path) const;
    // Any descendant by name, depth first; inactive ones included.
    Object* findDescendant(std::string_view name) const;
    bool isDescendantOf(const Object& other) const;
    int siblingIndex() const;

    // Transform.
    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 p) { localPosition_ = p; }
    float localRotation() const { return rotationZ_; }  // degrees about z
    void setLocalRotation(float degrees) { rotationZ_ = degrees; }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 s) { localScale_ = s; }
    Vector3 worldPosition() const;
    void setWorldPosition(Vector3 p);
    float worldRotation() const;
    Vector2 worldScale() const;
    // Maps a point given in this object's local space into world space, and back.
    Vector2 localToWorld(Vector2 p) const;
    Vector2 worldToLocal(Vector2 p) const;

    // Components.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(c);
        return ref;
    }
    void attach(std::shared_ptr<Component> c);
    template <class T>
    T* get() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    Handle<T> handle() const {
        for (const auto& c : components_) {
            if (auto t = std::dynamic_pointer_cast<T>(c)) return Handle<T>(t);
        }
        return {};
    }
    // First component of type T on this object or any descendant (inactive ones included).
    template <class T>
    T* getInChildren() const {
        if (auto* t = get<T>()) return t;
        for (const auto& ch : children_) {
            if (auto* t = ch->getInChildren<T>()) return t;
        }
        return nullptr;
    }
    // Every component of type T on this object and its descendants, depth first.
    template <class T>
    std::vector<T*> getAllInChildren() const {
        std::vector<T*> out;
        collect<T>(out);
        return out;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    Handle<Object> selfHandle() { return Handle<Object>(shared_from_this()); }

    // Destruction takes effect at the end of the frame.
    void destroy();
    bool destroyPending() const { return destroyPending_; }

    // Templates: an object with a builder can be copied by Scene::instantiate.
    using Builder = std::function<Object&(Scene&, const Object& tmpl)>;
    void setBuilder(Builder b) { builder_ = std::move(b); }
    const Builder& builder() const { return builder_; }

private:
    friend class Scene;
    template <class T>
    void collect(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (const auto& ch : children_) ch->collect<T>(out);
    }
    void notifyActiveChange(bool nowActive);
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // [a c tx; b d ty]
    };
    Affine localMatrix() const;
    Affine worldMatrix() const;

    Scene* scene_;
    std::string name_;
    bool active_ = true;
    bool destroyPending_ = false;
    Object* parent_ = nullptr;
    std::vector<std::shared_ptr<Object>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    Vector3 localPosition_{};
    float rotationZ_ = 0.0f;
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    Builder builder_;
};

}  // namespace platform
