/*
 * Places the codec for LogBatch records in this one translation unit.
 */
#include "backend/save/FileSystemStorage/LogBatch.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::backend::SaveSystem::FileSystemStorage::LogBatch)
