/*
 * Checks the service that polls the back-end for mail and hands each message to the handlers
 * subscribed to its type. A fake request queue records what the service sends, and the tests
 * advance time with step() and then answer, fail or ignore the recorded request. Answers are built
 * in two layers: each record is JSON text inside a ServerMessage, and the inbox around the
 * messages is MessagePack. Message types are matched by the last part of the class name, such as
 * GiftMail for Tests.Mail.GiftMail.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "backend/records/ServerMessage.h"
#include "backend/records/ServerMessagesInbox.h"
#include "backend/requests/IRequestQueue.h"
#include "backend/services/BackendMailingService.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::backend {
namespace {

class GiftMail : public rt::Object {
    FOX_INLINE_CLASS(GiftMail, "Tests.Mail.GiftMail", rt::Object)
public:
    int Amount = 0;
    // A missing or non-numeric Amount throws, so a malformed record cannot pass as an amount of 0.
    void ReadJson(const nlohmann::json& json) { Amount = json.at("Amount").get<int>(); }
};

class NewsMail : public rt::Object {
    FOX_INLINE_CLASS(NewsMail, "Tests.Mail.NewsMail", rt::Object)
public:
    std::string Text;
    void ReadJson(const nlohmann::json& json) { Text = json.at("Text").get<std::string>(); }
};

// Another record under GiftMail's short name.
class OtherGiftMail : public rt::Object {
    FOX_INLINE_CLASS(OtherGiftMail, "Tests.Other.GiftMail", rt::Object)
public:
    void ReadJson(const nlohmann::json&) {}
};

// Keeps what was asked and answers when the test says.
class MailQueueFake final : public rt::Object, public IRequestQueue {
    FOX_INLINE_CLASS(MailQueueFake, "Tests.MailQueueFake", rt::Object, IRequestQueue)
public:
    struct Sent {
        std::string method;
        std::shared_ptr<S::Request> header;
        CompleteHandler onComplete;
    };
    // Nothing is answered here. The handler is kept in sent until a test calls it, which lets a
    // request stay open for as long as the test needs.
    std::shared_ptr<RequestQueueItem> SendRequest(const std::string& methodName,
                                                  std::shared_ptr<S::Request> header,
                                                  CompleteHandler onComplete, rt::Nullable<rt::Bytes>,
                                                  rt::Nullable<rt::Bytes>, bool) override {
        sent.push_back({methodName, std::move(header), std::move(onComplete)});
        return std::make_shared<RequestQueueItem>();
    }
    void CancelRequest(const std::shared_ptr<RequestQueueItem>&) override {}
    FailedEvent& OnFailed() override { return failed; }
    bool IsFrozen() const override { return false; }

    std::vector<Sent> sent;
    FailedEvent failed;
};

// The JSON is copied as it stands and not checked, so a test can pass broken text.
std::shared_ptr<S::ServerMessage> MailMessageOf(const char* type, const std::string& json) {
    auto message = std::make_shared<S::ServerMessage>();
    message->MessageType = std::string(type);
    message->Data = rt::Bytes(json.begin(), json.end());
    return message;
}

std::shared_ptr<S::DataCollection> MailInboxOf(std::vector<std::shared_ptr<S::ServerMessage>> messages) {
    auto inbox = std::make_shared<S::ServerMessagesInbox>();
    inbox->Messages = std::move(messages);
    auto data = std::make_shared<S::DataCollection>();
    data->Data = platform::MessagePackSerializer::Serialize(inbox);
    return data;
}

class BackendMailingServiceTest : public core::testing::CoreEngineTest {
protected:
    // The queue and the frame provider are registered before BuildUp, so that they are there to be
    // injected, and Load comes last because it needs the finished service.
    BackendMailingServiceTest() {
        container().RegisterInstance<IRequestQueue>(queue);
        provider = engine::GameObject::Create("Frames")->AddComponent<core::UnityEventProvider>();
        container().RegisterInstance(core::ShareEngineObject(provider));
        container().BuildUp(service);
        service->Load();
    }

    // Answers the latest request. The handler is copied out of the list first, so the call does
    // not depend on an element that would move if another request were appended meanwhile.
    void Answer(std::shared_ptr<S::DataCollection> data) {
        ASSERT_FALSE(queue->sent.empty());
        auto handler = queue->sent.back().onComplete;
        handler(std::make_shared<S::Response>(), data);
    }

    std::shared_ptr<MailQueueFake> queue = std::make_shared<MailQueueFake>();
    core::UnityEventProvider* provider = nullptr;
    std::shared_ptr<BackendMailingService> service = std::make_shared<BackendMailingService>();
};

TEST_F(BackendMailingServiceTest, PollsOnlyWhileSomeoneListensOneRequestAtATime) {
    step().RunFor(2.0);
    EXPECT_TRUE(queue->sent.empty());

    const auto gift = service->Subscribe<GiftMail>([](const std::shared_ptr<GiftMail>&) {});
    EXPECT_TRUE(log().Contains("start checking for incoming mail"));
    // The count is taken after the first subscription has logged its start, so a second start
    // would show as an extra line.
    const std::size_t lines = log().Lines().size();
    const auto news = service->Subscribe<NewsMail>([](const std::shared_ptr<NewsMail>&) {});
    EXPECT_EQ(log().Lines().size(), lines) << "a second type starts nothing";

    // The poll delay lies between 0.4 and 0.6 seconds: nothing is sent after the first step, and
    // one request is out after a further 0.2.
    step().RunFor(0.4);
    EXPECT_TRUE(queue->sent.empty());
    step().RunFor(0.2);
    ASSERT_EQ(queue->sent.size(), 1u);
    EXPECT_EQ(queue->sent[0].method, "GetServerInbox");
    ASSERT_NE(queue->sent[0].header->GetServerMessagesInbox, nullptr);
    EXPECT_FALSE(queue->sent[0].header->GetServerMessagesInbox->GetBroadcasts);

    // No answer yet: no second request, however long the back-end takes.
    step().RunFor(3.0);
    EXPECT_EQ(queue->sent.size(), 1u);
    Answer(nullptr);
    // The delay runs from the answer, not from the previous request. Over three seconds have
    // passed since that request, yet 0.4 seconds after the answer there is still no new one.
    step().RunFor(0.4);
    EXPECT_EQ(queue->sent.size(), 1u);
    step().RunFor(0.2);
    EXPECT_EQ(queue->sent.size(), 2u);

    // A refused answer never completes; its failure restarts the count.
    queue->failed.Invoke(std::make_shared<S::Response>(), std::runtime_error("refused"));
    step().RunFor(0.6);
    EXPECT_EQ(queue->sent.size(), 3u);
    Answer(nullptr);

    // One listener remains after this, so polling goes on; it stops when the last one leaves.
    service->Unsubscribe<GiftMail>(gift);
    EXPECT_FALSE(log().Contains("stop checking for incoming mail"));
    service->Unsubscribe<NewsMail>(news);
    EXPECT_TRUE(log().Contains("stop checking for incoming mail"));
    step().RunFor(2.0);
    EXPECT_EQ(queue->sent.size(), 3u);
}

TEST_F(BackendMailingServiceTest, DeliversSubscribedTypesInOrderAndDropsTheRestAfterBadJson) {
    std::vector<std::string> got;
    service->Subscribe<GiftMail>(
        [&](const std::shared_ptr<GiftMail>& m) { got.push_back("gift " + std::to_string(m->Amount)); });
    const auto news = service->Subscribe<NewsMail>(
        [&](const std::shared_ptr<NewsMail>& m) { got.push_back("news " + m->Text); });
    // Subscribed and removed again, so the news message below has no handler although its type was
    // once known.
    service->Unsubscribe<NewsMail>(news);
    step().RunFor(0.6);

    // Of the four messages only the two gifts arrive, in inbox order. The news message has no
    // listener and the third has an empty type, and neither stops the ones after it.
    Answer(MailInboxOf({MailMessageOf("GiftMail", R"({"Amount":3})"),
                        MailMessageOf("NewsMail", R"({"Text":"x"})"), MailMessageOf("", R"({"Amount":9})"),
                        MailMessageOf("GiftMail", R"({"Amount":5})")}));
    EXPECT_EQ(got, (std::vector<std::string>{"gift 3", "gift 5"}));

    got.clear();
    step().RunFor(0.6);
    // Messages are decoded one at a time as they are delivered: the first gift arrives, the second
    // fails to parse, and the valid third is dropped with it.
    Answer(MailInboxOf({MailMessageOf("GiftMail", R"({"Amount":1})"), MailMessageOf("GiftMail", "{not json"),
                        MailMessageOf("GiftMail", R"({"Amount":2})")}));
    EXPECT_EQ(got, (std::vector<std::string>{"gift 1"}));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Error with server inbox messages: "));

    // A failing handler costs its own message only.
    got.clear();
    // Unlike bad JSON, an exception from a handler is logged and the delivery moves on to the next
    // message.
    service->Subscribe<NewsMail>([](const std::shared_ptr<NewsMail>&) { throw std::runtime_error("boom"); });
    step().RunFor(0.6);
    Answer(MailInboxOf(
        {MailMessageOf("NewsMail", R"({"Text":"a"})"), MailMessageOf("GiftMail", R"({"Amount":7})")}));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Inbox message handlers error boom"));
    EXPECT_EQ(got, (std::vector<std::string>{"gift 7"}));

    // Bytes that are no inbox at all.
    auto garbage = std::make_shared<S::DataCollection>();
    // MessagePack assigns no meaning to the byte 0xc1, so decoding fails at the very start.
    garbage->Data = rt::Bytes{0xc1, 0x00};
    step().RunFor(0.6);
    // The bad JSON above logged the same error text, so the log is emptied to make the check below
    // prove this failure.
    log().Clear();
    Answer(garbage);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Error with server inbox messages: "));
}

TEST_F(BackendMailingServiceTest, OneShortNameIsOneRecordTypeAndUnloadStopsPolling) {
    service->Subscribe<GiftMail>([](const std::shared_ptr<GiftMail>&) {});
    // Both classes shorten to GiftMail. The name is already bound to the first record type, so the
    // second subscription throws instead of receiving objects of the wrong class.
    EXPECT_THROW(service->Subscribe<OtherGiftMail>([](const std::shared_ptr<OtherGiftMail>&) {}),
                 std::bad_cast);
    // The subscription is still held here, so it is the unload alone that ends the polling.
    service->Unload();
    EXPECT_FALSE(service->Updating());
    step().RunFor(2.0);
    EXPECT_TRUE(queue->sent.empty());
}

// The service may go before the queue answers.
TEST_F(BackendMailingServiceTest, AnAnswerAfterTheServiceIsGoneIsIgnored) {
    service->Subscribe<GiftMail>([](const std::shared_ptr<GiftMail>&) {});
    step().RunFor(0.6);
    ASSERT_EQ(queue->sent.size(), 1u);
    // Kept by the test, as the queue would keep it, so it outlives the service.
    auto handler = queue->sent[0].onComplete;
    service.reset();
    // No expectation follows: the test holds if this call returns without a crash or an exception.
    handler(std::make_shared<S::Response>(), MailInboxOf({MailMessageOf("GiftMail", R"({"Amount":1})")}));
}

}  // namespace
}  // namespace fox::backend
