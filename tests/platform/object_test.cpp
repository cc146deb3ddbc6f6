/*
 * Checks how a scene's object tree behaves over time: activity inherited from ancestors, the order
 * of lifecycle calls, destruction held back to the end of a step, reparenting arithmetic and two
 * ways of copying objects. Small behaviours append tagged lines to a vector owned by the test,
 * which then compares it with an exact call sequence. Some lines come straight from calls such as
 * setActive, others from scene.step, so clearing the log between the two matters. Objects belong
 * to the scene, and handles are what the tests consult once an object may be gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Scene.h"

using namespace platform;

namespace {

struct Recorder : Behaviour {
    // Borrowed from the test, and null until set. Each call writes through it directly, so it has
    // to be set before the first step or activity change reaches the recorder.
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void Start() override { log->push_back(tag + ":start"); }
    void Update(float) override { log->push_back(tag + ":update"); }
    void onEnable() override { log->push_back(tag + ":enable"); }
    void onDisable() override { log->push_back(tag + ":disable"); }
};

// Asks for the end of its own object while its Update is still on the stack, so the object has to
// outlive that call.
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
    // Each object keeps its own flag apart from the inherited state: the leaf still reports itself
    // active although an ancestor is off.
    root.setActive(false);
    EXPECT_TRUE(leaf.activeSelf());
    EXPECT_FALSE(leaf.activeInHierarchy());
    root.setActive(true);
    // With the root on again, one inactive ancestor halfway up is enough to turn the leaf off.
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
    // Starts for both objects come before the first update, so a behaviour may rely on others
    // having started. The second step adds updates alone, because a start happens once.
    EXPECT_EQ(log, (std::vector<std::string>{"a:start", "b:start", "a:update", "b:update", "a:update", "b:update"}));
    log.clear();
    a.setActive(false);
    scene.step(0.1f);
    a.setActive(true);
    // Disable and enable are logged by setActive itself, around a step in which only b updates.
    // Switching a back on brings no second start.
    EXPECT_EQ(log, (std::vector<std::string>{"a:disable", "b:update", "a:enable"}));
}

TEST(ObjectTree, DestroyDuringUpdateTakesEffectAtFrameEnd) {
    Scene scene;
    Object& doomed = scene.create("doomed");
    Object& kid = scene.create("kid", &doomed);
    doomed.add<SelfDestroyer>();
    // Both handles are taken before the step, one to a child and one to a component, to show that
    // destroying the parent empties them as well.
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
    // The world position stays at 1 under a parent at 10, so the local x becomes 1 - 10 = -9.
    EXPECT_FLOAT_EQ(c.localPosition().x, -9);
    Object& d = scene.create("d");
    d.setLocalPosition({1, 1});
    // Passing false keeps the local values instead, so the world position moves to (10 + 1, 5 + 1)
    // = (11, 6).
    d.setParent(&p, false);
    EXPECT_FLOAT_EQ(d.worldPosition().x, 11);
    EXPECT_FLOAT_EQ(d.worldPosition().y, 6);
    // Under a scaled, rotated parent the world rotation and size stay as well.
    Object& canvas = scene.create("canvas");
    canvas.setLocalScale({2, 4, 1});
    canvas.setLocalRotation(90);
    Object& icon = scene.create("icon");
    icon.setLocalPosition({3, 1});
    icon.setLocalRotation(30);
    icon.setParent(&canvas);
    EXPECT_NEAR(icon.worldPosition().x, 3, 1e-5f);
    EXPECT_NEAR(icon.worldPosition().y, 1, 1e-5f);
    EXPECT_FLOAT_EQ(icon.worldRotation(), 30);
    EXPECT_FLOAT_EQ(icon.worldScale().x, 1);
    // The parent doubles x, so a world scale of 1 needs a local scale of 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(icon.localScale().x, 0.5f);
    // A null parent makes the icon a root again. Its world values become its local ones, which
    // undoes the halved scale.
    icon.setParent(nullptr);
    EXPECT_EQ(icon.localScale(), Vector3(1, 1, 1));
    EXPECT_NEAR(icon.localPosition().x, 3, 1e-5f);
}

namespace {

// Makes a child behaviour on its first Update, as a window opening a sub-panel would.
struct Spawner : Behaviour {
    std::vector<std::string>* log = nullptr;
    void Update(float) override {
        // Update runs every step, so without this guard each later frame would add another child
        // and another recorder.
        if (made) return;
        made = true;
        Object& kid = scene().create("spawned", &object());
        auto& r = kid.add<Recorder>();
        r.log = log;
        r.tag = "spawned";
    }
    bool made = false;
};

// Destroys another object from its Update.
struct Killer : Behaviour {
    Object* victim = nullptr;
    // The pointer is cleared after the request, so later frames neither ask again nor touch an
    // object that has since gone.
    void Update(float) override { if (victim) victim->destroy(); victim = nullptr; }
};

struct FrameTimeReader : Behaviour {
    // Starts at a value that no step in these tests passes, so an Update that never ran would
    // show.
    float seen = -1;
    void Update(float) override { seen = DeltaTime(); }
};

// A platform component copies itself with a live subtree; a game component does not.
struct Tag : Component {
    int size = 0;
    // Fields are carried over by hand: a field added to this type reaches copies only if it is
    // assigned here too.
    std::shared_ptr<Component> clonePlatform() const override {
        auto c = std::make_shared<Tag>();
        c->size = size;
        return c;
    }
};
// Does not override clonePlatform, which is what leaves it out of a live subtree copy.
struct GameThing : Component {};

// The component a template builder wires to a child of its own copy.
struct Panel : Component {
    // Points into the object's own subtree. Copying the pointer as it stands would leave the copy
    // tied to the original's child, so the builder sets it afresh.
    Object* label = nullptr;
};

// Adds a recorder and fills in its log and tag before any lifecycle call can reach it. The object
// owns the result, and the log has to outlive the calls made on it.
Recorder& record(Object& o, std::vector<std::string>& log, std::string tag) {
    auto& r = o.add<Recorder>();
    r.log = &log;
    r.tag = std::move(tag);
    return r;
}

}  // namespace

TEST(ObjectTree, InactiveObjectsGetNoCallsAndStartWhenActivated) {
    Scene scene;
    std::vector<std::string> log;
    Object& window = scene.create("window");
    Object& panel = scene.create("panel", &window);
    record(panel, log, "panel");
    window.setActive(false);
    // The disable call arrives even though the panel has not started yet: it follows activity in
    // the tree, not whether start has run.
    EXPECT_EQ(log, (std::vector<std::string>{"panel:disable"}));
    log.clear();
    scene.step(0.1f);
    EXPECT_TRUE(log.empty());
    window.setActive(true);
    scene.step(0.1f);
    // Enable comes from setActive at once, while the start that was held back comes with the next
    // step, just before the first update.
    EXPECT_EQ(log, (std::vector<std::string>{"panel:enable", "panel:start", "panel:update"}));
}

TEST(ObjectTree, DeactivationReachesOnlyDescendantsThatWereActive) {
    Scene scene;
    std::vector<std::string> log;
    Object& root = scene.create("root");
    Object& on = scene.create("on", &root);
    Object& off = scene.create("off", &root);
    Object& deep = scene.create("deep", &on);
    record(on, log, "on");
    record(off, log, "off");
    record(deep, log, "deep");
    off.setActive(false);
    // Drops the line from switching off alone, so that what follows shows only the effect of the
    // root.
    log.clear();
    root.setActive(false);
    // The object that was already off gets no second disable, and a parent is told before its
    // child.
    EXPECT_EQ(log, (std::vector<std::string>{"on:disable", "deep:disable"}));
    log.clear();
    off.setActive(true);  // its parent is still off: nothing changes in the tree
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(off.activeInHierarchy());
    root.setActive(true);
    // Now the earlier setActive(true) takes effect. The order follows the tree, depth first: deep
    // comes before off although its recorder was added last.
    EXPECT_EQ(log, (std::vector<std::string>{"on:enable", "deep:enable", "off:enable"}));
    log.clear();
    // Moving under an inactive parent deactivates too.
    Object& hidden = scene.create("hidden");
    hidden.setActive(false);
    deep.setParent(&hidden);
    EXPECT_EQ(log, (std::vector<std::string>{"deep:disable"}));
}

TEST(ObjectTree, BehavioursMadeDuringAFrameStartOnTheNext) {
    Scene scene;
    std::vector<std::string> log;
    Object& host = scene.create("host");
    host.add<Spawner>().log = &log;
    record(scene.create("later"), log, "later");
    scene.step(0.1f);
    // The child is made while updates are running, so this frame gives it neither a start nor an
    // update.
    EXPECT_EQ(log, (std::vector<std::string>{"later:start", "later:update"}));
    log.clear();
    scene.step(0.1f);
    // Updates follow creation order, not tree order: later runs before spawned, although spawned
    // sits under the first object made.
    EXPECT_EQ(log, (std::vector<std::string>{"spawned:start", "later:update", "spawned:update"}));
}

TEST(ObjectTree, DestroyedDuringUpdateGetsNoFurtherCallsAndHandlesGoEmpty) {
    Scene scene;
    std::vector<std::string> log;
    Object& killer = scene.create("killer");
    Object& victim = scene.create("victim");
    Object& victimChild = scene.create("child", &victim);
    record(victim, log, "victim");
    scene.step(0.1f);
    log.clear();
    killer.add<Killer>().victim = &victim;  // made after the victim, so it runs after it
    Handle<Object> hv = victim.selfHandle();
    Handle<Object> hc = victimChild.selfHandle();
    Handle<Recorder> hr = victim.handle<Recorder>();
    scene.step(0.1f);  // the victim updates first (created earlier), then is destroyed
    EXPECT_EQ(log, (std::vector<std::string>{"victim:update", "victim:disable"}));
    // From here the references to the victim and its child may no longer be used. The handles can
    // still be asked, and they are empty for the object, its child and its component alike.
    EXPECT_FALSE(hv);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hr);
    EXPECT_EQ(hr.get(), nullptr);
    EXPECT_EQ(scene.find("child"), nullptr);
    log.clear();
    // Destroying something that comes later in the order stops its Update in the same frame.
    Object& first = scene.create("first");
    Object& second = scene.create("second");
    // Has no victim during the next step, so its Update does nothing and both behaviours get their
    // start out of the way.
    auto& k = first.add<Killer>();
    record(second, log, "second");
    scene.step(0.1f);  // both start; nothing destroyed yet
    log.clear();
    k.victim = &second;
    scene.step(0.1f);
    // The object called first updates earlier in the frame, so second is already doomed when its
    // turn comes and logs a disable without an update.
    EXPECT_EQ(log, (std::vector<std::string>{"second:disable"}));
}

TEST(ObjectTree, FrameTimeReadableAnywhere) {
    Scene scene;
    auto& reader = scene.create("r").add<FrameTimeReader>();
    scene.step(0.025f);
    EXPECT_FLOAT_EQ(reader.seen, 0.025f);
    // Read outside any behaviour after the step has ended, the function still gives the length of
    // the last step.
    EXPECT_FLOAT_EQ(DeltaTime(), 0.025f);
}

TEST(ObjectTree, ComponentsFoundAmongAllDescendantsInactiveIncluded) {
    Scene scene;
    Object& root = scene.create("root");
    Object& a = scene.create("a", &root);
    Object& b = scene.create("b", &a);
    a.setActive(false);
    a.add<Tag>().size = 1;
    b.add<Tag>().size = 2;
    root.add<Tag>().size = 0;
    std::vector<int> sizes;
    for (Tag* t : root.getAllInChildren<Tag>()) sizes.push_back(t->size);
    // The root's tag was added last yet comes first, so the result follows the tree and not the
    // order of adding. Nodes under the inactive object are included.
    EXPECT_EQ(sizes, (std::vector<int>{0, 1, 2}));
    // The search begins with the object itself, so it gives a's own 1 and not the 2 of its child.
    EXPECT_EQ(a.getInChildren<Tag>()->size, 1);
    EXPECT_EQ(b.get<GameThing>(), nullptr);
    EXPECT_EQ(root.findDescendant("b"), &b);
}

TEST(Templates, CopyRunsTheBuilderAtTheOriginWithTheTemplatesActiveState) {
    Scene scene;
    Object& parent = scene.create("Windows");
    parent.setLocalPosition({5, 5});
    Object& tmpl = scene.create("RowTemplate");
    tmpl.setLocalPosition({3, 4});
    tmpl.setLocalRotation(30);
    tmpl.setActive(false);
    tmpl.add<Tag>().size = 7;
    // The builder gets the template read-only and returns the root of a new tree. It sets no
    // position, rotation or active state, so the values checked below come from instantiate.
    tmpl.setBuilder([](Scene& s, const Object& t) -> Object& {
        Object& row = s.create(t.name());
        Object& label = s.create("Label", &row);
        row.add<Panel>().label = &label;
        row.add<Tag>().size = t.get<Tag>()->size;  // templates read like any object
        return row;
    });
    Object& copy = scene.instantiate(tmpl, &parent);
    EXPECT_EQ(copy.parent(), &parent);
    // Neither the template's (3, 4) nor the parent's (5, 5) shows up: the copy lands at the world
    // origin, even under a moved parent.
    EXPECT_EQ(copy.worldPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(copy.worldRotation(), 0.0f);
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_EQ(copy.get<Panel>()->label, copy.findChild("Label"));
    EXPECT_EQ(copy.get<Tag>()->size, 7);
    // A copy of a copy is built afresh too, with its own children.
    Object& again = scene.instantiate(copy);
    // Only the template was given a builder, so the copy must carry it on. A plain subtree copy
    // would have no Panel, since that type does not override clonePlatform.
    EXPECT_NE(again.get<Panel>()->label, copy.get<Panel>()->label);
    EXPECT_EQ(again.get<Panel>()->label, again.findChild("Label"));
}

TEST(Templates, LiveSubtreeCopyTakesPlatformComponentsAsTheyAreNow) {
    Scene scene;
    Object& row = scene.create("Row");
    Object& icon = scene.create("Icon", &row);
    row.add<GameThing>();
    icon.add<Tag>().size = 3;
    icon.setLocalScale({2, 2, 1});
    icon.get<Tag>()->size = 9;  // changed after creation: the copy sees the new value
    Object& drag = scene.copyTree(row);
    EXPECT_EQ(drag.get<GameThing>(), nullptr);
    // Stops the test here if the child is missing, because the next lines dereference the result.
    ASSERT_NE(drag.findChild("Icon"), nullptr);
    EXPECT_EQ(drag.findChild("Icon")->get<Tag>()->size, 9);
    EXPECT_EQ(drag.findChild("Icon")->localScale(), Vector3(2, 2, 1));
    EXPECT_NE(drag.findChild("Icon"), &icon);
}

TEST(ObjectTree, ClearingTheSceneFromUpdateWaitsForTheFrameEnd) {
    struct Wiper : Behaviour {
        void Update(float) override { scene().clear(); }
    };
    Scene scene;
    std::vector<std::string> log;
    scene.create("wiper").add<Wiper>();
    record(scene.create("other"), log, "other");
    scene.step(0.1f);  // the rest of the frame skips the doomed objects instead of reading freed ones
    // Starts for the whole frame run before the first update, so other has started by the time the
    // wiper clears the scene. It then gets its disable but no update.
    EXPECT_EQ(log, (std::vector<std::string>{"other:start", "other:disable"}));
    EXPECT_TRUE(scene.roots().empty());
    // A step on the emptied scene has to be harmless, with no stale entry left to call.
    scene.step(0.1f);
}
