/*
 * Turns a caught or stored error into text, rethrowing a stored one so that catch clauses can sort
 * it.
 */
#include "runtime/DescribeException.h"

#include <typeinfo>

#include "runtime/Type.h"

namespace fox::rt {

std::string DescribeException(const std::exception_ptr& error, ExceptionText text) {
    const bool typed = text == ExceptionText::TypeAndMessage;
    // Must come before the rethrow, which is undefined for a null pointer.
    if (!error) return typed ? "Exception: (none)" : "";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return DescribeException(e, text);
    } catch (...) {
        return typed ? "Exception: unknown exception" : "Unknown exception";
    }
}

std::string DescribeException(const std::exception& error, ExceptionText text) {
    if (text == ExceptionText::Message) return error.what();
    // std::exception is polymorphic, so typeid yields the thrown object's own type, not the base.
    return detail::DemangledName(typeid(error).name()) + ": " + error.what();
}

}  // namespace fox::rt
