// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "backend/config/PhotonServerDescription.h"
#include "runtime/Object.h"

FOX_TYPE(fox::backend::PhotonServerDescription)
