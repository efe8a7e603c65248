// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "shared-logic/serialization/BinaryMessagePackSerializer.h"
#include "shared-logic/serialization/ISerializer.h"
#include "shared-logic/serialization/TextNewtonsoftJsonSerializer.h"

FOX_TYPE(fox::shared::BinaryMessagePackSerializer)
FOX_TYPE(fox::shared::ISerializer)
FOX_TYPE(fox::shared::TextNewtonsoftJsonSerializer)
