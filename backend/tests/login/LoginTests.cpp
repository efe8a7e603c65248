/*
 * Drives the player's login and the social login against a scripted social platform and a request
 * queue whose replies the tests give by hand. The service's login queues an InitRequest. The
 * provider's login then signs in on the platform, sends SetFacebookId and, when the binding is
 * refused, asks GetProfileByFacebookId whether to send a forced SetFacebookId. The fixture puts
 * platform, frame executor, provider and service in one container, so the tests and the code under
 * test see the same objects. Requests stay pending until a test answers them, and the platform's
 * part moves on only as frames are stepped.
 */
#include <gtest/gtest.h>

#include "backend/login/GooglePlayLoginProvider.h"
#include "backend/login/LoginService.h"
#include "backend/login/LoginTask.h"
#include "backend/login/SocialLoginTask.h"
#include "backend/records/GetProfileByFacebookIdResponse.h"
#include "backend/records/SetFacebookIdResponse.h"
#include "backend/tests/support/QueueEventsTest.h"
#include "core/frame/CoroutineExecutor.h"
#include "engine/core/Engine.h"
#include "engine/settings/PlayerPrefs.h"
#include "platform/codec/MessagePackSerializer.h"
#include "platform/social/ScriptedSocialPlatform.h"
#include "shared-logic/records/UserProfile.h"

namespace fox::backend::testing {
namespace {
using platform::ScriptedSocialPlatform;
using Outcome = ScriptedSocialPlatform::Outcome;

// Encodes a reply to SetFacebookId. A false success is the conflict that sends the provider on to
// the lookup. The id is filled in either way, with the sixteen bytes a Guid takes.
rt::Bytes Binding(bool success) {
    auto r = std::make_shared<S::SetFacebookIdResponse>();
    r->Success = success;
    r->NewPlayerId = rt::Bytes(16, 7);
    return platform::MessagePackSerializer::Serialize(r);
}

// Encodes a reply to the lookup. Only the result code is set, because the provider's next step is
// chosen by that code; the rest of the record stays as constructed.
rt::Bytes Lookup(S::GetProfileByFacebookIdCode code) {
    auto r = std::make_shared<S::GetProfileByFacebookIdResponse>();
    r->ResultCode = code;
    return platform::MessagePackSerializer::Serialize(r);
}

class LoginTest : public QueueEventsTest {
protected:
    // The platform and the executor go in as ready instances, the provider and the service as
    // types for the container to build. Tests repeat the last two registrations to begin again
    // with a fresh provider and service, as after a restart, while the platform, queue and
    // preferences carry over.
    LoginTest() {
        container().RegisterInstance<platform::ISocialPlatform>(social);
        // The executor is a component on a game object, so the coroutines it runs advance with the
        // engine's frames. Without stepping, a social login would not get past the platform's
        // sign-in.
        auto* executor = engine::GameObject::Create("Frames")->AddComponent<core::CoroutineExecutor>();
        container().RegisterInstance<core::ICoroutineExecutor>(
            core::ShareEngineObject<core::ICoroutineExecutor>(executor));
        container().RegisterSingleton<SocialLoginProvider, GooglePlayLoginProvider>();
        container().RegisterSingleton<LoginService>();
    }
    std::shared_ptr<LoginService> Service() { return container().Resolve<LoginService>(); }
    // The provider as the login service hands it over: with its services injected.
    std::shared_ptr<SocialLoginProvider> Provider() {
        // A null RequestQueue marks a provider that has not been injected yet. The check lets
        // tests call this at any point without injecting a second time into a provider that a
        // login is already using.
        auto provider = container().Resolve<SocialLoginProvider>();
        if (provider && !provider->RequestQueue) container().BuildUp(provider->GetType(), *provider);
        return provider;
    }
    // The default of 0 makes a preference that was never written read the same as one that says
    // the player has not cancelled.
    int Canceled() { return engine().playerPrefs().GetInt("UserCanceledSocialLogin", 0); }

