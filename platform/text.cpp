/*
 * Upper-cases a copy of a text by byte range, independent of the locale.
 */
#include "platform/text.h"

namespace platform {

Text convert_to_upper_case(const Text& text) {
  Text upper = text;
  for (char& byte : upper) {
    if (byte >= 'a' && byte <= 'z') byte = static_cast<char>(byte - 'a' + 'A');
  }
  return upper;
}

}  // namespace platform
