/*
 * Drives a RequestQueueEventProcessor through the events of a request queue and checks how it
 * reacts: a fatal state with a frozen queue and a dialog, a connection problem that can be
 * retried, or a countdown to maintenance. Each test builds the processor with Make and then raises
 * an event, through the fixture's helpers such as Fail, Problem and OtherReply or by invoking the
 * event itself. Platform and UseLocalState are set before Make. Closed screens leave the lists
 * only after the engine has stepped, so the tests step before they expect an empty list.
 */
#include <gtest/gtest.h>

#include "backend/events/RequestQueueEventProcessor.h"
#include "backend/records/HashMismatchInfo.h"
#include "backend/requests/PlayerPrefKeys.h"
#include "backend/tests/events/EventsTestSupport.h"
#include "core/ui/GenericStatusMessage.h"
#include "runtime/TimeSpan.h"

namespace fox::backend::testing {
namespace {

class RequestQueueEventProcessorTest : public EventsTest {
protected:
    RequestQueueEventProcessor& Make() { return MakeProcessor<RequestQueueEventProcessor>(); }
};

TEST_F(RequestQueueEventProcessorTest, AFatalAnswerFreezesTheQueueOnceAndShowsItsDialog) {
    struct Case {
        const char* what;
        S::ResponseCode code;
        std::string debugInfo;
        engine::RuntimePlatform platform;
        std::string caption;
        std::string description;
        bool cantClose;
    };
    // Only the hash case carries debug info: both states packed as JSON. The other cases pass an
    // empty string.
    S::HashMismatchInfo mismatch;
    mismatch.Client = "client-state";
    mismatch.Server = "server-state";
    // WRONG_CLIENT_VERSION has one caption but a description for each platform. LOST_COMMANDS and
    // WRONG_SESSION share caption and description and differ only in the code put in parentheses.
    // Of these cases, the wrong serial number alone leaves the dialog closable.
    const std::vector<Case> cases = {
        {"hash", S::ResponseCode::HASH_CHECK_FAILED, mismatch.ToJson(), engine::RuntimePlatform::Android,
         "SystemErrorHashMismatch", "SystemErrorHashMismatchDescription", true},
        {"android", S::ResponseCode::WRONG_CLIENT_VERSION, "", engine::RuntimePlatform::Android,
         "SystemErrorWrongVersionCaption", "SystemErrorWrongVersionAndroid", true},
        {"ios", S::ResponseCode::WRONG_CLIENT_VERSION, "", engine::RuntimePlatform::IPhonePlayer,
         "SystemErrorWrongVersionCaption", "SystemErrorWrongVersionIos", true},
        {"lost", S::ResponseCode::LOST_COMMANDS, "", engine::RuntimePlatform::Android,
         "SystemServerErrorProcessingRequest", "SystemServerErrorWrongSession (LOST_COMMANDS)", true},
        {"session", S::ResponseCode::WRONG_SESSION, "", engine::RuntimePlatform::Android,
         "SystemServerErrorProcessingRequest", "SystemServerErrorWrongSession (WRONG_SESSION)", true},
        {"maintenance", S::ResponseCode::SERVER_MAINTENANCE, "", engine::RuntimePlatform::Android,
         "SystemServerMaintenanceCaption", "SystemServerMaintenanceDescription", true},
        {"serial", S::ResponseCode::WRONG_REQUEST_SERIAL_NUMBER, "", engine::RuntimePlatform::Android,
         "SystemServerErrorProcessingRequest", "Can't process request: wrong request serial number", false},
    };
    // Kept across the loop so that the next case can destroy the processor of the one before; null
    // on the first pass.
    RequestQueueEventProcessor* processor = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh run for each case: the fatal state lasts the whole run.
        if (processor) engine::Object::DestroyImmediate(processor->gameObject());
        // Dialogs left by the previous case must be gone before this one counts exactly one; the
        // step lets the closing take effect.
        for (auto* d : Dialogs()) gui->Close(d->gameObject());
        step().Step();
        // The previous case froze the old queue. The new one goes into both the fixture's member
        // and the container before Make, so the processor and the checks below work on the same
        // queue.
        queue = std::make_shared<RequestQueue>();
        container().RegisterInstance<RequestQueue>(queue);
        engine().application().SetPlatform(c.platform);
        auto& p = Make();
        processor = &p;

        // For the wrong serial number the failure's own text becomes the dialog's description, so
        // it has to match the table. The other cases show fixed keys, and this text does not
        // appear in their dialogs.
        const std::string text = c.code == S::ResponseCode::WRONG_REQUEST_SERIAL_NUMBER
                                     ? "Can't process request: wrong request serial number"
                                     : "Can't process request - bad server response code";
        Fail(c.code, text, c.debugInfo);
        EXPECT_TRUE(queue->IsFrozen());
        EXPECT_TRUE(p.CriticalError());
        ASSERT_EQ(Dialogs().size(), 1u);
        const auto* box = Dialogs()[0];
        EXPECT_EQ(box->Caption(), c.caption);
        EXPECT_EQ(box->Description(), c.description);
        EXPECT_EQ(box->Def().CantClose, c.cantClose);
        EXPECT_FALSE(box->IsAutoHide());

        // A second fatal answer only logs.
        log().Clear();
        Fail(S::ResponseCode::BANNED, "banned");
        EXPECT_EQ(Dialogs().size(), 1u);
        // The log was cleared just before, so this warning can only come from the second failure.
        EXPECT_TRUE(log().Contains(engine::LogType::Warning, "TaskInitRequestQueue: {"));
    }
}

// The JSON in the debug info is taken apart again, and each state is logged under its own prefix.
TEST_F(RequestQueueEventProcessorTest, HashMismatchLogsBothStates) {
    Make();
    S::HashMismatchInfo mismatch;
    mismatch.Client = "client-state";
    mismatch.Server = "server-state";
    Fail(S::ResponseCode::HASH_CHECK_FAILED, "hash", mismatch.ToJson());
    EXPECT_TRUE(log().Contains("Server state: server-state"));
    EXPECT_TRUE(log().Contains("Client state: client-state"));
}

TEST_F(RequestQueueEventProcessorTest, OldVersionButtonOpensThePlatformStorePage) {
    std::vector<std::string> opened;
    auto saved = RequestQueueEventProcessor::OpenUrl;
    // OpenUrl is a static hook, so the test can record the address in a vector where a real run
    // would leave the application.
    RequestQueueEventProcessor::OpenUrl = [&](const std::string& url) { opened.push_back(url); };
    engine().application().SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    auto& p = Make();
    Fail(S::ResponseCode::WRONG_CLIENT_VERSION, "old");
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs()[0]->Def().ButtonALabel, "SystemErrorWrongVersionUpdate");
    EXPECT_TRUE(Dialogs()[0]->Def().ShowIdentity);
    Dialogs()[0]->OnPressA();
    // The platform was set to IPhonePlayer before Make, so the button must pick the iOS address,
    // and open it once for one press.
    EXPECT_EQ(opened, std::vector<std::string>{p.IosMarketUrl});
    EXPECT_EQ(Dialogs().size(), 1u);  // it does not hide itself
    RequestQueueEventProcessor::OpenUrl = saved;
}

