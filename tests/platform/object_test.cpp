#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Scene.h"

using namespace platform;

namespace {

struct Recorder : Behaviour {
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void Start() override { log->push_back(tag + ":start"); }
    void Update(float) override { log->push_back(tag + ":update"); }
    void onEnable() override { log->push_back(tag + ":enable"); }
    void onDisable() override { log->push_back(tag + ":disable"); }
};

struct SelfDestroyer : Behaviour {
    void Update(float) override { object().destroy(); }
};

}  // namespace

TEST(ObjectTree, ActiveInTreeFollowsAncestors) {
    Scene scene;
    Object& root = scene.create("root");
    Object& mid = scene.create("mid", &root);
    Object& leaf = scene.create("leaf", &mid);
    EXPECT_TRUE(leaf.activeInHierarchy());
    root.setActive(false);
    EXPECT_TRUE(leaf.activeSelf());
    EXPECT_FALSE(leaf.activeInHierarchy());
    root.setActive(true);
    mid.setActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    EXPECT_EQ(scene.find("leaf"), &leaf);  // inactive objects are still found
    EXPECT_EQ(root.findChild("mid/leaf"), &leaf);
}

TEST(ObjectTree, StartOnceThenUpdateAndDisableCalls) {
    Scene scene;
    std::vector<std::string> log;
    Object& a = scene.create("a");
    auto& ra = a.add<Recorder>();
    ra.log = &log;
    ra.tag = "a";
    Object& b = scene.create("b");
    auto& rb = b.add<Recorder>();
    rb.log = &log;
    rb.tag = "b";
    scene.step(0.1f);
    scene.step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:start", "b:start", "a:update", "b:update", "a:update", "b:update"}));
    log.clear();
    a.setActive(false);
    scene.step(0.1f);
    a.setActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a:disable", "b:update", "a:enable"}));
}

TEST(ObjectTree, DestroyDuringUpdateTakesEffectAtFrameEnd) {
    Scene scene;
    Object& doomed = scene.create("doomed");
    Object& kid = scene.create("kid", &doomed);
    doomed.add<SelfDestroyer>();
    Handle<Object> h = kid.selfHandle();
    Handle<SelfDestroyer> hc = doomed.handle<SelfDestroyer>();
    EXPECT_TRUE(h);
    scene.step(0.016f);
    EXPECT_FALSE(h);
    EXPECT_FALSE(hc);
    EXPECT_EQ(h.get(), nullptr);
    EXPECT_EQ(scene.find("doomed"), nullptr);
    scene.step(0.016f);  // nothing left to run, nothing freed twice
}

TEST(ObjectTree, ParentingKeepsWorldPositionUnlessAskedNotTo) {
    Scene scene;
    Object& p = scene.create("p");
    p.setLocalPosition({10, 5});
    Object& c = scene.create("c");
    c.setLocalPosition({1, 1});
    c.setParent(&p);
    EXPECT_FLOAT_EQ(c.worldPosition().x, 1);
    EXPECT_FLOAT_EQ(c.localPosition().x, -9);
    Object& d = scene.create("d");
    d.setLocalPosition({1, 1});
    d.setParent(&p, false);
    EXPECT_FLOAT_EQ(d.worldPosition().x, 11);
    EXPECT_FLOAT_EQ(d.worldPosition().y, 6);
}
