/*
 * Registers the record codecs of the four navigation record types and the runtime type of their
 * shared interface.
 */
#include "battle/bots/navigation/NodeRecords.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::battle::Nodes::NodePosInfo)
FOX_RECORD_CODEC(fox::battle::Nodes::NodeRaycastInfo)
FOX_RECORD_CODEC(fox::battle::Nodes::NodeData)
FOX_RECORD_CODEC(fox::battle::Nodes::EditorInterestPointData)

FOX_TYPE(fox::battle::Nodes::INodeData)