    // Logs in (answering the init request) and runs the social login; the scripted answers go to
    // the binding and lookup requests in turn. Returns the provider's outcome.
    std::optional<bool> SocialLogin(std::vector<rt::Bytes> answers) {
        // Stays empty until the callback runs, so a login that never ends can be told from one
        // that ends with false.
        std::optional<bool> outcome;
        Service()->Login([] {});
        Answer(Queued("InitRequest").at(0));
        Provider()->Login([&](bool ok) { outcome = ok; });
        // Sixty frames bound the wait, so a login that hangs gives an empty outcome instead of an
        // endless loop. The loop also ends as soon as the callback has set the outcome.
        for (int frame = 0; frame < 60 && !outcome; ++frame) {
            step().Step();
            for (const std::string method : {"SetFacebookId", "GetProfileByFacebookId"}) {
                for (auto& item : Queued(method)) {
                    // Recorded before it is answered, so the list keeps the order of the requests
                    // and also holds one that had no scripted answer.
                    sent.push_back(item);
                    EXPECT_FALSE(answers.empty()) << method;
                    // A request beyond the script has already failed the test above; leaving here
                    // keeps front() from being called on an empty vector.
                    if (answers.empty()) return outcome;
                    rt::Bytes data = answers.front();
                    answers.erase(answers.begin());
                    Answer(item, Reply(), data);
                }
            }
        }
        // Answers left over mean that the provider sent fewer requests than the branch calls for.
        // The log is printed because it shows where the login stopped.
        EXPECT_TRUE(answers.empty()) << ::testing::PrintToString(log().Lines());
        return outcome;
    }
    std::vector<std::string> Methods() const {
        std::vector<std::string> out;
        for (const auto& item : sent) out.push_back(item->Method);
        return out;
    }

