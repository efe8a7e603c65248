#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace fox::peers::room {

// Whether a room user is who it says: the back-end session it presents at authentication is one the
// back-end gave that user. A check runs while the server goes on; the server polls it on its tick.
class IRoomSessionCheck {
public:
    enum class Verdict { Pending, Valid, Refused };
    class Call {
    public:
        virtual ~Call() = default;
        virtual Verdict Poll() = 0;
    };

    virtual ~IRoomSessionCheck() = default;
    virtual std::unique_ptr<Call> Check(const std::string& user_id, std::int64_t session) = 0;
};

}  // namespace fox::peers::room
