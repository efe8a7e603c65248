#pragma once

namespace fox::backend::startup {

// Binds the back-end layer's entries of the start-up lists (the back-end, login and rules tasks,
// their client services and the choice of the first scene). Call once before the first
// initializer is created.
void BindStartupEntries();
// Takes them back, for a process that starts the client again.
void UnbindStartupEntries();

}  // namespace fox::backend::startup
