// Reads an 8 x 8 PC screen font (PSF version 1 or 2, with its Unicode table) from standard
// input and writes, on standard output, the C++ source of platform::code_page_437_font: the
// glyph of every code page 437 byte, found through the byte's Unicode code point.
//
// Exits with 1 and writes nothing when the input is no usable font or when a glyph that the
// game cannot do without (printable ASCII, the shades 176 and 177, the full block 219) is
// missing. Other missing glyphs come out empty, and a note on standard error lists them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Glyph = std::array<std::uint8_t, 8>;

// The Unicode code point of every code page 437 byte. Byte 0 stands for the empty cell and is
// never looked up.
constexpr std::array<char32_t, 256> code_page_437 = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 0x00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 0x08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 0x10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 0x18
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 0x20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  // 0x28
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 0x30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  // 0x38
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 0x40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  // 0x48
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  // 0x50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  // 0x58
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 0x60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  // 0x68
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  // 0x70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,  // 0x78
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 0x80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 0x88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 0x90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 0x98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 0xA0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // 0xA8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 0xB0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // 0xB8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 0xC0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // 0xC8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 0xD0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // 0xD8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 0xE0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // 0xE8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // 0xF0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // 0xF8
};

bool is_required(int byte) {
  return (byte >= 0x20 && byte <= 0x7E) || byte == 176 || byte == 177 || byte == 219;
}

struct Font {
  std::vector<Glyph> glyphs;
  std::map<char32_t, std::size_t> glyph_of;  // code point -> glyph index
};

std::uint32_t read_le(const std::vector<std::uint8_t>& data, std::size_t at, int bytes) {
  if (at + static_cast<std::size_t>(bytes) > data.size()) throw std::runtime_error("truncated");
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | data[at + static_cast<std::size_t>(i)];
  return value;
}

std::vector<Glyph> read_glyphs(const std::vector<std::uint8_t>& data, std::size_t at,
                               std::size_t count) {
  if (at + count * 8 > data.size()) throw std::runtime_error("truncated glyphs");
  std::vector<Glyph> glyphs(count);
  for (std::size_t g = 0; g < count; ++g) {
    for (std::size_t r = 0; r < 8; ++r) glyphs[g][r] = data[at + g * 8 + r];
  }
  return glyphs;
}

void map_code_point(Font& font, char32_t code_point, std::size_t glyph) {
  font.glyph_of.emplace(code_point, glyph);  // the first glyph naming a code point wins
}

// PSF 1: 2-byte magic, mode, bytes per glyph. Its table holds, for each glyph, 16-bit code
// points ending in 0xFFFF; 0xFFFE starts the glyph's sequences, which name no single point.
Font read_psf1(const std::vector<std::uint8_t>& data) {
  const std::uint32_t mode = read_le(data, 2, 1);
  if (read_le(data, 3, 1) != 8) throw std::runtime_error("PSF 1 font is not 8 pixels high");
  if ((mode & 0x06) == 0) throw std::runtime_error("PSF 1 font has no Unicode table");
  Font font;
  font.glyphs = read_glyphs(data, 4, (mode & 0x01) != 0 ? 512 : 256);
  std::size_t at = 4 + font.glyphs.size() * 8;
  for (std::size_t g = 0; g < font.glyphs.size(); ++g) {
    bool in_sequences = false;
    for (;;) {
      const std::uint32_t unit = read_le(data, at, 2);
      at += 2;
      if (unit == 0xFFFF) break;
      if (unit == 0xFFFE) in_sequences = true;
      if (!in_sequences) map_code_point(font, unit, g);
    }
  }
  return font;
}

// Decodes one UTF-8 character at data[at], moving at past it.
char32_t read_utf8(const std::vector<std::uint8_t>& data, std::size_t& at) {
  const std::uint8_t lead = data.at(at++);
  int more = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (more < 0) throw std::runtime_error("bad UTF-8 in the Unicode table");
  char32_t code_point = more == 0 ? lead : lead & (0x3F >> more);
  for (; more > 0; --more) code_point = code_point << 6 | (data.at(at++) & 0x3F);
  return code_point;
}

