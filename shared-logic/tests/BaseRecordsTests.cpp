/*
 * Pins the MessagePack form of the basic command and state records. One test compares newly built
 * records with exact bytes, which fixes both the number of keys and the defaults. The other fills
 * a batch, serializes it, reads it back and compares the fields, including null and empty values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/codec/MessagePackSerializer.h"
#include "shared-logic/base/Command.h"
#include "shared-logic/base/CommandBatch.h"
#include "shared-logic/base/CompositeModuleState.h"
#include "shared-logic/base/EmptyState.h"

namespace fox::shared {
namespace {

using Bytes = std::vector<uint8_t>;
using platform::MessagePackSerializer;

TEST(BaseRecordsTest, NewRecordsOnTheWire) {
    // 0x95 opens an array of five keys: 0x90 is an empty list, then come three zeros and 0xc2 for
    // false. The new batch thus has an empty command list, not a null one.
    EXPECT_EQ(MessagePackSerializer::Serialize(std::make_shared<CommandBatch>()),
              (Bytes{0x95, 0x90, 0, 0, 0, 0xc2}));
    // The closing 0xc0 is nil, so a new command's data is null until it is set.
    EXPECT_EQ(MessagePackSerializer::Serialize(std::make_shared<Command>()), (Bytes{0x93, 0, 0, 0xc0}));
    EXPECT_EQ(MessagePackSerializer::Serialize(std::make_shared<CompositeModuleState>()),
              (Bytes{0x91, 0x80}));
    EXPECT_EQ(MessagePackSerializer::Serialize(std::make_shared<EmptyState>()), (Bytes{0x90}));
    EXPECT_EQ(MessagePackSerializer::Serialize(std::shared_ptr<CommandBatch>()), (Bytes{0xc0}));
}

TEST(BaseRecordsTest, BatchRoundTrip) {
    auto batch = std::make_shared<CommandBatch>();
    auto command = std::make_shared<Command>();
    command->Timestamp = 0;
    command->SerialNumber = 7;
    command->SerializedCommandData = rt::Bytes{};  // empty, not null
    batch->commandsList->push_back(command);
    // A null element has to keep its place in the list, so the size stays 2 after reading.
    batch->commandsList->push_back(nullptr);
    batch->controlHash = -5;
    // This is 2^31, one more than a signed 32-bit integer can hold; reading it back as signed
    // would change the value.
    batch->SharedLogicCrc = 2147483648u;
    batch->DefinitionsVersion = 3;
    batch->IsEditor = true;
    const Bytes bytes = MessagePackSerializer::Serialize(batch);
    auto back = MessagePackSerializer::Deserialize<CommandBatch>(bytes);
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->commandsList.HasValue());
    ASSERT_EQ(back->commandsList->size(), 2u);
    ASSERT_NE((*back->commandsList)[0], nullptr);
    EXPECT_EQ((*back->commandsList)[0]->SerialNumber, 7);
    EXPECT_TRUE((*back->commandsList)[0]->SerializedCommandData.HasValue());
    EXPECT_EQ((*back->commandsList)[1], nullptr);
    EXPECT_EQ(back->controlHash, -5);
    EXPECT_EQ(back->SharedLogicCrc, 2147483648u);
    EXPECT_TRUE(back->IsEditor);

    // A key the array does not reach gives null, whatever the constructor made.
    EXPECT_TRUE(MessagePackSerializer::Deserialize<CommandBatch>(Bytes{0x90})->commandsList.IsNull());
}

}  // namespace
}  // namespace fox::shared
