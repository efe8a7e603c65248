/*
 * Places the codec for LogCommand records in this one translation unit.
 */
#include "backend/save/FileSystemStorage/LogCommand.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::backend::SaveSystem::FileSystemStorage::LogCommand)
