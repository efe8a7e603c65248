/*
 * Defines the codec for DevModeConfigs, which lives in fox::backend, not fox::S.
 */
#include "backend/records/DevModeConfigs.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::backend::DevModeConfigs)
