// The precompiled header that the test programs share is built with this target (cmake/FoxModule.cmake).