// Without a short id the player is named by the first group of the Guid, here 0f8fad5b. Once
// ShortId is 4711 the dialog shows that number, although the processor was made earlier: the id is
// read when the failure arrives.
TEST_F(RequestQueueEventProcessorTest, BanAndDialogsNameThePlayerByTheShortIdOnly) {
    const rt::Guid player = rt::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    queue->PlayerId(player);
    auto& p = Make();
    EXPECT_EQ(p.PlayerIdText(), "0f8fad5b");
    queue->ShortId(4711);
    Fail(S::ResponseCode::BANNED, "banned", "cheating");
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs()[0]->Caption(), "SystemUserBannedCaption");
    // The exact match also shows that the debug info "cheating" does not reach the player.
    EXPECT_EQ(Dialogs()[0]->Description(), "SystemUserBannedDesc\nID=4711.");
    EXPECT_EQ(Dialogs()[0]->Description().find(player.ToString()), std::string::npos);
    // The id already stands in the description, so the dialog has no separate line for it.
    EXPECT_EQ(Dialogs()[0]->PlayerIdLine(), "");
    EXPECT_TRUE(Dialogs()[0]->Def().CantClose);
}

TEST_F(RequestQueueEventProcessorTest, NoResponseAndSharedLogicErrorsAreFatalAndClosable) {
    Make();
    // The exception's text is shown unchanged as the description. Unlike most failures with a
    // response code, this one leaves the dialog closable, yet the queue is frozen all the same.
    queue->OnFailed().Invoke(nullptr, std::runtime_error("no reply"));
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs()[0]->Caption(), "SystemErrorNoServerResponse");
    EXPECT_EQ(Dialogs()[0]->Description(), "no reply");
    EXPECT_FALSE(Dialogs()[0]->Def().CantClose);
    EXPECT_TRUE(queue->IsFrozen());
}

