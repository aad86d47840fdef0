/*
 * Copies this process's variables except those to be replaced or removed, then appends the
 * replacements, so an old value never stands beside its new one.
 */
#include "harness/environment.h"

#include <algorithm>

extern char** environ;

namespace real_testing {

std::vector<std::string> environment_with(const std::vector<std::string>& replacements,
                                          const std::vector<std::string>& removed) {
  std::vector<std::string> names;
  for (const auto& replacement : replacements) {
    // The "=" limits the match to whole names: "DISPLAY=" does not drop "DISPLAY_NUMBER=1".
    names.push_back(replacement.substr(0, replacement.find('=')) + "=");
  }
  for (const auto& name : removed) names.push_back(name + "=");
  std::vector<std::string> environment;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string text{*variable};
    const bool dropped = std::any_of(names.begin(), names.end(), [&](const std::string& name) {
      return text.starts_with(name);
    });
    if (!dropped) environment.push_back(text);
  }
  environment.insert(environment.end(), replacements.begin(), replacements.end());
  return environment;
}

}  // namespace real_testing
