/*
 * Holds the throwing paths of the formatter templates out of line, so Formatter.h itself includes
 * neither exception header. Each function must throw on every path, being declared [[noreturn]].
 */
#include "platform/codec/Formatter.h"

#include "platform/codec/FormatterNotRegisteredException.h"
#include "platform/codec/MessagePackSerializationException.h"

namespace fox::platform::codec {

void ThrowNotRegistered(const rt::Type& type) {
    throw FormatterNotRegisteredException(type.FullName());
}

void ThrowStructIsNil() {
    throw MessagePackSerializationException("typecode is null, struct not supported");
}

void ThrowDuplicateKey() {
    throw MessagePackSerializationException("An item with the same key has already been added.");
}

}  // namespace fox::platform::codec
