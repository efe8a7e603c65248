#pragma once

#include <string>

namespace fox::engine {

// What the engine tells of the device's hardware. Headless every fact is a setting that the host or a
// test changes (Current() is writable; Reset() goes back to the defaults): a desktop-class machine
// with a mobile-style system text ("… API-<level> …").
class SystemInfo {
public:
    struct Facts {
        std::string deviceModel = "Headless";
        std::string deviceName = "foxglove";
        std::string operatingSystem = "Headless OS 1.0 / API-33 (foxglove)";
        std::string graphicsDeviceName = "CPU rasteriser";
        std::string graphicsDeviceType = "Null";
        std::string renderingThreadingMode = "Direct";
        std::string processorType = "CPU";
        int graphicsShaderLevel = 50;
        int graphicsMemorySize = 2048;
        int systemMemorySize = 8192;
        int processorCount = 4;
        int processorFrequency = 2000;
        bool supportsInstancing = true;
        bool supportsComputeShaders = true;
    };

    static Facts& Current() {
        static Facts facts;
        return facts;
    }
    static void Reset() { Current() = Facts{}; }
};

}  // namespace fox::engine
