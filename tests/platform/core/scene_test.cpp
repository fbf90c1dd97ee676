/*
 * Exercises scene loading through a headless host: which objects live on, in what order the
 * callbacks run, and which objects the global lookups find. The fixture registers two scene
 * builders, loads scene 0 and runs one frame, so the tests start from a running Title scene with
 * an empty call log. Recorder components and the sceneLoaded listener append to the same list,
 * which turns the order of events into something a test can compare. A load asked for through the
 * scene manager is carried out at the end of a frame, so the tests run a frame before they look at
 * the new scene.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/core/host_fixture.h"
#include "platform/core/log.h"
#include "platform/core/recorder.h"

namespace {

using Calls = std::vector<std::string>;

// Two scenes: "Title" (index 0) with a surviving "Music" tree and a plain "Logo", and "Board"
// (index 3) with a "Cube".
class SceneTest : public HostTest {
protected:
    void SetUp() override {
        host.scenes().Register(0, "Title", [this] {
            auto& music = engine::CreateObject("Music");
            music.AddComponent<Recorder>(calls, "Music");
            // Track is a child of Music and is not marked itself; it outlives a load through its
            // marked parent.
            engine::CreateObject("Track", &music.transform());
            engine::DontDestroyOnLoad(music);
            engine::CreateObject("Logo").AddComponent<Recorder>(calls, "Logo");
        });
        host.scenes().Register(3, "Board", [this] {
            engine::CreateObject("Cube").AddComponent<Recorder>(calls, "Cube");
        });
        host.scenes().sceneLoaded.Subscribe(listener, [this](int index) {
            calls.push_back("loaded " + std::to_string(index) + " " + host.scenes().activeName());
        });
        host.LoadSceneNow(0);
        // The first frame uses up the one-time Start calls, so after the clear a test sees just
        // the calls of its own frames.
        driver.Frame();
        calls.clear();
    }

    // Owns the sceneLoaded subscription made in SetUp.
    engine::LifetimeOwner listener;
};

TEST_F(SceneTest, LoadingIsDeferredToTheEndOfTheFrame) {
    ASSERT_TRUE(host.scenes().Load("Board"));
    EXPECT_TRUE(host.scenes().loadPending());
    EXPECT_EQ(host.scenes().activeIndex(), 0);
    // Until the frame ends the old scene is still whole, even though a load is pending.
    EXPECT_NE(engine::FindObject("Logo"), nullptr);

    driver.Frame();
    EXPECT_EQ(host.scenes().activeIndex(), 3);
    EXPECT_EQ(host.scenes().activeName(), "Board");
    // The count is of registered scenes, not the highest index plus one: indices 0 and 3 give 2.
    EXPECT_EQ(host.scenes().sceneCount(), 2);
    EXPECT_FALSE(host.scenes().loadPending());
}

TEST_F(SceneTest, ALoadDestroysTheSceneButNotItsSurvivorsThenBuildsAndAnnouncesTheNewOne) {
    host.scenes().Load(3);
    host.RunFrame(0.001f);  // short of a fixed step
    // Both old behaviours finish their LateUpdate before the teardown. Music gets no OnDisable or
    // OnDestroy because it survives, and Cube is already awake and enabled when the listener hears
    // of scene 3. Cube has no Start here, as no frame has yet run with it.
    EXPECT_EQ(TakeCalls(), (Calls{"Music.Update", "Logo.Update", "Music.LateUpdate",
                                  "Logo.LateUpdate", "Logo.OnDisable", "Logo.OnDestroy",
                                  "Cube.Awake", "Cube.OnEnable", "loaded 3 Board"}));
    EXPECT_EQ(engine::FindObject("Logo"), nullptr);
    EXPECT_NE(engine::FindObject("Music"), nullptr);
    EXPECT_NE(engine::FindObject("Track"), nullptr);
    EXPECT_NE(engine::FindObject("Cube"), nullptr);
}

TEST_F(SceneTest, ReloadingTheActiveSceneBuildsItAfresh) {
    host.scenes().Load(0);
    driver.Frame();
    // The old Logo goes and a new one is built.
    int logos = 0;
    for (const auto& object : host.objects())
        logos += object->name() == "Logo" ? 1 : 0;
    EXPECT_EQ(logos, 1);
    EXPECT_EQ(host.scenes().activeIndex(), 0);
}

TEST_F(SceneTest, AnUnknownSceneIsRefusedWithALogLine) {
    struct Case {
        const char* line;
        std::function<bool(engine::SceneManager&)> request;
    };
    const Case cases[] = {
        {"there is no scene with index 7", [](auto& scenes) { return scenes.Load(7); }},
        {"there is no scene with index -1", [](auto& scenes) { return scenes.Load(-1); }},
        {"there is no scene named Editor", [](auto& scenes) { return scenes.Load("Editor"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        engine::LogCapture log;
        EXPECT_FALSE(c.request(host.scenes()));
        EXPECT_TRUE(log.Contains(c.line));
        // A refused request must also leave nothing queued, which would only show once a frame has
        // ended.
        driver.Frame();
        EXPECT_EQ(host.scenes().activeIndex(), 0);
        EXPECT_NE(engine::FindObject("Logo"), nullptr);
    }
    // The immediate load takes the same care: an unregistered index leaves the active scene in
    // place.
    host.LoadSceneNow(9);
    EXPECT_EQ(host.scenes().activeIndex(), 0);
}

TEST_F(SceneTest, FindSeesActiveObjectsOfTheLiveSceneAndTheSurvivors) {
    engine::FindObject("Music")->setTag("Audio");
    auto& hidden = engine::CreateObject("Hidden");
    hidden.setTag("Secret");
    hidden.SetActive(false);
    EXPECT_EQ(engine::FindObject("Hidden"), nullptr);
    EXPECT_EQ(engine::FindWithTag("Secret"), nullptr);
    // An active child of an inactive parent is inactive too.
    engine::CreateObject("Inner", &hidden.transform());
    // Inner is itself active, so the lookup has to consider its ancestors and not just its own
    // flag.
    EXPECT_EQ(engine::FindObject("Inner"), nullptr);

    host.scenes().Load(3);
    driver.Frame();
    // The tag was set before the load, so it shows that Music is the same object and not a rebuilt
    // one.
    EXPECT_EQ(engine::FindWithTag("Audio"), engine::FindObject("Music"));
    EXPECT_EQ(engine::FindObject("Cube")->name(), "Cube");
    // Music and Cube both carry a Recorder; the search yields the one on Music, which was created
    // first.
    EXPECT_EQ(engine::FindObjectOfType<Recorder>(),
              engine::FindObject("Music")->GetComponent<Recorder>());
}

TEST_F(HostTest, InstantiateNamesCopiesAfterTheirTemplateAndPlaceKeepsThePlainName) {
    const engine::Template wall{
        "Wall", [](engine::GameObject& root) { engine::CreateObject("Brick", &root.transform()); }};
    const engine::vec3 where{1.0f, 0.0f, -2.0f};
    auto& copy = engine::Instantiate(wall, where, engine::TurnAboutY(90.0f));
    auto& placed = host.Place(wall);

    EXPECT_EQ(copy.name(), "Wall(Clone)");
    EXPECT_EQ(placed.name(), "Wall");
    EXPECT_NE(copy.transform().Find("Brick"), nullptr);
    EXPECT_EQ(copy.transform().position(), where);
    // Brick sits at the root's origin, so the quarter turn does not shift it and the exact
    // comparison holds.
    EXPECT_EQ(copy.transform().Find("Brick")->position(), where);
}

}  // namespace
