/*
 * Drives a MatchmakerMessageStream over a loopback TCP connection whose other end, a RawPeer,
 * sends and reads plain bytes, so both the frame format and the messages can be checked. A frame
 * is a four-byte little-endian length followed by JSON text. Reads that have to wait run on a
 * second thread while the test thread plays the peer or moves the ManualClock, so no test sits
 * through real seconds of silence. The serializer tests at the end need no connection: they turn
 * text into messages and back through the shared MatchmakerMessageSerializer instance.
 */
#include <gtest/gtest.h>

#include <future>
#include <string>

#include "core/logging/ScopedCaptureLog.h"
#include "match-network/protocol/matchmaker/MatchmakerMessageSerializer.h"
#include "match-network/protocol/matchmaker/MatchmakerMessageStream.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "match-network/tests/protocol/MatchmakerTestSupport.h"

namespace fox::matchnet::matchmaker::test {
namespace {

// A message whose text is exactly 37 bytes: {"Type":"<26 letters>"}.
struct AlphabetMessage : MatchmakerMessage {
    // The size adds up as 9 bytes for {"Type":" plus 26 letters plus 2 for the closing quote and
    // brace. Changing the text changes the length prefix that the write test expects.
    AlphabetMessage() { Type = "abcdefghijklmnopqrstuvwxyz"; }
    std::string ToJson() const override { return json::ToText(*this); }
    FOX_RECORD(AlphabetMessage, FOX_KEY(0, Type))
};

class StreamTest : public ::testing::Test {
protected:
    // Each test gets its own connection. TcpPair releases both descriptors from its sockets, so
    // from here on the stream works on one end and the peer on the other.
    StreamTest() {
        auto [a, b] = TcpPair();
        stream = std::make_unique<MatchmakerMessageStream>(a, clock.Clock());
        peer = std::make_unique<RawPeer>(b);
    }
    // Clock() returns a lambda that holds a pointer to this object, so it must outlive the stream.
    // Members are destroyed in reverse order, which is why it is declared first.
    ManualClock clock;
    std::unique_ptr<MatchmakerMessageStream> stream;
    std::unique_ptr<RawPeer> peer;
};

// A message of `Text`'s size and then 23 bytes.
struct BigMessage : MatchmakerMessage {
    explicit BigMessage(std::size_t size) : Text(size, 'x') { Type = "Big"; }
    std::string ToJson() const override { return json::ToText(*this); }
    std::string Text;
    FOX_RECORD(BigMessage, FOX_KEY(0, Type), FOX_KEY(1, Text))
};

// This is the payload only; Frame() puts the length in front of it. Reason 3 is read back as
// KickReason::Rebellion in the tests below.
const std::string kKickFrame = R"({"Type":"ServerClientKick","Reason":3})";

TEST_F(StreamTest, WritesTheLengthLittleEndianThenTheText) {
    stream->Write(AlphabetMessage());
    // 41 bytes are the 4 of the length and the 37 of the text; 37 is 0x25, and it comes first
    // because the low byte leads.
    const auto bytes = peer->ReadExactly(41);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 4),
              (std::vector<std::uint8_t>{0x25, 0, 0, 0}));
    EXPECT_EQ(std::string(bytes.begin() + 4, bytes.end()), R"({"Type":"abcdefghijklmnopqrstuvwxyz"})");
}

TEST_F(StreamTest, OneMessagePerFrameWhateverTheSegments) {
    auto two = Frame(kKickFrame);
    const auto second = Frame(R"({"Type":"ServerClientKick","Reason":1})");
    two.insert(two.end(), second.begin(), second.end());
    // Both frames go out in one write, so the bytes of the second may arrive together with the
    // first. The stream has to keep them for the next Read.
    peer->Send(two);
    auto first = std::dynamic_pointer_cast<ServerClientKick>(stream->Read());
    auto next = std::dynamic_pointer_cast<ServerClientKick>(stream->Read());
    ASSERT_TRUE(first && next);
    EXPECT_EQ(first->Reason, KickReason::Rebellion);
    EXPECT_EQ(next->Reason, KickReason::Timeout);

    // The opposite case: every byte is sent by itself, so even the four length bytes may come in
    // pieces. The read runs on its own thread because it has to wait between them.
    auto read = std::async(std::launch::async, [&] { return stream->Read(); });
    for (std::uint8_t byte : Frame(kKickFrame)) peer->Send({byte});
    auto split = std::dynamic_pointer_cast<ServerClientKick>(read.get());
    ASSERT_TRUE(split);
    EXPECT_EQ(split->Reason, KickReason::Rebellion);
}

