#pragma once

// The event processor is a scene component of its own folder; the command processor reaches its
// static entry point for fatal errors of the shared rules through this header.
#include "backend/events/RequestQueueEventProcessor.h"
