// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/ui/GeometryView.h"
#include "battle/common/ui/PlayerDeathPanel.h"
#include "battle/common/ui/PrepareMatchPanel.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::GeometryView)
FOX_TYPE(fox::battle::PrepareMatchPanel)
FOX_TYPE(fox::battle::modes::KillerInfoView)
FOX_TYPE(fox::battle::modes::PlayerDeathPanel)
