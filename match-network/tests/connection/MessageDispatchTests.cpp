/*
 * Checks how a message travels in an envelope and reaches its handler. MessageWrapper puts a
 * message in the envelope field of its type and reads it back together with that type;
 * MessageHandlerProcessor uses such a type to choose the handler. The small message, envelope and
 * handler classes exist only for these tests, so no real protocol record is involved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "match-network/connection/MessageHandlerProcessor.h"
#include "match-network/connection/MessageHeader.h"
#include "match-network/connection/MessageWrapper.h"
#include "platform/codec/Record.h"

namespace fox::matchnet {
namespace {

class PingMessage : public rt::Object {
    FOX_INLINE_CLASS(PingMessage, "Tests.Dispatch.PingMessage", rt::Object)
};
class PongMessage : public rt::Object {
    FOX_INLINE_CLASS(PongMessage, "Tests.Dispatch.PongMessage", rt::Object)
};
// Exists to show that the match is by exact type: it could be stored in a PingMessage pointer, yet
// the wrapper must not do so.
class DerivedPing : public PingMessage {
    FOX_INLINE_CLASS(DerivedPing, "Tests.Dispatch.DerivedPing", PingMessage)
};

// A field-per-message envelope.
class TestEnvelope : public rt::Object {
    FOX_INLINE_CLASS(TestEnvelope, "Tests.Dispatch.TestEnvelope", rt::Object)
public:
    std::shared_ptr<PingMessage> Ping;
    std::shared_ptr<PongMessage> Pong;
    FOX_RECORD(TestEnvelope, FOX_KEY(0, Ping), FOX_KEY(1, Pong))
};

TEST(MessageWrapper, CarriesAMessageInTheFieldOfItsExactType) {
    MessageWrapper<TestEnvelope> wrapper;
    auto pong = std::make_shared<PongMessage>();
    auto wrapped = wrapper.WrapMessage(pong);
    EXPECT_EQ(wrapped->Pong, pong);
    EXPECT_EQ(wrapped->Ping, nullptr);
    // GetMessageData reports the type through this pointer, and the caller needs it to pick a
    // handler.
    const rt::Type* type = nullptr;
    EXPECT_EQ(wrapper.GetMessageData(*wrapped, type), pong);
    EXPECT_EQ(type, &rt::TypeOf<PongMessage>());

    // A type no field has (a subclass included) leaves the envelope empty, which reads back as nothing.
    auto empty = wrapper.WrapMessage(std::make_shared<DerivedPing>());
    EXPECT_EQ(empty->Ping, nullptr);
    EXPECT_EQ(empty->Pong, nullptr);
    EXPECT_EQ(wrapper.GetMessageData(*empty, type), nullptr);
    // The pointer still held PongMessage from the earlier read, so this shows that an empty
    // envelope clears it.
    EXPECT_EQ(type, nullptr);
}

TEST(MessageHeader, TextNamesActorAndClient) {
    EXPECT_EQ(MessageHeader("u", 3).ToString(), "ActorNr:3 ClientId:u");
}

class PingHandler : public MessageHandler<PingMessage> {
    FOX_INLINE_CLASS(PingHandler, "Tests.Dispatch.PingHandler", MessageHandlerWrapper)
public:
    // Static, because the processor creates the handler itself and the test has no instance to
    // look at.
    static inline int made = 0;
    static inline std::vector<std::string> seen;
    PingHandler() { ++made; }
    void MessageReceived(const std::shared_ptr<PingMessage>& message, const MessageHeader& header) override {
        // Records a null message as "null", so that a payload of the wrong type shows up in the
        // list.
        seen.push_back(message ? header.ToString() : "null");
    }
};
class OtherPingHandler : public MessageHandler<PingMessage> {
    FOX_INLINE_CLASS(OtherPingHandler, "Tests.Dispatch.OtherPingHandler", MessageHandlerWrapper)
public:
    void MessageReceived(const std::shared_ptr<PingMessage>&, const MessageHeader&) override {}
};

TEST(MessageHandlerProcessor, HandsEachMessageToTheOneCachedHandlerOfItsType) {
    EXPECT_TRUE(MessageHandlerProcessor::Handlers().empty());
    // Statics outlive a single run of the test, so a repeated run in one process needs them reset.
    PingHandler::made = 0;
    PingHandler::seen.clear();
    MessageHandlerProcessor processor({MessageHandlerProcessor::Entry<PingHandler>()});
    processor.ProcessMessage(&rt::TypeOf<PingMessage>(), std::make_shared<PingMessage>(),
                             MessageHeader("a", 1));
    // The type passed in selects the handler, not the object's own class. Here PingMessage selects
    // PingHandler, but the payload is a PongMessage, so the handler is called with null.
    processor.ProcessMessage(&rt::TypeOf<PingMessage>(), std::make_shared<PongMessage>(),
                             MessageHeader("b", 2));
    // No handler is listed for PongMessage, so this message is dropped without an error and leaves
    // no entry in the list.
    processor.ProcessMessage(&rt::TypeOf<PongMessage>(), std::make_shared<PongMessage>(),
                             MessageHeader("c", 3));
    // Two messages reached the handler, yet it was constructed once.
    EXPECT_EQ(PingHandler::made, 1);
    EXPECT_EQ(PingHandler::seen, (std::vector<std::string>{"ActorNr:1 ClientId:a", "null"}));

    // Two handlers for one message type are refused when the processor is constructed, before any
    // message arrives.
    EXPECT_THROW(MessageHandlerProcessor({MessageHandlerProcessor::Entry<PingHandler>(),
                                          MessageHandlerProcessor::Entry<OtherPingHandler>()}),
                 std::logic_error);
}

}  // namespace
}  // namespace fox::matchnet
