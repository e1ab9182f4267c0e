/*
 * Checks when component hooks run as nodes are wired, activated, updated, destroyed or carried
 * over to another scene. Recorder turns hook calls into strings in the fixture's Journal, so
 * comparing one vector checks both which hooks ran and in what order. Some tests drive a local
 * Scene by hand through Activate and DestroyPending; others register builders with the shared
 * Runtime, load them by name and step with Frame. Runtime and ErrorLog are singletons, so the
 * fixture clears the log around each test and resets the runtime afterwards.
 */
#include "engine/core/Runtime.h"
#include "support/ErrorLog.h"
#include "support/Events.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Brindlemoor::Engine {
namespace {

// Writes every hook it receives into a shared journal.
struct Recorder : Component {
    // Keeps the journal's address, not a copy, so the vector must outlive the component. The
    // fixture's member does, since TearDown resets the runtime before the fixture itself goes.
    explicit Recorder(std::vector<std::string>& journal, std::string name = "r")
        : Journal(&journal), Name(std::move(name)) {}
    std::vector<std::string>* Journal;
    std::string Name;
    int Frames = 0;
    // The name is joined at call time, so a recorder renamed after Add writes its new name from
    // then on.
    void Note(const char* hook) const { Journal->push_back(Name + "." + hook); }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    // Only counts, so the expected journal does not depend on how many frames run.
    void OnFrame(const FrameTime&) override { ++Frames; }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
};

class NodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ErrorLog::Instance().SetEchoToStandardError(false);
        ErrorLog::Instance().ClearEntries();
    }
    void TearDown() override {
        // Reset comes before the log is cleared, so that anything logged during the reset is wiped
        // too.
        Runtime::Instance().Reset();
        ErrorLog::Instance().ClearEntries();
    }
    std::vector<std::string> Journal;
};

TEST_F(NodeTest, NothingRunsWhileASceneIsWiredThenHooksCascadeInOrder) {
    Scene scene("s");
    Node& parent = scene.Root().AddChild("parent");
    parent.Add<Recorder>(Journal, "a");
    Node& child = parent.AddChild("child");
    child.Add<Recorder>(Journal, "b").SetEnabled(false);
    EXPECT_TRUE(Journal.empty());
    // The cascade finishes a's hooks on the parent before it reaches the child. A disabled
    // component is still created here; only its enabled hook waits for SetEnabled(true).
    scene.Activate();
    EXPECT_EQ(Journal, (std::vector<std::string>{"a.created", "a.enabled", "b.created"}));
    Journal.clear();
    child.Get<Recorder>()->SetEnabled(true);
    EXPECT_EQ(Journal, (std::vector<std::string>{"b.enabled"}));
}

TEST_F(NodeTest, DeactivatingAndReactivatingAnAncestorDisablesAndEnablesWithoutRecreating) {
    Scene scene("s");
    Node& parent = scene.Root().AddChild("parent");
    Node& child = parent.AddChild("child");
    child.Add<Recorder>(Journal, "b");
    scene.Activate();
    Journal.clear();
    // Only the parent's own switch changes. The child keeps its self-active flag but counts as
    // inactive under a switched-off ancestor, so one call on the parent is enough to bring it
    // back.
    parent.SetActive(false);
    EXPECT_FALSE(child.IsActive());
    EXPECT_TRUE(child.IsSelfActive());
    parent.SetActive(true);
    EXPECT_EQ(Journal, (std::vector<std::string>{"b.disabled", "b.enabled"}));
}

TEST_F(NodeTest, AComponentAddedToAnInactiveNodeIsCreatedOnlyWhenTheNodeActivates) {
    Scene scene("s");
    scene.Activate();
    Node& node = scene.Root().AddChild("n");
    node.SetActive(false);
    auto& recorder = node.Add<Recorder>(Journal);
    EXPECT_TRUE(Journal.empty());
    recorder.Name = "late";
    node.SetActive(true);
    EXPECT_EQ(Journal, (std::vector<std::string>{"late.created", "late.enabled"}));
}

