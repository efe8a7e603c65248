/*
 * Generates the writer, reader and JSON dump of the envelope that carries a serialized command.
 */
#include "shared-logic/records/CommandContainer.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::CommandContainer)