TEST_F(RequestQueueEventProcessorTest, SharedLogicExceptionEntersTheFatalState) {
    auto& p = Make();
    // The event is static and belongs to no queue, so shared logic can report a failure without
    // any request being involved.
    RequestQueueEventProcessor::OnSharedLogicExceptionEvent.Invoke("rules broke");
    EXPECT_TRUE(p.CriticalError());
    EXPECT_TRUE(queue->IsFrozen());
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs()[0]->Caption(), "SystemErrorException");
    EXPECT_EQ(Dialogs()[0]->Description(), "rules broke");
    engine::Object::DestroyImmediate(p.gameObject());
    // The static event outlives each processor. One that stayed subscribed after its destruction
    // would be called through a dead object by the next Invoke.
    EXPECT_TRUE(RequestQueueEventProcessor::OnSharedLogicExceptionEvent.Empty());
}

TEST_F(RequestQueueEventProcessorTest, WithLocalStateNothingIsAttached) {
    // Has to be set before Make, because the processor decides then whether to subscribe at all.
    // The three calls below cover a failed answer, a connection problem and a shared logic
    // exception.
    config->UseLocalState = true;
    auto& p = Make();
    Fail(S::ResponseCode::WRONG_SESSION, "session");
    Problem();
    RequestQueueEventProcessor::OnSharedLogicExceptionEvent.Invoke("x");
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_FALSE(p.CriticalError());
    EXPECT_FALSE(queue->IsFrozen());
}

TEST_F(RequestQueueEventProcessorTest, ConnectionProblemKeepsOneDialogWithRetry) {
    auto& p = Make();
    // A waiting request, so that the effect of the retry button can be read from its next attempt
    // time.
    auto item = queue->SendRequest("SyncTime", nullptr, {}, {}, {}, false);
    Problem();
    Problem();
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs()[0]->Caption(), "SystemConnectionProblemCaption");
    EXPECT_EQ(Dialogs()[0]->Def().ButtonALabel, "SystemConnectionProblemRetry");
    // A connection problem is not fatal: the queue stays usable and the same request is tried
    // again.
    EXPECT_FALSE(queue->IsFrozen());
    Dialogs()[0]->OnPressA();
    step().Step();
    EXPECT_TRUE(Dialogs().empty());
    // Retry schedules the next attempt about one second ahead and does not send at once: pressed
    // at 10.0 s, it gives a value from 10.9 to 11.1.
    EXPECT_NEAR(item->NextAttemptTimestamp, engine::Time::realtimeSinceStartupAsDouble() + 1.0, 0.1);
    // Closed counts as not open: the next problem opens a new one, the next OK reply closes it.
    Problem();
    ASSERT_EQ(Dialogs().size(), 1u);
    OtherReply();
    step().Step();
    EXPECT_TRUE(Dialogs().empty());
    // The processor must also drop its own pointer to the closed dialog, or the next problem would
    // take it for an open one.
    EXPECT_EQ(p.ConnectionProblemMessageBox(), nullptr);
}

