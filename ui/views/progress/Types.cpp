// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "ui/views/progress/CircleProgress.h"
#include "ui/views/progress/CurrentProgressTextView.h"
#include "ui/views/progress/FullLineView.h"
#include "ui/views/progress/NextProgressTextView.h"
#include "ui/views/progress/ProgressBarCanvasView.h"
#include "ui/views/progress/ProgressTextView.h"
#include "ui/views/progress/ProgressWithDifferenceLineView.h"
#include "ui/views/progress/RespawnProgressLine.h"
#include "ui/views/progress/SpawnProgressLine.h"
#include "ui/views/progress/TextProgressView.h"

// SimpleProgressLine is absent because its own .cpp ends with its FOX_TYPE line; listing it here
// too would apply the macro twice. A class added to the list needs its header included above and
// its fully qualified name, since these lines stand outside the namespace.
FOX_TYPE(fox::ui::CircleProgress)
FOX_TYPE(fox::ui::CurrentProgressTextView)
FOX_TYPE(fox::ui::FullLineView)
FOX_TYPE(fox::ui::NextProgressTextView)
FOX_TYPE(fox::ui::ProgressBarCanvasView)
FOX_TYPE(fox::ui::ProgressTextView)
FOX_TYPE(fox::ui::ProgressWithDifferenceLineView)
FOX_TYPE(fox::ui::RespawnProgressLine)
FOX_TYPE(fox::ui::SpawnProgressLine)
FOX_TYPE(fox::ui::TextProgressView)