// Destroys a node from inside the update pass, before or after its turn.
struct Killer : Component {
    Handle<Node> Victim;
    void OnFrame(const FrameTime&) override {
        // The handle tests false once the node is freed, so later frames skip this block. Within
        // the pass the node stays allocated, which is why the second call can still go through the
        // handle.
        if (Victim) {
            Victim->Destroy();
            Victim->Destroy(); // asking twice is harmless
        }
    }
};

TEST_F(NodeTest, DestroyingInMidPassStopsTheVictimAtOnceAndFreesItAtTheFramesEnd) {
    auto& runtime = Runtime::Instance();
    Node* victimNode = nullptr;
    runtime.RegisterScene("fight", [&](Scene& scene) {
        auto& killer = scene.Root().AddChild("killer").Add<Killer>();
        victimNode = &scene.Root().AddChild("victim");
        victimNode->Add<Recorder>(Journal, "v");
        victimNode->AddChild("grandchild").Add<Recorder>(Journal, "g");
        killer.Victim = victimNode;
    });
    runtime.LoadSceneNow("fight");
    Handle<Recorder> victim(victimNode->Get<Recorder>());
    Journal.clear();
    runtime.Frame(0.016F);
    EXPECT_FALSE(victim);
    // The first hooks appear although the killer strikes in this same frame, so they run ahead of
    // the updates. Disabling goes from parent to child (v, g), destruction from child to parent
    // (g, v).
    EXPECT_EQ(Journal, (std::vector<std::string>{"v.first", "g.first", "v.disabled", "g.disabled",
                                                 "g.destroyed", "v.destroyed"}));
    EXPECT_EQ(runtime.Current()->Root().ChildCount(), 1U);
}

TEST_F(NodeTest, ASubscriberDestroyedByTheEventItListensToIsNeitherCalledNorLeaked) {
    // Declared before the scene so that it is destroyed after it: the components' subscriptions
    // are released while the event still exists.
    Event<> hit;
    int heard = 0;
    struct Listener : Component {
        ScopedConnection Subscription;
    };
    Scene scene("s");
    scene.Activate();
    Node& first = scene.Root().AddChild("first");
    Node& second = scene.Root().AddChild("second");
    auto& a = first.Add<Listener>();
    auto& b = second.Add<Listener>();
    // Holds a Handle, not a reference, because this handler runs again after second is freed. On
    // that raise the handle is false and only the count goes up.
    a.Subscription = hit.Connect([&heard, other = Handle<Node>(&second)] {
        ++heard;
        if (other) {
            other->Destroy();
        }
    });
    b.Subscription = hit.Connect([&] { ++heard; });
    hit.Raise();
    EXPECT_EQ(heard, 2); // destruction is deferred, so the doomed listener still hears this raise
    // Freeing second destroys its ScopedConnection, which removes b's handler, so the next raise
    // adds one (2 becomes 3) and not two.
    scene.DestroyPending();
    hit.Raise();
    EXPECT_EQ(heard, 3);
    EXPECT_EQ(hit.HandlerCount(), 1U);
    first.Destroy();
    scene.DestroyPending();
    EXPECT_FALSE(hit.HasHandlers());
}

TEST_F(NodeTest, ComponentsAddedDuringAnUpdateStartOnTheNextFrame) {
    struct Spawner : Component {
        std::vector<std::string>* Journal = nullptr;
        bool Spawned = false;
        void OnFrame(const FrameTime&) override {
            if (!Spawned) {
                Spawned = true;
                GetNode().AddChild("spawn").Add<Recorder>(*Journal, "s");
            }
        }
    };
    auto& runtime = Runtime::Instance();
    runtime.RegisterScene("s",
                          [&](Scene& scene) { scene.Root().AddChild().Add<Spawner>().Journal = &Journal; });
    runtime.LoadSceneNow("s");
    // The recorder spawned in mid-pass is created and enabled within this frame, but its first
    // hook and OnFrame wait: Frames is 0 now and 1 after the next call.
    runtime.Frame(0.016F);
    EXPECT_EQ(Journal, (std::vector<std::string>{"s.created", "s.enabled"}));
    auto* spawned = runtime.Current()->FindObjectOfType<Recorder>();
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->Frames, 0);
    runtime.Frame(0.016F);
    EXPECT_EQ(Journal.back(), "s.first");
    EXPECT_EQ(spawned->Frames, 1);
}

