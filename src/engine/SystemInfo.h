#pragma once
#include <string>

namespace engine {

/// Facts about the device.
class SystemInfo {
public:
    /// Where the device id is kept in the store.
    static constexpr const char* DEVICE_ID_KEY = "SystemInfo.deviceUniqueIdentifier";

    /// The machine's product name as its firmware reports it, else "PC".
    static std::string deviceModel();
    /// The kernel's name, release and machine, as "Linux 6.1.0-18-amd64 x86_64".
    static std::string operatingSystem();
    /// A stable id of this installation: 32 lower-case hex digits, drawn once from the current
    /// world's seed source and kept in its store under `DEVICE_ID_KEY` (it reaches the disk with
    /// the store's next save). Empty when no world runs.
    static std::string deviceUniqueIdentifier();
};

}  // namespace engine
