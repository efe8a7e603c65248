#pragma once

#include "runtime/Object.h"

namespace fox::backend::ServerClientUtils {

// One request handed to the back-end request queue, as its senders see it.
class RequestQueueItem : public rt::Object {
    FOX_CLASS(RequestQueueItem, "CorvidLib.ServerClientUtils.RequestQueueItem", rt::Object)
public:
    // A reply has been read (whatever its code); the item has left its list.
    bool Finished = false;
};

}  // namespace fox::backend::ServerClientUtils