TEST_F(NodeTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
    struct Faulty : Component {
        void OnFrame(const FrameTime&) override { throw std::runtime_error("boom"); }
    };
    auto& runtime = Runtime::Instance();
    runtime.RegisterScene("s", [&](Scene& scene) {
        scene.Root().AddChild().Add<Faulty>();
        scene.Root().AddChild().Add<Recorder>(Journal);
    });
    runtime.LoadSceneNow("s");
    runtime.Frame(0.016F);
    EXPECT_EQ(runtime.Current()->FindObjectOfType<Recorder>()->Frames, 1);
    const auto entries = ErrorLog::Instance().Entries();
    // One failure leaves two entries, the first naming the component type and the hook. The fatal
    // check keeps entries[0] from being read when the log is empty.
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0], "Faulty.OnFrame");
}

TEST_F(NodeTest, SceneLoadIsDeferredTearsDownTheOldSceneAndKeepsPersistentNodes) {
    auto& runtime = Runtime::Instance();
    struct Loader : Component {
        void OnFrame(const FrameTime&) override { Runtime::Instance().LoadScene("second"); }
    };
    runtime.RegisterScene("first", [&](Scene& scene) {
        scene.Root().AddChild("loader").Add<Loader>();
        scene.Root().AddChild("old").Add<Recorder>(Journal, "old");
        scene.Root().AddChild("music").Add<Recorder>(Journal, "music");
    });
    runtime.RegisterScene("second",
                          [&](Scene& scene) { scene.Root().AddChild("new").Add<Recorder>(Journal, "new"); });
    runtime.LoadSceneNow("first");
    // Must follow the load, because the node has to exist, and precede the clear, so that anything
    // this move writes stays out of the expected list.
    runtime.KeepAcrossScenes(*runtime.Current()->Root().Find("music"));
    Journal.clear();
    // The swap waits for the pass to end: old still gets its first hook, then is torn down before
    // the new scene is built. The new recorder has no first entry yet, and music is neither
    // disabled nor destroyed.
    runtime.Frame(0.016F);
    EXPECT_EQ(runtime.Current()->Name(), "second");
    EXPECT_EQ(Journal, (std::vector<std::string>{"music.first", "old.first", "old.disabled", "old.destroyed",
                                                 "new.created", "new.enabled"}));
    EXPECT_NE(runtime.Persistent().Root().Find("music"), nullptr);
    // Two recorders are alive here; getting the new one shows that the current scene is searched
    // ahead of the persistent one.
    auto* music = runtime.FindObjectOfType<Recorder>();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->Name, "new");
}

TEST_F(NodeTest, TemplatesAreBuiltWholeBeforeTheirHooksRun) {
    auto& runtime = Runtime::Instance();
    std::size_t childrenSeenOnCreate = 0;
    struct Probe : Component {
        std::size_t* Seen = nullptr;
        void OnCreated() override { *Seen = GetNode().ChildCount(); }
    };
    runtime.RegisterTemplate("Prefabs/UI/Card", [&](Node& node) {
        // Probe is added before the children, so a count of 2 instead of 0 shows that OnCreated
        // waited for the whole builder, even in an active scene.
        node.Add<Probe>().Seen = &childrenSeenOnCreate;
        node.AddChild("title");
        node.AddChild("face");
    });
    Scene scene("s");
    scene.Activate();
    Node* card = runtime.Instantiate("Prefabs/UI/Card", scene.Root());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Name(), "Card");
    EXPECT_EQ(childrenSeenOnCreate, 2U);
    EXPECT_EQ(runtime.Instantiate("Prefabs/UI/Missing", scene.Root()), nullptr);
    EXPECT_EQ(ErrorLog::Instance().Count(), 1U);
}

