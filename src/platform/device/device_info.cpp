#include "platform/device/device_info.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>
#include <sys/utsname.h>

#include <algorithm>
#include <memory>

#include "base/files.h"
#include "base/text.h"
#include "platform/device/build_settings.h"
#include "platform/scene/world.h"

namespace parlour {
namespace {

utsname SystemNames() {
  utsname names{};
  uname(&names);
  return names;
}

Routine AnswerWithAdvertisingId(Callback<void(std::string, bool, std::string)> answer) {
  co_await NextFrame();
  const std::string id = BuildSettings::Get("advertisingId", "");
  answer(id, !id.empty(), id.empty() ? "the device has no advertising id" : "");
}

/// The first that can rumble, or null. It stays open for as long as the window does.
SDL_Haptic* OpenMotor() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return nullptr;
  if (!SDL_WasInit(SDL_INIT_HAPTIC) && SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
  for (int i = 0; i < SDL_NumHaptics(); ++i) {
    SDL_Haptic* motor = SDL_HapticOpen(i);
    if (motor && SDL_HapticRumbleInit(motor) == 0) return motor;
    if (motor) SDL_HapticClose(motor);
  }
  return nullptr;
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

void DeviceInfo::RequestAdvertisingId(Callback<void(std::string, bool, std::string)> answer) {
  World::Current().StartRoutine(AnswerWithAdvertisingId(std::move(answer)));
}

bool DeviceInfo::Vibrate(float seconds) {
  SDL_Haptic* motor = OpenMotor();
  return motor && SDL_HapticRumblePlay(motor, 1, std::max(Truncate(seconds * 1000), 0)) == 0;
}

PlainEvent& DeviceInfo::LowMemory() {
  static const auto event = New<PlainEvent>();
  return *event;
}

}  // namespace parlour
