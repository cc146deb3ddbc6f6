/*
 * Owns the object tree and drives its frames. Roots are held by the scene and children by their
 * parents, while behaviours, renderables and selectables are also listed through weak pointers
 * that never keep them alive. A step starts and updates behaviours, then removes objects whose
 * destruction was requested, so the tree isn't taken apart under running code. One scene at a time
 * is current, and the global DeltaTime reads from it.
 */
#include "platform/Scene.h"

#include <algorithm>

#include "platform/Renderable.h"
#include "platform/Selectable.h"
#include "platform/TextureCache.h"

namespace platform {

namespace {
Scene* g_current = nullptr;
}

Scene::Scene() {
    // The first scene made becomes current by itself; later ones leave it in place.
    if (g_current == nullptr) g_current = this;
}

Scene::~Scene() {
    clear();
    if (g_current == this) g_current = nullptr;
}

Scene* Scene::current() { return g_current; }
void Scene::setCurrent(Scene* s) { g_current = s; }

float DeltaTime() { return g_current != nullptr ? g_current->deltaTime() : 0.0f; }

Object& Scene::create(std::string name, Object* parent) {
    auto o = std::make_shared<Object>(*this, std::move(name));
    if (parent != nullptr) {
        o->parent_ = parent;
        parent->children_.push_back(o);
    } else {
        roots_.push_back(o);
    }
    return *o;
}

Object& Scene::instantiate(const Object& tmpl, Object* parent) {
    Object* made = nullptr;
    // A template with a builder is rebuilt by calling it, and the builder is handed on so the
    // result can serve as a template too. Others are copied node by node.
    if (tmpl.builder()) {
        made = &tmpl.builder()(*this, tmpl);
        made->setBuilder(tmpl.builder());
        made->setActive(tmpl.activeSelf());
        made->setParent(parent, true);
    } else {
        made = &copyTree(tmpl, parent);
    }
    return *made;
}

Object& Scene::copyTree(const Object& source, Object* parent) {
    Object& copy = create(source.name(), parent);
    copy.localPosition_ = source.localPosition_;
    copy.rotationZ_ = source.rotationZ_;
    copy.localScale_ = source.localScale_;
    copy.active_ = source.active_;
    copy.builder_ = source.builder_;
    for (const auto& c : source.components_) {
        // A component whose clone is null is left out of the copy.
        if (auto cl = c->clonePlatform()) copy.attach(cl);
    }
    for (const auto& ch : source.children_) copyTree(*ch, &copy);
    return copy;
}

// Each root is tested before its descendants, and a root's whole subtree before the next root, so
// with duplicate names the earlier tree wins.
Object* Scene::find(std::string_view name) const {
    for (const auto& r : roots_) {
        if (r->name() == name) return r.get();
        if (Object* o = r->findDescendant(name)) return o;
    }
    return nullptr;
}

void Scene::attached(const std::shared_ptr<Component>& c) {
    // These tests are independent, so a component that is of several kinds joins several lists.
    if (auto b = std::dynamic_pointer_cast<Behaviour>(c)) behaviours_.push_back(b);
    if (auto r = std::dynamic_pointer_cast<Renderable>(c)) renderables_.push_back(r);
    if (auto s = std::dynamic_pointer_cast<Selectable>(c)) selectables_.push_back(s);
}

namespace {
// Drops the entries of components that are gone, now and then, keeping the order of the rest.
template <class T>
void dropExpired(std::vector<std::weak_ptr<T>>& list, std::size_t live) {
    // The slack makes cleaning rare: with 100 live entries it waits until the list holds more than
    // 264.
    if (list.size() > 2 * live + 64) std::erase_if(list, [](const auto& w) { return w.expired(); });
}
}  // namespace

// The raw pointers returned hold no ownership, so use them before anything can destroy the
// objects.
std::vector<Renderable*> Scene::visibleRenderables() const {
    std::vector<std::pair<SortKey, Renderable*>> items;
    items.reserve(renderables_.size());
    std::size_t live = 0;
    for (const auto& w : renderables_) {
        auto r = w.lock();
        if (!r) continue;
        ++live;
        if (r->enabled && r->object().shownInTree()) items.emplace_back(r->sortKey(), r.get());
    }
    dropExpired(renderables_, live);
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Renderable*> out;
    out.reserve(items.size());
    for (auto& [k, r] : items) out.push_back(r);
    return out;
}

void Scene::forEachSelectable(const std::function<void(Selectable&)>& f) const {
    std::size_t live = 0;
    // By index: a handler may make controls, which join the end of the list.
    for (std::size_t i = 0; i < selectables_.size(); ++i) {
        // The lock keeps the control alive while its handler runs, even if the handler removes it.
        auto s = selectables_[i].lock();
        if (!s) continue;
        ++live;
        if (s->object().inTree()) f(*s);
    }
    dropExpired(selectables_, live);
}

void Scene::step(float dt) {
    deltaTime_ = dt;
    time_ += dt;
    ++frame_;
    inStep_ = true;
    // DeltaTime() must answer for this scene while its behaviours run, so it becomes current for
    // the step and the earlier one returns afterwards.
    Scene* previous = g_current;
    g_current = this;

    // Snapshot: behaviours made during this frame wait for the next one.
    std::vector<std::shared_ptr<Behaviour>> live;
    live.reserve(behaviours_.size());
    for (auto& w : behaviours_) {
        if (auto b = w.lock()) live.push_back(std::move(b));
    }
    // Starting is a pass of its own, so behaviours that are active now have all had Start before
    // the first Update runs.
    for (auto& b : live) {
        Object& o = b->object();
        if (!b->enabled || o.destroyPending() || !o.activeInHierarchy() || b->started_) continue;
        b->started_ = true;
        b->Start();
    }
    for (auto& b : live) {
        Object& o = b->object();
        // Checked afresh, since any Start or earlier Update may have disabled, deactivated or
        // destroyed this one.
        if (!b->enabled || o.destroyPending() || !o.activeInHierarchy()) continue;
        if (!b->started_) {  // activated by an earlier Update this frame
            b->started_ = true;
            b->Start();
        }
        b->Update(dt);
    }
    std::size_t liveCount = live.size();
    live.clear();  // release before destruction so no component outlives its object
    inStep_ = false;
    flushDestroyed();
    g_current = previous == nullptr ? this : previous;

    // Drop expired entries now and then so the list does not grow without bound.
    if (behaviours_.size() > 2 * liveCount + 64) {
        std::erase_if(behaviours_, [](const auto& w) { return w.expired(); });
    }
}

void Scene::scheduleDestroy(Object& o) { pendingDestroy_.push_back(o.weak_from_this()); }

void Scene::flushDestroyed() {
    // Notices sent below may ask for more destruction. Those requests land in the emptied member
    // list, and the outer loop takes them in another round.
    while (!pendingDestroy_.empty()) {
        auto pending = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& w : pending) {
            // The lock fails for an object already gone, for instance with its parent; otherwise
            // it keeps the object alive until it is unlinked.
            auto o = w.lock();
            if (!o) continue;
            if (o->activeInHierarchy()) o->notifyActiveChange(false);
            if (o->parent_ != nullptr) {
                auto& sib = o->parent_->children_;
                std::erase_if(sib, [&](const auto& p) { return p == o; });
                o->parent_ = nullptr;
            } else {
                std::erase_if(roots_, [&](const auto& p) { return p == o; });
            }
        }
    }
}