TEST_F(NodeTest, LookUpsByTagKindAncestorAndSiblingOrder) {
    Scene scene("s");
    scene.Activate();
    Node& a = scene.Root().AddChild("a");
    Node& b = scene.Root().AddChild("b");
    Node& c = scene.Root().AddChild("c");
    b.SetTag("Auto Player Start");
    c.Add<Recorder>(Journal, "c");
    a.AddChild("deep").Add<Recorder>(Journal, "deep");
    EXPECT_EQ(scene.FindWithTag("Auto Player Start"), &b);
    b.SetActive(false);
    EXPECT_EQ(scene.FindWithTag("Auto Player Start"), nullptr);
    // The search goes depth first: deep, under a, is met before c, although c is nearer the root
    // and got its recorder earlier.
    EXPECT_EQ(scene.FindObjectOfType<Recorder>()->Name, "deep");
    // The ancestor search begins at the node itself, so deep finds its own recorder.
    EXPECT_EQ(a.Find("deep")->FindInAncestors<Recorder>()->Name, "deep");
    // Indexes are clamped to the existing siblings: among three children -5 becomes 0 and 99
    // becomes 2.
    c.SetSiblingIndex(-5);
    EXPECT_EQ(c.SiblingIndex(), 0);
    c.SetSiblingIndex(99);
    EXPECT_EQ(c.SiblingIndex(), 2);
    EXPECT_EQ(scene.FindObjectsOfType<Recorder>(true).size(), 2U);
}

TEST_F(NodeTest, ReparentingKeepsTheWorldPlaceWhenAsked) {
    Scene scene("s");
    Node& left = scene.Root().AddChild("left");
    left.LocalPosition = {10, 0};
    Node& right = scene.Root().AddChild("right");
    right.LocalPosition = {-5, 2};
    right.LocalScale = {2, 2};
    Node& item = left.AddChild("item");
    item.LocalPosition = {1, 1};
    // The world place is (10 + 1, 0 + 1) = (11, 1). Under right, at (-5, 2) with scale 2, that
    // needs the local position ((11 + 5) / 2, (1 - 2) / 2) = (8, -0.5).
    item.SetParent(right, -1, true);
    EXPECT_FLOAT_EQ(item.WorldPosition().X, 11);
    EXPECT_FLOAT_EQ(item.WorldPosition().Y, 1);
    // Without the flag the local position is kept as it is, so the 8 now counts from left: 10 + 8
    // = 18.
    item.SetParent(left);
    EXPECT_FLOAT_EQ(item.WorldPosition().X, 18);
}

TEST_F(NodeTest, TasksEndWithTheirOwner) {
    auto& runtime = Runtime::Instance();
    int steps = 0;
    Scene scene("s");
    scene.Activate();
    Node& node = scene.Root().AddChild();
    auto& owner = node.Add<Recorder>(Journal);
    // The counter is a parameter, not a capture: a coroutine frame keeps its parameters, while
    // captures stay behind in the lambda object.
    auto counting = [](int& counter) -> FrameTask {
        while (true) {
            ++counter;
            co_await NextFrame{};
        }
    };
    runtime.StartTask(owner, counting(steps));
    runtime.Tasks().StepAll();
    node.Destroy();
    // The owner is doomed but not yet freed, and its task must already stand still, so steps stays
    // at 1.
    runtime.Tasks().StepAll();
    scene.DestroyPending();
    runtime.Tasks().StepAll();
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(runtime.Tasks().Count(), 0U);
}

} // namespace
} // namespace Brindlemoor::Engine
