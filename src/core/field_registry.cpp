/*
 * Turns text such as enemy_x[3] into a byte offset inside GameState and moves values between that
 * place and text. The table is built once by field_registry(); resolve() then checks a name and
 * its indexes and returns a Ref, which get() and set() use without checking it again. A Ref points
 * at an entry of the registry's own vector, so it is good only while that registry lives and gains
 * no more fields.
 */
#include "core/field_registry.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace tamaruke {

void FieldRegistry::add_field(std::string_view name, std::size_t offset, Type type, int d0, int d1) {
  fields_.push_back(Field{std::string(name), offset, type, {d0, d1}});
}

// Linear search, so the first entry wins if a name was added twice. The match is exact and
// case-sensitive.
const FieldRegistry::Field* FieldRegistry::find(std::string_view name) const {
  for (const Field& f : fields_)
    if (f.name == name) return &f;
  return nullptr;
}

namespace {

// Accepts a sign and a 0x prefix, so -0x10 gives -16. The whole text must be used up, and out is
// left alone on failure.
bool parse_int(std::string_view s, long long& out) {
  int base = 10;
  bool neg = false;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    neg = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  }
  if (s.empty()) return false;
  long long v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
  if (ec != std::errc() || p != s.data() + s.size()) return false;
  out = neg ? -v : v;
  return true;
}

}  // namespace

std::optional<FieldRegistry::Ref> FieldRegistry::resolve(std::string_view expr, std::string* error) const {
  auto fail = [&](const std::string& why) -> std::optional<Ref> {
    if (error) *error = why;
    return std::nullopt;
  };
  const std::size_t bracket = expr.find('[');
  // Without a bracket the position is npos, and substr then takes the whole expression as the
  // name.
  const std::string_view name = expr.substr(0, bracket);
  const Field* f = find(name);
  if (!f) return fail("unknown field " + std::string(name));

  int index[2] = {0, 0};
  int given = 0;
  std::string_view rest = bracket == std::string_view::npos ? std::string_view() : expr.substr(bracket);
  while (!rest.empty()) {
    const std::size_t close = rest.find(']');
    // The check for two indexes already given must come before dims[given] is read, since dims has
    // just two entries.
    if (rest[0] != '[' || close == std::string_view::npos || given == 2)
      return fail("bad index in " + std::string(expr));
    long long v = 0;
    if (!parse_int(rest.substr(1, close - 1), v)) return fail("bad index in " + std::string(expr));
    // A missing dimension has extent 0, so an index on a scalar, as in player_x[0], fails here.
    if (v < 0 || v >= f->dims[given]) return fail("index out of range in " + std::string(expr));
    index[given++] = static_cast<int>(v);
    rest.remove_prefix(close + 1);
  }
  // Surplus indexes were refused in the loop, so this catches too few, such as ring_dx[4] without
  // its point.
  const int wanted = (f->dims[0] > 0) + (f->dims[1] > 0);
  if (given != wanted) return fail(std::string(name) + " takes " + std::to_string(wanted) + " index(es)");

  const std::size_t size = f->type == Type::f64 ? sizeof(double) : sizeof(int);
  std::size_t element = 0;
  if (wanted >= 1) element = static_cast<std::size_t>(index[0]);
  // Row-major, as C++ lays out arrays: bar_dx[2][3] is element 2 * 30 + 3 = 63, which is 504 bytes
  // in at 8 bytes per double.
  if (wanted == 2) element = element * static_cast<std::size_t>(f->dims[1]) + static_cast<std::size_t>(index[1]);
  return Ref{f, f->offset + element * size};
}

std::string FieldRegistry::get(const GameState& g, const Ref& ref) {
  const auto* base = reinterpret_cast<const unsigned char*>(&g) + ref.offset;
  switch (ref.field->type) {
    case Type::i32: {
      int v;
      // Copying the bytes out avoids reading the state through a pointer of another type.
      std::memcpy(&v, base, sizeof v);
      return std::to_string(v);
    }
    case Type::u32: {
      std::uint32_t v;
      std::memcpy(&v, base, sizeof v);
      return std::to_string(v);
    }
    case Type::f64: {
      double v;
      std::memcpy(&v, base, sizeof v);
      // JSON has no way to write infinity or NaN.
      if (!std::isfinite(v)) return "null";
      char buf[64];
      auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
      return std::string(buf, p);
    }
  }
  return "null";
}

// Returns false, with the state untouched, when the text does not parse completely or does not fit
// the field's type.
bool FieldRegistry::set(GameState& g, const Ref& ref, std::string_view value) {
  auto* base = reinterpret_cast<unsigned char*>(&g) + ref.offset;
  if (ref.field->type == Type::f64) {
    double v = 0;
    auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
    if (ec != std::errc() || p != value.data() + value.size()) return false;
    std::memcpy(base, &v, sizeof v);
    return true;
  }
  long long v = 0;
  if (!parse_int(value, v)) return false;
  if (ref.field->type == Type::i32) {
    // Checked while still 64-bit, because the narrowing cast below would silently change a larger
    // value.
    if (v < INT32_MIN || v > INT32_MAX) return false;
    const int x = static_cast<int>(v);
    std::memcpy(base, &x, sizeof x);
  } else {
    if (v < 0 || v > UINT32_MAX) return false;
    const auto x = static_cast<std::uint32_t>(v);
    std::memcpy(base, &x, sizeof x);
  }
  return true;
}

const FieldRegistry& field_registry() {
  // Built on the first call and const afterwards, so the Field pointers held by Refs from this
  // registry stay valid.
  static const FieldRegistry registry = [] {
    FieldRegistry r;
    register_shell_fields(r);
    register_stage_fields(r);
    register_render_fields(r);
    register_player_fields(r);
    register_gimmick_fields(r);
    register_enemy_fields(r);
    register_projectile_fields(r);
    register_boss_fields(r);
    register_effects_fields(r);
    register_records_fields(r);
    return r;
  }();
  return registry;
}

}  // namespace tamaruke
