#pragma once

// Every formatter of the serializer, so that each instantiation sees the same resolver (a formatter
// specialisation missing from one translation unit would silently pick another formatter there).
#include "platform/codec/Formatter.h"
#include "platform/codec/formatters/BytesFormatter.h"
#include "platform/codec/formatters/DateTimeFormatter.h"
#include "platform/codec/formatters/DecimalFormatter.h"
#include "platform/codec/formatters/DictionaryFormatter.h"
#include "platform/codec/formatters/GuidFormatter.h"
#include "platform/codec/formatters/NullableFormatter.h"
#include "platform/codec/formatters/PrimitiveFormatters.h"
#include "platform/codec/formatters/SortedMapFormatter.h"
#include "platform/codec/formatters/StringFormatter.h"
#include "platform/codec/formatters/TimeSpanFormatter.h"
#include "runtime/OrderedMap.h"
