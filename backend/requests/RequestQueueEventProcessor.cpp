/*
 * Defines the one static event that hands shared-logic exception text to subscribers.
 */
#include "backend/requests/RequestQueueEventProcessor.h"

namespace fox::backend::ServerClientUtils {

rt::Event<const std::string&> RequestQueueEventProcessor::OnSharedLogicExceptionEvent;

}  // namespace fox::backend::ServerClientUtils