// PSF 2: a header of 32-bit fields, then the glyphs, then a UTF-8 table in which 0xFF ends a
// glyph's entry and 0xFE starts its sequences.
Font read_psf2(const std::vector<std::uint8_t>& data) {
  const std::uint32_t header_size = read_le(data, 8, 4);
  const std::uint32_t flags = read_le(data, 12, 4);
  const std::uint32_t count = read_le(data, 16, 4);
  const std::uint32_t glyph_bytes = read_le(data, 20, 4);
  const std::uint32_t height = read_le(data, 24, 4);
  const std::uint32_t width = read_le(data, 28, 4);
  if (width != 8 || height != 8 || glyph_bytes != 8) {
    throw std::runtime_error("PSF 2 font is not 8 x 8");
  }
  if ((flags & 0x01) == 0) throw std::runtime_error("PSF 2 font has no Unicode table");
  Font font;
  font.glyphs = read_glyphs(data, header_size, count);
  std::size_t at = header_size + font.glyphs.size() * 8;
  for (std::size_t g = 0; g < font.glyphs.size(); ++g) {
    bool in_sequences = false;
    for (;;) {
      const std::uint8_t byte = data.at(at);
      if (byte == 0xFF) {
        ++at;
        break;
      }
      if (byte == 0xFE) {
        ++at;
        in_sequences = true;
        continue;
      }
      const char32_t code_point = read_utf8(data, at);
      if (!in_sequences) map_code_point(font, code_point, g);
    }
  }
  return font;
}

Font read_font(const std::vector<std::uint8_t>& data) {
  if (data.size() >= 4 && data[0] == 0x36 && data[1] == 0x04) return read_psf1(data);
  if (data.size() >= 32 && data[0] == 0x72 && data[1] == 0xB5 && data[2] == 0x4A &&
      data[3] == 0x86) {
    return read_psf2(data);
  }
  throw std::runtime_error("the input is no PSF font");
}

std::optional<Glyph> find_glyph(const Font& font, int byte) {
  const auto found = font.glyph_of.find(code_page_437[static_cast<std::size_t>(byte)]);
  if (found == font.glyph_of.end()) return std::nullopt;
  return font.glyphs[found->second];
}

std::string font_table_source(const Font& font) {
  std::ostringstream out;
  out << "// Generated by make_font_table from a Debian console font. Do not edit.\n\n"
         "#include \"platform/font.h\"\n\n"
         "namespace platform {\n\n"
         "const std::array<std::array<std::uint8_t, 8>, 256> code_page_437_font{{\n";
  std::string missing_required;
  std::string missing;
  for (int byte = 0; byte < 256; ++byte) {
    Glyph glyph{};
    if (byte != 0) {
      if (const auto found = find_glyph(font, byte)) {
        glyph = *found;
      } else {
        (is_required(byte) ? missing_required : missing) += " " + std::to_string(byte);
      }
    }
    char line[96];
    std::snprintf(line, sizeof line,
                  "    {{0x%02X, 0x%02X, 0x%02X, 0x%02X, 0x%02X, 0x%02X, 0x%02X, 0x%02X}},  "
                  "// %d\n",
                  glyph[0], glyph[1], glyph[2], glyph[3], glyph[4], glyph[5], glyph[6], glyph[7],
                  byte);
    out << line;
  }
  if (!missing_required.empty()) {
    throw std::runtime_error("the font has no glyph for the bytes" + missing_required);
  }
  if (!missing.empty()) {
    std::cerr << "make_font_table: no glyph in this font for the bytes" << missing
              << "; they stay empty\n";
  }
  out << "}};\n\n}  // namespace platform\n";
  return out.str();
}

}  // namespace

int main() {
  try {
    const std::vector<std::uint8_t> data(std::istreambuf_iterator<char>{std::cin},
                                         std::istreambuf_iterator<char>{});
    const std::string source = font_table_source(read_font(data));
    std::cout << source;
    std::cout.flush();
    return std::cout ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "make_font_table: " << error.what() << '\n';
    return 1;
  }
}
