// The writer, reader and JSON dump of the player profile records, beside Records.cpp's list.

#include "backend/records/Achievement.h"
#include "backend/records/PlayerTitle.h"
#include "backend/records/ProfileDTO.h"
#include "backend/records/ProfileDTOArray.h"
#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::Achievement)
FOX_RECORD_CODEC(fox::S::PlayerTitle)
FOX_RECORD_CODEC(fox::S::ProfileDTO)
FOX_RECORD_CODEC(fox::S::ProfileDTOArray)