TEST_F(StreamTest, FrameLengthsOutsideTheLimitFailBeforeAnyBuffer) {
    struct Case {
        std::int32_t length;
        const char* message;
    };
    // The first case is one byte above the default limit. Zero and negative lengths get a
    // different error, as no frame can have them.
    for (const Case& c : {Case{1000001, "Allocation size 1000001 exceeds the limit of 1000000"},
                          Case{-1, "Bad frame length -1"}, Case{0, "Bad frame length 0"}}) {
        // A connection of its own for each case keeps the remains of a failed read away from the
        // next one.
        auto [a, b] = TcpPair();
        MatchmakerMessageStream s(a, clock.Clock());
        RawPeer p(b);
        // Only the four length bytes are sent, with no payload after them. Read must therefore
        // decide from the length alone; if it waited for the text it would hang here, since the
        // clock stands still and the peer stays open.
        p.Send(Frame(c.length, ""));
        try {
            s.Read();
            ADD_FAILURE() << c.length;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(StreamTest, AFrameAboveTheLimitCannotBeWritten) {
    AlphabetMessage big;
    // The million letters alone reach the limit, and the JSON around them adds 11 bytes, so the
    // text is 1000011 bytes long. The error goes to the caller of Write.
    big.Type = std::string(1000000, 'x');
    EXPECT_THROW(stream->Write(big), std::logic_error);
}

// What the socket does not take at once waits in the stream, and the reader's wait for bytes sends
// it: the frames arrive whole and in order, and no write waits for the peer.
TEST_F(StreamTest, WritesDoNotWaitForThePeerAndGoOutWhileTheReaderWaits) {
    // 64 MiB is far above the roughly 10.8 MB written below, so the cap on queued bytes plays no
    // part in this test.
    stream->MaxQueuedBytes = 64u << 20;
    const BigMessage big(900000);
    for (int i = 0; i < 12; ++i) stream->Write(big);
    EXPECT_GT(stream->QueuedBytes(), 0u) << "a peer that has read nothing holds more than its buffers";
    // The peer's reads only make room in the socket. It is this pending Read that pushes the
    // queued rest out, so without it the loop below could wait forever for a frame.
    auto read = std::async(std::launch::async, [&] { return stream->Read(); });
    for (int i = 0; i < 12; ++i) EXPECT_EQ(peer->ReadFrame(), big.ToJson()) << i;
    EXPECT_EQ(stream->QueuedBytes(), 0u);
    // The reader is still waiting for a message of its own; this frame lets it return so that the
    // future can be collected.
    peer->Send(Frame(kKickFrame));
    EXPECT_NE(read.get(), nullptr);
}

// A peer that leaves more than the cap unread is dropped: the writer goes on at once, what was
// queued is let go, and later writes are dropped.
TEST_F(StreamTest, APeerThatDoesNotReadIsDroppedPastTheCap) {
    core::ScopedCaptureLog log;
    // The cap is 1048576 bytes: one waiting frame of about 900 KB fits, a second one brings the
    // queue to about 1.8 MB and goes past it.
    stream->MaxQueuedBytes = 1u << 20;
    const BigMessage big(900000);
    // How many frames the socket buffers swallow first depends on the system, so the loop writes
    // until the drop shows in the log. The bound of 64 frames, about 57 MB, keeps it from running
    // on if the drop never comes.
    for (int i = 0; i < 64 && !log->Contains("does not read"); ++i) stream->Write(big);
    EXPECT_TRUE(log->Contains(" does not read: ")) << "64 frames of 900 KB, never read";
    EXPECT_EQ(stream->QueuedBytes(), 0u);
    // Writing to a dropped connection does not throw. The message is lost, and the log is the only
    // place that tells.
    stream->Write(big);
    EXPECT_TRUE(log->Contains("closed by us"));
    EXPECT_EQ(stream->Read(), nullptr) << "the connection has ended";
}

TEST_F(StreamTest, AServerReadsNoFrameAboveItsOwnLimit) {
    // The read limit can be set per stream. The error has the same form as for the default limit,
    // with this stream's number in it, and the frame here is just one byte too long.
    stream->MaxReadFrameSize = 1000;
    peer->Send(Frame(1001, std::string(1001, ' ')));
    try {
        stream->Read();
        ADD_FAILURE() << "read a frame above the limit";
    } catch (const MatchmakerFrameException& e) {
        EXPECT_STREQ(e.what(), "Allocation size 1001 exceeds the limit of 1000");
    }
}

TEST_F(StreamTest, SilenceEndsTheReadAtTheInactivityTimeout) {
    core::ScopedCaptureLog log;
    auto read = std::async(std::launch::async, [&] { return stream->Read(); });
    // One second short of the 300 allowed, so the frame sent next is still read. It also restarts
    // the count, which now runs from 299.
    clock.Set(std::chrono::seconds(299));
    peer->Send(Frame(kKickFrame));
    EXPECT_NE(read.get(), nullptr);

    read = std::async(std::launch::async, [&] { return stream->Read(); });
    // The clock may jump only when the second read is already waiting. Otherwise the read might
    // begin after the jump and the test would no longer show a wait that spans the whole timeout.
    ASSERT_TRUE(WaitUntil([&] { return stream->Waiting(); }));
    // 599 is exactly 300 seconds after the last frame, so reaching the limit is enough and it need
    // not be exceeded. The read ends with null, not with an exception.
    clock.Set(std::chrono::seconds(299 + 300));
    EXPECT_EQ(read.get(), nullptr);
    EXPECT_TRUE(log->Contains(" is inactive for 300 secs. Connection closed."));
}

TEST_F(StreamTest, PeerCloseAndDisposeEndTheRead) {
    auto read = std::async(std::launch::async, [&] { return stream->Read(); });
    // Called from this thread while the read may be waiting on the other one. Dispose has to wake
    // it, and it also closes the socket, which the peer then sees as the end of the connection.
    stream->Dispose();
    EXPECT_EQ(read.get(), nullptr);
    EXPECT_TRUE(peer->AtEnd());

    // Now the peer closes first: the RawPeer lives only inside its own braces, so its descriptor
    // is closed before Read is called. Both ways of ending give the same null.
    auto [a, b] = TcpPair();
    MatchmakerMessageStream s(a, clock.Clock());
    { RawPeer closing(b); }
    EXPECT_EQ(s.Read(), nullptr);
}

TEST(MatchmakerSerializerTest, ResolvesRegisteredTagsOnly) {
    auto& serializer = MatchmakerMessageSerializer::Instance();
    // The span only views the characters of the string, so the text must stay alive for the whole
    // call.
    auto decode = [&](const std::string& text) {
        return serializer.Deserialize(
            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    };
    // A generic message is named by its type, a backtick with the number of type arguments, and
    // the arguments in brackets, separated by a comma without a space.
    const std::string tag = "ServerHostMatch`2[FGMatchmakerRequest,MatchmakerMatch]";
    EXPECT_NE(serializer.Resolve(tag), nullptr);
    struct Case {
        std::string type;
        std::string error;
    };
    // Nested brackets are refused as a format error. A space after the comma is not trimmed but
    // counts as part of the name, hence the leading space in the second error. The last case is a
    // known type that cannot stand as a message by itself.
    for (const Case& c :
         {Case{"A[B[C]]", "Bad type format 'A[B[C]]'"},
          Case{"ServerHostMatch`2[FGMatchmakerRequest, MatchmakerMatch]", "Unknown type ' MatchmakerMatch'"},
          Case{"NoSuchMessage", "Unknown type 'NoSuchMessage'"},
          Case{"MatchmakerMatch", "is not a message type"}}) {
        try {
            decode(R"({"Type":")" + c.type + R"("})");
            ADD_FAILURE() << c.type;
        } catch (const shared::SerializationException& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
    // In order: no text, an object cut short, a root that is not an object, a Type that is not a
    // string, and no Type. All must end in the same exception type, so a caller needs one handler
    // for bad input.
    for (const char* bad : {"", "{", "[1]", R"({"Type":3})", R"({"Reason":1})"})
        EXPECT_THROW(decode(bad), shared::SerializationException) << bad;
    // A frame is parsed within bounds, and fails as any bad text does past them.
    const std::string deep =
        R"({"Type":"ServerClientKick","Reason":)" + std::string(200, '[') + std::string(200, ']') + "}";
    try {
        decode(deep);
        ADD_FAILURE() << "200 levels of nesting";
    } catch (const shared::SerializationException& e) {
        // The text is checked as well as the type, because only the words tell the depth limit
        // from the other ways this message could fail.
        EXPECT_NE(std::string(e.what()).find("nested deeper than"), std::string::npos) << e.what();
    }
}

TEST(MatchmakerSerializerTest, DateTimesFollowTheProtocolPattern) {
    const rt::DateTime base(2024, 5, 6, 7, 8, 9, rt::DateTimeKind::Utc);
    // The cases cover a whole second, half a second (5000000 ticks of 100 ns), a single tick, a
    // time without a kind, the earliest date and a local time. In the pattern, F drops trailing
    // zeros and K writes Z for UTC, an offset for local time and nothing for an unspecified kind.
    for (const rt::DateTime& t : {base, base.AddTicks(5000000), base.AddTicks(1), rt::DateTime(base.Ticks()),
                                  rt::DateTime(1, 1, 1, rt::DateTimeKind::Utc), base.ToLocalTime()}) {
        std::string text;
        json::Write(text, t);
        EXPECT_EQ(text, "\"" + t.ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK") + "\"");
    }
}

TEST(MatchmakerSerializerTest, RoundTripsEveryValueKind) {
    ServerCurrentStats stats;
    stats.Stats.PendingRequests = 4;
    // 90.5 seconds come out as 00:01:30.5000000: unlike the dates, a time span keeps all seven
    // digits of its fraction.
    stats.Stats.AverageWaitTime = rt::TimeSpan::FromSeconds(90.5);
    const std::string text = stats.ToJson();
    EXPECT_EQ(text, R"({"Type":"ServerCurrentStats","Stats":{"PendingRequests":4,"PendingMatches":0,)"
                    R"("MatchesServed":0,"AverageWaitTime":"00:01:30.5000000"}})");
    auto back =
        std::dynamic_pointer_cast<ServerCurrentStats>(MatchmakerMessageSerializer::Instance().Deserialize(
            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Stats.AverageWaitTime, stats.Stats.AverageWaitTime);

    ClientMatchmakerRegister<FGMatchmakerRequest> reg;
    reg.MatchParams = std::make_shared<FGMatchmakerRequest>();
    reg.MatchParams->RegTime = rt::DateTime(2024, 5, 6, 7, 8, 9, rt::DateTimeKind::Utc);
    // The quote and the line break must be escaped in the JSON text and come back unchanged.
    reg.MatchParams->Nickname = "a\"b\n";
    reg.MatchParams->AvailableMods = {1, 2, 3};
    const std::string regText = reg.ToJson();
    EXPECT_NE(regText.find(R"("RegTime":"2024-05-06T07:08:09Z")"), std::string::npos) << regText;
    // A byte array is written as base64 text and not as a list of numbers: the bytes 1, 2, 3
    // become AQID.
    EXPECT_NE(regText.find(R"("AvailableMods":"AQID")"), std::string::npos);
    EXPECT_NE(regText.find(R"("PlayerId":"00000000-0000-0000-0000-000000000000")"), std::string::npos);
    auto regBack = std::dynamic_pointer_cast<ClientMatchmakerRegister<FGMatchmakerRequest>>(
        MatchmakerMessageSerializer::Instance().Deserialize(
            std::span(reinterpret_cast<const std::uint8_t*>(regText.data()), regText.size())));
    ASSERT_TRUE(regBack && regBack->MatchParams);
    EXPECT_EQ(regBack->MatchParams->Nickname, "a\"b\n");
    EXPECT_EQ(regBack->MatchParams->RegTime, reg.MatchParams->RegTime);
    EXPECT_EQ(regBack->MatchParams->AvailableMods, reg.MatchParams->AvailableMods);
}

}  // namespace
}  // namespace fox::matchnet::matchmaker::test
