// Joining the bus costs the window nothing where there is none: no wait,
// no complaint; a bus that is named but cannot be reached is said once.
#include "platform/atspi/accessibility_bus.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace zentavo {
namespace {

// Changes environment variables for one scope. Set records the value found, or that there was
// none, before each change, and the destructor plays the records back.
class Environment {
 public:
  void Set(const char* name, const char* value) {
    saved_.push_back(
        {name, std::getenv(name) ? std::getenv(name) : "", std::getenv(name) != nullptr});
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~Environment() {
    // Backwards, so that a name set twice ends at its first value: with A changed to B and then C,
    // the records are A, B, and the last one restored is A.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->was_set) {
        setenv(it->name.c_str(), it->value.c_str(), 1);
      } else {
        unsetenv(it->name.c_str());
      }
    }
  }

 private:
  struct Saved {
    std::string name;
    std::string value;
    bool was_set;
  };
  std::vector<Saved> saved_;
};

// Handlers that refuse whatever is asked. Join needs them as an argument, though it returns null
// in both tests.
AccessibilityBus::Requests NoRequests() {
  return {[](int) { return false; }, [](int) { return false; }};
}

TEST(AccessibilityBusJoinTest, WithoutABusThereIsNothingToJoinAndNothingToSay) {
  struct Case {
    const char* at_spi_bus;
    const char* session_bus;
    const char* no_bridge;
  };
  // No address at all, an empty session address, and an address that is named but overruled by
  // NO_AT_BRIDGE; the last would otherwise bring a complaint.
  const Case cases[] = {{nullptr, nullptr, nullptr},
                        {nullptr, "", nullptr},
                        {"unix:path=/nonexistent/bus", nullptr, "1"}};
  for (const Case& c : cases) {
    Environment env;
    env.Set("AT_SPI_BUS_ADDRESS", c.at_spi_bus);
    env.Set("DBUS_SESSION_BUS_ADDRESS", c.session_bus);
    env.Set("NO_AT_BRIDGE", c.no_bridge);
    // Starts non-empty, so the check below proves that Join clears it.
    std::string why_not = "unchanged";
    EXPECT_EQ(AccessibilityBus::Join("Program", NoRequests(), &why_not), nullptr);
    EXPECT_EQ(why_not, "");
  }
}

TEST(AccessibilityBusJoinTest, ABusThatCannotBeReachedIsSaid) {
  Environment env;
  // Cleared first, since a value inherited from the tester's session could silence the message
  // expected here.
  env.Set("NO_AT_BRIDGE", nullptr);
  env.Set("AT_SPI_BUS_ADDRESS", "unix:path=/nonexistent/zentavo-test-bus");
  std::string why_not;
  EXPECT_EQ(AccessibilityBus::Join("Program", NoRequests(), &why_not), nullptr);
  EXPECT_NE(why_not.find("accessibility bus cannot be reached"), std::string::npos) << why_not;
}

}  // namespace
}  // namespace zentavo