void Scene::clear() {
    TextureCache::clear();
    if (inStep_) {
        // The frame still walks these objects' behaviours: let them go at its end instead.
        for (const auto& r : roots_) r->destroy();
        return;
    }
    // The roots move to a local first, so code run by destructors finds an empty root list rather
    // than one half torn down.
    auto roots = std::move(roots_);
    roots_.clear();
    roots.clear();
    behaviours_.clear();
    renderables_.clear();
    selectables_.clear();
    pendingDestroy_.clear();
}

int Scene::sortingLayerIndex(std::string_view name) const {
    // Unknown names fall back to "Default": with Back, Default, Front the answer is 1. Without a
    // "Default" layer it is 0.
    int fallback = 0;
    for (std::size_t i = 0; i < sortingLayers.size(); ++i) {
        if (sortingLayers[i] == name) return static_cast<int>(i);
        if (sortingLayers[i] == "Default") fallback = static_cast<int>(i);
    }
    return fallback;
}

void Scene::adoptRoot(std::shared_ptr<Object> o) { roots_.push_back(std::move(o)); }

std::shared_ptr<Object> Scene::releaseRoot(Object& o) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& p) { return p.get() == &o; });
    if (it == roots_.end()) return nullptr;
    // This copy takes over ownership before the erase, which could otherwise destroy the object.
    // An object that isn't a root gives null.
    auto keep = *it;
    roots_.erase(it);
    return keep;
}

}  // namespace platform
