/*
 * Maintains a tree in which each object holds its children by shared_ptr and reaches its parent
 * through a raw pointer. World position, rotation and scale are worked out on demand by walking up
 * the parents, so moving an object needs no update of its descendants. Changes of activation go
 * the other way, down the tree as notifications. Attaching components, changing roots and the
 * actual removal of destroyed objects go through the scene.
 */
#include "platform/Object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Scene.h"

namespace platform {

Scene& Component::scene() const { return owner_->scene(); }

Object::Object(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

Object::~Object() = default;

bool Object::shownInTree() const {
    for (const Object* o = this; o != nullptr; o = o->parent_) {
        if (!o->active_ || o->destroyPending_) return false;
    }
    return true;
}

bool Object::inTree() const {
    for (const Object* o = this; o != nullptr; o = o->parent_) {
        if (o->destroyPending_) return false;
    }
    return true;
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o != nullptr; o = o->parent_) {
        if (!o->active_) return false;
    }
    return true;
}

void Object::setActive(bool on) {
    if (active_ == on) return;
    // Compared before and after the flip, because under an inactive parent the object's own flag
    // changes nothing in the tree and no handler may run.
    bool before = activeInHierarchy();
    active_ = on;
    bool after = activeInHierarchy();
    if (before != after) notifyActiveChange(after);
}

void Object::notifyActiveChange(bool nowActive) {
    // Copies: a handler may add components or children.
    auto comps = components_;
    for (auto& c : comps) {
        if (nowActive) c->onEnable(); else c->onDisable();
    }
    auto kids = children_;
    for (auto& ch : kids) {
        // A child switched off by itself was inactive before and still is, so its whole subtree
        // hears nothing.
        if (ch->active_) ch->notifyActiveChange(nowActive);
    }
}

void Object::setParent(Object* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    // A parent inside this object's own subtree would close a loop, and the walks up parent_ would
    // never end.
    if (newParent != nullptr && (newParent == this || newParent->isDescendantOf(*this))) return;
    // Read before the links change, since these values are computed through the old parent.
    Vector3 world = worldPosition();
    float worldRot = worldRotation();
    Vector2 worldScl = worldScale();
    bool wasActive = activeInHierarchy();

    std::shared_ptr<Object> self;
    if (parent_ != nullptr) {
        auto& sib = parent_->children_;
        auto it = std::find_if(sib.begin(), sib.end(), [this](const auto& p) { return p.get() == this; });
        if (it != sib.end()) {
            // Holds a strong reference while the object is in no list; erasing the last one would
            // delete it in the middle of this call.
            self = *it;
            sib.erase(it);
        }
    } else {
        self = scene_->releaseRoot(*this);
    }
    if (!self) self = shared_from_this();

    parent_ = newParent;
    if (newParent != nullptr) {
        newParent->children_.push_back(self);
    } else {
        scene_->adoptRoot(self);
    }
    if (keepWorld) {
        setWorldPosition(world);
        float parentRot = parent_ != nullptr ? parent_->worldRotation() : 0.0f;
        // A world rotation of 90 under a parent turned by 30 becomes a local 60.
        rotationZ_ = worldRot - parentRot;
        // The size on screen stays too; a zero parent scale leaves the local scale alone.
        Vector2 parentScl = parent_ != nullptr ? parent_->worldScale() : Vector2{1.0f, 1.0f};
        if (parentScl.x != 0.0f) localScale_.x = worldScl.x / parentScl.x;
        if (parentScl.y != 0.0f) localScale_.y = worldScl.y / parentScl.y;
    }
    bool nowActive = activeInHierarchy();
    // Comes last, so handlers see the new parent and the final transform.
    if (wasActive != nowActive && active_) notifyActiveChange(nowActive);
}

// Takes the first match at each level and never backtracks: with two children named "a", "a/b"
// looks only in the first. An empty path gives nullptr, and "a/" gives the same as "a".
Object* Object::findChild(std::string_view path) const {
    const Object* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (const auto& ch : cur->children_) {
            if (ch->name_ == part) { next = ch.get(); break; }
        }
        if (next == nullptr) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return cur == this ? nullptr : const_cast<Object*>(cur);
}

Object* Object::findDescendant(std::string_view name) const {
    for (const auto& ch : children_) {
        if (ch->name_ == name) return ch.get();
        if (Object* o = ch->findDescendant(name)) return o;
    }
    return nullptr;
}

bool Object::isDescendantOf(const Object& other) const {
    for (const Object* o = parent_; o != nullptr; o = o->parent_) {
        if (o == &other) return true;
    }
    return false;
}

// A root gives 0 as well, just like a first child.
int Object::siblingIndex() const {
    if (parent_ == nullptr) return 0;
    const auto& sib = parent_->children_;
    for (std::size_t i = 0; i < sib.size(); ++i) {
        if (sib[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

// Scales first, then rotates, then moves. With 90 degrees and scale (2, 1), a is about 0 and b is
// 2: the local x axis points up at twice the length.
Object::Affine Object::localMatrix() const {
    float rad = rotationZ_ * std::numbers::pi_v<float> / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    Affine m;
    m.a = cs * localScale_.x;
    m.b = sn * localScale_.x;
    m.c = -sn * localScale_.y;
    m.d = cs * localScale_.y;
    m.tx = localPosition_.x;
    m.ty = localPosition_.y;
    return m;
}

// Parent times local, so a point passes through this object's transform first and the root's last.
Object::Affine Object::worldMatrix() const {
    Affine m = localMatrix();
    if (parent_ == nullptr) return m;
    Affine p = parent_->worldMatrix();
    Affine r;
    r.a = p.a * m.a + p.c * m.b;
    r.b = p.b * m.a + p.d * m.b;
    r.c = p.a * m.c + p.c * m.d;
    r.d = p.b * m.c + p.d * m.d;
    r.tx = p.a * m.tx + p.c * m.ty + p.tx;
    r.ty = p.b * m.tx + p.d * m.ty + p.ty;
    return r;
}

Vector3 Object::worldPosition() const {
    // Depth is a plain sum of offsets, untouched by rotation or scale; only x and y go through the
    // parent's matrix.
    float z = localPosition_.z;
    for (const Object* o = parent_; o != nullptr; o = o->parent_) z += o->localPosition_.z;
    if (parent_ == nullptr) return localPosition_;
    Vector2 p = parent_->localToWorld(localPosition_.xy());
    return {p.x, p.y, z};
}

void Object::setWorldPosition(Vector3 p) {
    if (parent_ == nullptr) {
        localPosition_ = p;
        return;
    }
    float pz = parent_->worldPosition().z;
    Vector2 l = parent_->worldToLocal(p.xy());
    localPosition_ = {l.x, l.y, p.z - pz};
}

float Object::worldRotation() const {
    float r = rotationZ_;
    for (const Object* o = parent_; o != nullptr; o = o->parent_) r += o->rotationZ_;
    return r;
}

Vector2 Object::worldScale() const {
    Vector2 s{localScale_.x, localScale_.y};
    for (const Object* o = parent_; o != nullptr; o = o->parent_) {
        s.x *= o->localScale_.x;
        s.y *= o->localScale_.y;
    }
    return s;
}

Vector2 Object::localToWorld(Vector2 p) const {
    Affine m = worldMatrix();
    return {m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty};
}

Vector2 Object::worldToLocal(Vector2 p) const {
    Affine m = worldMatrix();
    float det = m.a * m.d - m.b * m.c;
    // A zero scale on either axis flattens the matrix and leaves no inverse, so the origin is
    // returned instead of dividing by zero.
    if (std::fabs(det) < 1e-12f) return {0.0f, 0.0f};
    float x = p.x - m.tx, y = p.y - m.ty;
    return {(m.d * x - m.c * y) / det, (-m.b * x + m.a * y) / det};
}

void Object::attach(std::shared_ptr<Component> c) {
    // Owner and index are set before the scene is told, so it receives a component that is ready
    // to use.
    c->owner_ = this;
    c->creationIndex_ = scene_->nextCreationIndex();
    components_.push_back(c);
    scene_->attached(c);
}

void Object::destroy() {
    if (destroyPending_) return;
    // The flag takes effect at once for shownInTree and inTree, also for descendants, and keeps a
    // second call from scheduling again.
    destroyPending_ = true;
    scene_->scheduleDestroy(*this);
}

}  // namespace platform
