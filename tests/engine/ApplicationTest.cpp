#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/FakeHttp.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {
// Asks to quit in the middle of a frame and counts the callbacks. The counters belong to the test
// and must be set before the first step, since Update writes through them.
struct QuitProbe : Component {
    int* quits = nullptr;
    int* updates = nullptr;
    void Update() override {
        ++*updates;
        Application::Current().Quit();
    }
    void OnApplicationQuit() override { ++*quits; }
};
}  // namespace

TEST(Application, QuitFinishesTheFrameThenQuitsTheWorld) {
    int quits = 0, updates = 0;
    World world;
    auto* probe = world.CreateNode("probe")->AddComponent<QuitProbe>();
    probe->quits = &quits;
    probe->updates = &updates;
    // Leaves an unsaved change in the store, so that the later check can only pass if quitting
    // saved it.
    world.prefs().SetInt("saved", 1);
    world.Step(0.02);
    EXPECT_TRUE(world.quitting());
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(world.prefs().HasPendingChanges()) << "quitting saves the store";
    // A world that has quit runs no more updates: the count stays at 1 after this step.
    world.Step(0.02);
    EXPECT_EQ(updates, 1);
}

TEST(Application, OpenUrlIsOnlyLogged) {
    World world;
    LogCapture log(world);
    world.application().OpenURL("https://example.invalid/privacy");
    EXPECT_EQ(world.application().openedUrls(), std::vector<std::string>{"https://example.invalid/privacy"});
    EXPECT_EQ(log.Count(LogKind::Log, "https://example.invalid/privacy"), 1);
}

TEST(Application, LanguageNamesComeFromTheLocale) {
    struct Case {
        const char* locale;
        const char* name;
    } cases[] = {{"de_DE.UTF-8", "German"}, {"pt_BR", "Portuguese"}, {"en", "English"}, {"C.UTF-8", "English"},
                 {"POSIX", "English"},      {"", "English"},         {"xx_YY", "Unknown"}, {"sr_RS@latin", "SerboCroatian"}};
    // The region, encoding and modifier do not matter: "pt_BR" is read as "pt" and "sr_RS@latin"
    // as "sr". "C", "POSIX" and an empty locale count as English, while an unlisted language gives
    // "Unknown".
    for (const Case& c : cases) EXPECT_EQ(Application::LanguageName(c.locale), c.name) << c.locale;
}

TEST(Http, TheFakeIsOfflineUnlessScriptedPerAddress) {
    FakeHttp http;
    auto offline = http.Get("https://api.invalid/a");
    // The request is done as soon as it is returned, so a routine waiting on it would not be held
    // up. Status 0 means that no response arrived.
    EXPECT_TRUE(offline->done());
    EXPECT_FALSE(offline->keepWaiting());
    EXPECT_EQ(offline->status, 0);
    EXPECT_EQ(offline->error, FakeHttp::OFFLINE);
    EXPECT_FALSE(offline->succeeded());

    // Answers are scripted by address alone: the POST below gets this one although no method was
    // named. It replaces the offline answer for later requests only.
    http.Respond("https://api.invalid/a", 200, "[1]");
    http.Fail("https://api.invalid/b", "timeout");
    auto ok = http.Send("POST", "https://api.invalid/a", {{"X-Test", "1"}}, "body", 5);
    EXPECT_TRUE(ok->succeeded());
    EXPECT_EQ(ok->body, "[1]");
    auto failed = http.Get("https://api.invalid/b");
    EXPECT_EQ(failed->error, "timeout");

    // Requests are kept in the order sent, the offline and the failed one included, so index 1 is
    // the POST.
    ASSERT_EQ(http.requests().size(), 3u);
    EXPECT_EQ(http.requests()[1]->method, "POST");
    EXPECT_EQ(http.requests()[1]->requestBody, "body");
    EXPECT_EQ(http.requests()[1]->timeoutSeconds, 5);
}

TEST(Http, FormPostsEncodeTheirFields) {
    FakeHttp http;
    auto r = http.PostForm("https://api.invalid/send",
                           {{"data[bundleId]", "com.x"}, {"data[eventName]", "a b&c=d"}, {"u", "\xC3\xA9"}});
    // Brackets, "&" and "=" inside names or values are escaped, a space becomes "+", and the two
    // UTF-8 bytes of the accented letter are escaped one by one. The "&" and "=" that separate
    // fields stay bare.
    EXPECT_EQ(r->requestBody, "data%5BbundleId%5D=com.x&data%5BeventName%5D=a+b%26c%3Dd&u=%C3%A9");
    EXPECT_EQ(r->headers, (HttpRequest::Headers{{"Content-Type", "application/x-www-form-urlencoded"}}));
}
