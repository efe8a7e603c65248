/*
 * Generates the writer, reader and JSON dump of one match's statistics.
 */
#include "shared-logic/records/MatchStatistic.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::MatchStatistic)