TEST_F(RequestQueueEventProcessorTest, MaintenanceCountsDownAndThenFreezes) {
    auto& p = Make();
    auto reply = Reply();
    const std::int64_t now = engine::Time::UtcNowTicks();
    // The timestamp is an absolute UTC time in ticks. 120 seconds ahead gives the 00:02:00
    // expected in the log.
    reply->MaintenanceTimestamp = now + 120 * rt::TimeSpan::TicksPerSecond;
    OtherReply(reply);
    EXPECT_TRUE(log().Contains("Maintenance begin in 00:02:00"));
    step().Step();
    ASSERT_NE(p.StatusMessage(), nullptr);
    EXPECT_EQ(gui->ScreensOf<core::GenericStatusMessage>().size(), 1u);
    EXPECT_EQ(p.StatusMessage()->Message(), "SystemMaintenanceBeginsIn");
    ASSERT_TRUE(p.TimeToMaintenance());
    EXPECT_LE(p.TimeToMaintenance()->TotalSeconds(), 120.0);
    // 60 of the 120 seconds pass, so about 60 remain and nothing is frozen yet. The 61 seconds
    // that follow bring the total past 121, beyond the announced moment.
    step().RunFor(60.0, 0.5);
    EXPECT_NEAR(p.TimeToMaintenance()->TotalSeconds(), 60.0, 1.0);
    EXPECT_FALSE(queue->IsFrozen());
    step().RunFor(61.0, 0.5);
    EXPECT_TRUE(queue->IsFrozen());
    EXPECT_EQ(p.StatusMessage(), nullptr);
    // The pointer is cleared at once, but the screen itself needs one more step to disappear.
    step().Step();
    EXPECT_TRUE(gui->ScreensOf<core::GenericStatusMessage>().empty());
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs()[0]->Caption(), "SystemServerMaintenanceCaption");
    // Further steps after the deadline must neither bring the countdown back nor open a second
    // dialog.
    step().RunFor(5.0, 0.5);
    EXPECT_TRUE(gui->ScreensOf<core::GenericStatusMessage>().empty());
    EXPECT_EQ(Dialogs().size(), 1u);
}

TEST_F(RequestQueueEventProcessorTest, MaintenanceInThePastFreezesAtOnce) {
    auto& p = Make();
    auto reply = Reply();
    // One second in the past leaves nothing to count down, so the fatal state is entered while the
    // reply is handled, without any step.
    reply->MaintenanceTimestamp = engine::Time::UtcNowTicks() - rt::TimeSpan::TicksPerSecond;
    OtherReply(reply);
    EXPECT_TRUE(p.CriticalError());
    EXPECT_TRUE(queue->IsFrozen());
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs()[0]->Caption(), "SystemServerMaintenanceCaption");
}

TEST_F(RequestQueueEventProcessorTest, NewDefinitionsAreFatalWithAnAutoHidingMessage) {
    auto& p = Make();
    queue->OnDefUpdate.Invoke(std::make_shared<S::DefsData>());
    EXPECT_TRUE(p.CriticalError());
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs()[0]->Caption(), "SystemDefinitionsUpdateCaption");
    // This message hides itself, unlike the dialogs for fatal response codes, although the state
    // behind it is just as final.
    EXPECT_TRUE(Dialogs()[0]->IsAutoHide());
    EXPECT_EQ(Dialogs()[0]->Def().Template, "GenericMessageBoxScreen");
}

}  // namespace
}  // namespace fox::backend::testing