    // Shared with the container, so a test can change the outcome or make a call fail after the
    // services have been registered.
    std::shared_ptr<ScriptedSocialPlatform> social = std::make_shared<ScriptedSocialPlatform>();
    // Grows over successive calls of SocialLogin; a test that runs several logins clears it
    // between them.
    std::vector<std::shared_ptr<RequestQueueItem>> sent;
};

TEST_F(LoginTest, LoginInstallsTheBackEndsProfile) {
    // Set to true first, so that the check after the login proves that Login itself turns the
    // local state off.
    config->UseLocalState = true;
    const rt::Guid player = rt::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    queue->PlayerId(player);
    bool done = false;
    Service()->Login([&] { done = true; });
    EXPECT_FALSE(config->UseLocalState);
    auto init = Queued("InitRequest");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_NE(init[0]->Header->InitRequest, nullptr);
    EXPECT_FALSE(done);

    auto profile = std::make_shared<S::UserProfile>();
    profile->CommandSerialNumber = 41;
    profile->Version = 3;
    // Set before the reply is given, because answering runs the rest of the login, and that logs
    // the short id as the player's id after login.
    queue->ShortId(12345);
    // The profile travels in the LZ4 form, unlike the SetFacebookId and lookup replies above,
    // which use the plain serializer.
    Answer(init[0], Reply(), platform::LZ4MessagePackSerializer::Serialize(profile));
    EXPECT_TRUE(done);
    auto installed = container().Resolve<S::UserProfile>();
    ASSERT_NE(installed, nullptr);
    EXPECT_EQ(installed->CommandSerialNumber, 41);
    EXPECT_EQ(installed->Version, 3);
    EXPECT_TRUE(log().Contains("init request completed"));
    // The device's log names the player by the short forms only.
    EXPECT_TRUE(log().Contains("Player ID before login: 0f8fad5b"));
    EXPECT_TRUE(log().Contains("Player ID after login: 12345"));
    for (const std::string& line : log().Lines())
        EXPECT_EQ(line.find(player.ToString()), std::string::npos) << line;
}

// A new player's id is chosen by the client and on the device before the login that creates the
// player is queued, so that a client killed before the reply finds the same player again.
TEST_F(LoginTest, ANewPlayersIdIsKeptBeforeItsLoginIsSent) {
    // The precondition of the test: only with an empty id does the login have to choose one.
    ASSERT_TRUE(queue->PlayerId().IsEmpty());
    engine().application().SetDeviceUniqueIdentifier("device-0123456789abcdef");
    Service()->Login([] {});
    ASSERT_EQ(Queued("InitRequest").size(), 1u);
    const rt::Guid chosen = queue->PlayerId();
    EXPECT_FALSE(chosen.IsEmpty());
    // A second PlayerPrefs on the same folder reads what has reached the disk. Asking the engine's
    // own instance could pass on a value still held in memory, which a killed client would lose.
    engine::PlayerPrefs reread(folder.path());
    EXPECT_EQ(reread.GetString("BackendPlayerId"), chosen.ToString());
    EXPECT_EQ(storage->strings.at("PlayerId"), chosen.ToString());
    // The device's id is the player's credential: the log shows its start only.
    EXPECT_TRUE(log().Contains("Device ID: device-0..."));
    for (const std::string& line : log().Lines()) {
        EXPECT_EQ(line.find("0123456789abcdef"), std::string::npos) << line;
        EXPECT_EQ(line.find(chosen.ToString()), std::string::npos) << line;
    }
    // A second login keeps it.
    Service()->Login([] {});
    EXPECT_EQ(queue->PlayerId(), chosen);
}

TEST_F(LoginTest, AnUnreadableProfileIsLoggedAndTheStartUpGoesOn) {
    bool done = false;
    Service()->Login([&] { done = true; });
    // 0xc1 is the one byte that MessagePack never uses, so decoding fails at the first byte. The
    // callback must run all the same, with no profile registered.
    Answer(Queued("InitRequest").at(0), Reply(), rt::Bytes{0xc1, 0x00});
    EXPECT_TRUE(done);
    EXPECT_EQ(container().Resolve<S::UserProfile>(), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Can't read the profile of the init reply: "));
}

TEST_F(LoginTest, EverySocialLoginBranch) {
    using Code = S::GetProfileByFacebookIdCode;
    // One path through the social login: the replies in the order they are used up, the outcome
    // given to the callback and the requests expected in order.
    struct Case {
        const char* what;
        std::vector<rt::Bytes> answers;
        bool outcome;
        std::vector<std::string> methods;
    };
    // A refused binding is decided by the lookup. USER_PROGRESS_NOT_FOUND leads to a second,
    // forced SetFacebookId, whose Success becomes the outcome; FACEBOOK_ID_NOT_FOUND ends with
    // false and OK ends with true, both without a third request. For example, the replies false,
    // USER_PROGRESS_NOT_FOUND, true give three requests and the outcome true.
    const std::vector<Case> cases = {
        {"bound", {Binding(true)}, true, {"SetFacebookId"}},
        {"conflict, other has no progress, forced ok",
         {Binding(false), Lookup(Code::USER_PROGRESS_NOT_FOUND), Binding(true)},
         true,
         {"SetFacebookId", "GetProfileByFacebookId", "SetFacebookId"}},
        {"conflict, forced fails",
         {Binding(false), Lookup(Code::USER_PROGRESS_NOT_FOUND), Binding(false)},
         false,
         {"SetFacebookId", "GetProfileByFacebookId", "SetFacebookId"}},
        {"conflict, id not found",
         {Binding(false), Lookup(Code::FACEBOOK_ID_NOT_FOUND)},
         false,
         {"SetFacebookId", "GetProfileByFacebookId"}},
        {"conflict, lookup ok",
         {Binding(false), Lookup(Code::OK)},
         true,
         {"SetFacebookId", "GetProfileByFacebookId"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with a new provider and service, so no login result is carried over
        // from the case before.
        container().RegisterSingleton<SocialLoginProvider, GooglePlayLoginProvider>();
        container().RegisterSingleton<LoginService>();
        sent.clear();
        log().Clear();
        EXPECT_EQ(SocialLogin(c.answers), std::optional<bool>(c.outcome));
        EXPECT_EQ(Methods(), c.methods);
        EXPECT_EQ(Provider()->SocialName, "Player One");
        EXPECT_EQ(*sent.at(0)->Header->SetFacebookIdRequest->FacebookId, "player-1");
        EXPECT_FALSE(sent.at(0)->Header->SetFacebookIdRequest->Forced);
        // Three requests occur only on the forced path, and there the last one must carry the flag
        // that the first one lacks.
        if (c.methods.size() == 3) {
            EXPECT_TRUE(sent.at(2)->Header->SetFacebookIdRequest->Forced);
        }
        EXPECT_TRUE(log().Contains(std::string("social platform end login success ") +
                                   (c.outcome ? "True" : "False")))
            << ::testing::PrintToString(log().Lines());
        // A binding that fails is not a cancelled sign-in. If it set the preference, the player
        // could not try the social login again.
        EXPECT_EQ(Canceled(), 0);
    }
}

TEST_F(LoginTest, ACancelledSignInIsPermanent) {
    social->outcome = Outcome::Cancelled;
    // The empty script is itself a check: SocialLogin fails on a request it has no answer for, so
    // a cancelled sign-in must send neither a binding nor a lookup.
    EXPECT_EQ(SocialLogin({}), std::optional<bool>(false));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(Canceled(), 1);
    EXPECT_FALSE(SocialLoginProvider::SocialLoginAvailable());
    EXPECT_EQ(social->authentications, 1);

    // A later run: still the init request, no platform call, and the social login task ends at once.
    container().RegisterSingleton<SocialLoginProvider, GooglePlayLoginProvider>();
    container().RegisterSingleton<LoginService>();
    // The platform would now accept the player, so only the stored cancellation can be what stops
    // the login.
    social->outcome = Outcome::Authenticated;
    Service()->Login([] {});
    EXPECT_EQ(Queued("InitRequest").size(), 1u);
    // Still the one activation of the first run; the second service login did not touch the
    // platform.
    EXPECT_EQ(social->activations, 1);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Social login is not available"));
    SocialLoginTask task;
    bool completed = false;
    task.OnComplete.Add([&](core::Task&) { completed = true; });
    task.Run();
    EXPECT_TRUE(completed);
    EXPECT_TRUE(Queued("SetFacebookId").empty());
}

TEST_F(LoginTest, ASecondLoginWhileOneIsRunningEndsAtOnceWithFalse) {
    // The platform holds its answer back until the test calls Answer, which keeps the first login
    // running while the second one is tried.
    social->outcome = Outcome::Pending;
    Service()->Login([] {});
    std::optional<bool> first, second;
    Provider()->Login([&](bool ok) { first = ok; });
    Provider()->Login([&](bool ok) { second = ok; });
    // The second caller is answered within its own call, before a frame has passed, and the first
    // login keeps its callback.
    EXPECT_EQ(second, std::optional<bool>(false));
    step().StepFrames(5);
    EXPECT_FALSE(first);
    social->Answer(true);
    step().StepFrames(2);
    ASSERT_EQ(Queued("SetFacebookId").size(), 1u);
    Answer(Queued("SetFacebookId")[0], Reply(), Binding(true));
    // No frame is stepped after the reply: the binding's answer ends the login directly.
    EXPECT_EQ(first, std::optional<bool>(true));
}

TEST_F(LoginTest, AnUnreadableNameAndAFailingPlatformAreSurvived) {
    // The name is only for display, so failing to read it must not fail the login; the fallback
    // name takes its place.
    social->nameFails = true;
    EXPECT_EQ(SocialLogin({Binding(true)}), std::optional<bool>(true));
    EXPECT_EQ(Provider()->SocialName, SocialLoginProvider::FallbackUserName);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Cant get user name!"));

    container().RegisterSingleton<SocialLoginProvider, GooglePlayLoginProvider>();
    container().RegisterSingleton<LoginService>();
    // An exception from the activation must stay inside the login. The init request is still
    // queued and its reply still completes the start-up, with the social result left at false.
    social->activateThrows = true;
    bool done = false;
    Service()->Login([&] { done = true; });
    Answer(Queued("InitRequest").at(0));
    EXPECT_TRUE(done);
    EXPECT_FALSE(Provider()->LoginResult());
}

TEST_F(LoginTest, LoginTaskCompletesWhenTheInitRequestIsAnswered) {
    LoginTask task;
    // The container is registered in itself through a weak pointer. A captured shared pointer
    // would make it own itself, and it would never be freed. This has to come before BuildUp,
    // which injects the container into the task.
    container().RegisterCustom<core::Container>(
        [weak = std::weak_ptr<core::Container>(container_)] { return weak.lock(); });
    container().BuildUp(task.GetType(), task);
    bool completed = false;
    task.OnComplete.Add([&](core::Task&) { completed = true; });
    task.Run();
    EXPECT_FALSE(completed);
    Answer(Queued("InitRequest").at(0));
    EXPECT_TRUE(completed);
    EXPECT_EQ(container().Resolve<IPlayerIdProvider>(), std::static_pointer_cast<IPlayerIdProvider>(queue));
    // The service now holds the container that holds it.
    container().Unregister<LoginService>();
}

TEST_F(LoginTest, LoginTaskWithoutItsContainerFailsWithoutLoggingIn) {
    // The task is not built up, so its container is not injected. Run has to report that through
    // OnFailed, naming the field, and must not queue a login.
    LoginTask task;
    std::string error;
    task.OnFailed.Add([&](core::Task&, const std::exception_ptr& e) {
        // An exception_ptr gives no access to its text, so it is rethrown here to read what().
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            error = x.what();
        }
    });
    task.Run();
    EXPECT_NE(error.find("_Container"), std::string::npos) << error;
    EXPECT_TRUE(Queued("InitRequest").empty());
}

TEST_F(LoginTest, SignOutMakesTheSocialLoginUnavailable) {
    EXPECT_EQ(SocialLogin({Binding(true)}), std::optional<bool>(true));
    bool signedOut = false;
    Provider()->SignOut([&](bool ok) { signedOut = ok; });
    EXPECT_EQ(social->signOuts, 1);
    EXPECT_TRUE(signedOut);
    // Signing out sets the same preference as a cancelled sign-in, so it closes the social login
    // to later runs as well.
    EXPECT_EQ(Canceled(), 1);
}

}  // namespace
}  // namespace fox::backend::testing
