#pragma once

#include <exception>
#include <string>

namespace fox::rt {

enum class ExceptionText {
    // what(); "Unknown exception" for anything thrown that is no std::exception; empty for none.
    Message,
    // "Type: what", as the console shows a thrown error; "Exception: unknown exception" and
    // "Exception: (none)" for the other two.
    TypeAndMessage,
};

// The text of an error for log lines and error messages.
std::string DescribeException(const std::exception_ptr& error, ExceptionText text = ExceptionText::Message);
std::string DescribeException(const std::exception& error, ExceptionText text = ExceptionText::Message);

}  // namespace fox::rt
