/*
 * Parses the whole script before applying any action, so a bad word fails the test with the
 * desktop untouched.
 */
#include "system_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace zentavo::testing {

void RunActions(Desktop& desktop, const std::string& script) {
  std::vector<Action> actions;
  std::string error;
  ASSERT_TRUE(ParseActions(script, &actions, &error)) << error;
  for (const Action& a : actions) ASSERT_TRUE(ApplyAction(desktop, a, &error)) << error;
}

}  // namespace zentavo::testing
