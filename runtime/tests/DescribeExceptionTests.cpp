/*
 * Checks that an exception, held in an exception_ptr or passed by reference, is described by its
 * message alone or, with TypeAndMessage, by type name and message.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "runtime/DescribeException.h"

namespace fox::rt {
namespace {

TEST(DescribeExceptionTest, MessageOrTypeAndMessage) {
    struct Case {
        std::exception_ptr error;
        const char* message;
        const char* typed;
    };
    // A thrown int has no what() and a null pointer holds no exception, so both need fixed texts
    // in place of a message.
    const Case cases[] = {
        {std::make_exception_ptr(std::runtime_error("broken")), "broken", "std::runtime_error: broken"},
        {std::make_exception_ptr(42), "Unknown exception", "Exception: unknown exception"},
        {nullptr, "", "Exception: (none)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DescribeException(c.error), c.message);
        EXPECT_EQ(DescribeException(c.error, ExceptionText::TypeAndMessage), c.typed);
    }
    const std::out_of_range error("far");
    EXPECT_EQ(DescribeException(error), "far");
    EXPECT_EQ(DescribeException(error, ExceptionText::TypeAndMessage), "std::out_of_range: far");
}

}  // namespace
}  // namespace fox::rt
