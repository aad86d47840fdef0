/*
 * Counts each place where a fixed heading occurs in the text, whatever error number or message
 * follows it.
 */
#include "real/support/error_reports.h"

namespace real_testing {

int error_reports(const std::string& output) {
  const std::string heading = "Unhandled Error #";
  int count = 0;
  for (auto at = output.find(heading); at != std::string::npos; at = output.find(heading, at + 1)) {
    ++count;
  }
  return count;
}

}  // namespace real_testing
