// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/state-machines/IBattleUIButtonState.h"
#include "battle/common/state-machines/IState.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::ActivatingState)
FOX_TYPE(fox::battle::AvailableState)
FOX_TYPE(fox::battle::CoolDawnState)
FOX_TYPE(fox::battle::EndCoolDawnState)
FOX_TYPE(fox::battle::IBattleUIButtonState)
FOX_TYPE(fox::battle::IDataState)
FOX_TYPE(fox::battle::IState)
FOX_TYPE(fox::battle::ITransactionState)
FOX_TYPE(fox::battle::NotAvailableState)
