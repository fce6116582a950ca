#include "platform/device/device_info.h"

#include <SDL_power.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>
#include <sys/utsname.h>

#include <algorithm>
#include <memory>

#include "base/files.h"
#include "base/text.h"

namespace parlour {
namespace {

utsname SystemNames() {
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

void DeviceInfo::Describe(TypeBuilder<DeviceInfo>& type) {
  type.StaticProperty("model", &Model)
      .StaticProperty("name", &Name)
      .StaticProperty("batteryLevel", &BatteryLevel)
      .StaticProperty("batteryStatus", &GetBatteryStatus);
}

std::string DeviceInfo::Model() {
  const std::string path = "/sys/devices/virtual/dmi/id/product_name";
  const std::string product(Trim(FileExists(path) ? ReadFile(path) : ""));
  const utsname names = SystemNames();
  return product.empty() ? fmt::format("{} {}", names.sysname, names.machine) : product;
}

std::string DeviceInfo::Name() { return SystemNames().nodename; }

float DeviceInfo::BatteryLevel() {
  int percent = -1;
  SDL_GetPowerInfo(nullptr, &percent);
  return percent < 0 ? -1 : static_cast<float>(percent) / 100;
}

BatteryStatus DeviceInfo::GetBatteryStatus() {
  int percent = -1;
  switch (SDL_GetPowerInfo(nullptr, &percent)) {
    case SDL_POWERSTATE_CHARGING: return BatteryStatus::Charging;
    case SDL_POWERSTATE_ON_BATTERY: return BatteryStatus::Discharging;
    case SDL_POWERSTATE_CHARGED:
      return percent >= 0 && percent < 100 ? BatteryStatus::NotCharging : BatteryStatus::Full;
    default: return BatteryStatus::Unknown;
  }
}

std::vector<std::string> DeviceInfo::HardwareAddresses() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) throw Error("cannot list the network interfaces");
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);

  std::vector<std::string> addresses;
  for (const ifaddrs* each = first; each; each = each->ifa_next) {
    if (!each->ifa_addr || each->ifa_addr->sa_family != AF_PACKET || (each->ifa_flags & IFF_LOOPBACK)) continue;
    const auto* link = reinterpret_cast<const sockaddr_ll*>(each->ifa_addr);
    addresses.emplace_back(link->sll_addr, link->sll_addr + std::min<size_t>(link->sll_halen, sizeof link->sll_addr));
  }
  std::ranges::stable_partition(addresses,
                                [](const std::string& bytes) { return bytes.find_first_not_of('\0') != bytes.npos; });
  return addresses;
}

}  // namespace parlour
