// Every field of the game state by its own name, for the headless runner's
// --set and --watch: scalars ("player_x"), table entries ("enemy_x[3]"),
// grid cells ("map_codes[40][12]") and two-index entries ("bar_dx[0][3]").
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/game_state.h"

namespace tamaruke {

class FieldRegistry {
 public:
  enum class Type { i32, u32, f64 };

  struct Field {
    std::string name;
    std::size_t offset;  // byte offset in GameState
    Type type;
    int dims[2];         // extents of the index dimensions; 0 where there is none
  };

  // A resolved NAME[i][j]: where the value lives and how to read it.
  struct Ref {
    const Field* field = nullptr;
    std::size_t offset = 0;
  };

  template <typename T>
  void add(std::string_view name, std::size_t offset) {
    using E = std::remove_all_extents_t<T>;
    int d0 = 0, d1 = 0;
    if constexpr (std::rank_v<T> >= 1) d0 = static_cast<int>(std::extent_v<T, 0>);
    if constexpr (std::rank_v<T> >= 2) d1 = static_cast<int>(std::extent_v<T, 1>);
    static_assert(std::rank_v<T> <= 2);
    if constexpr (std::is_same_v<E, Grid>) {
      add_field(name, offset + offsetof(Grid, cell), Type::i32, grid_rows, grid_cols);
    } else if constexpr (std::is_same_v<E, double>) {
      add_field(name, offset, Type::f64, d0, d1);
    } else if constexpr (std::is_same_v<E, std::uint32_t>) {
      add_field(name, offset, Type::u32, d0, d1);
    } else {
      static_assert(std::is_same_v<E, int>, "state fields are int, double, Colour or Grid");
      add_field(name, offset, Type::i32, d0, d1);
    }
  }

  const Field* find(std::string_view name) const;
  // Parses "name", "name[i]" or "name[i][j]"; nullopt (with a message) when
  // the name is unknown, the indexes do not match the field or are out of range.
  std::optional<Ref> resolve(std::string_view expr, std::string* error = nullptr) const;

  static std::string get(const GameState& g, const Ref& ref);  // JSON number
  static bool set(GameState& g, const Ref& ref, std::string_view value);

  const std::vector<Field>& fields() const { return fields_; }

 private:
  void add_field(std::string_view name, std::size_t offset, Type type, int d0, int d1);
  std::vector<Field> fields_;
};

// The registry of every subsystem's fields.
const FieldRegistry& field_registry();

// Each subsystem registers its own fields.
void register_shell_fields(FieldRegistry& r);
void register_stage_fields(FieldRegistry& r);
void register_render_fields(FieldRegistry& r);
void register_player_fields(FieldRegistry& r);
void register_gimmick_fields(FieldRegistry& r);
void register_enemy_fields(FieldRegistry& r);
void register_projectile_fields(FieldRegistry& r);
void register_boss_fields(FieldRegistry& r);
void register_effects_fields(FieldRegistry& r);
void register_records_fields(FieldRegistry& r);

}  // namespace tamaruke

// Registers GameState::part.name under its own name.
#define TAMARUKE_FIELD(registry, part, name) \
  (registry).add<decltype(std::declval<::tamaruke::GameState&>().part.name)>(#name, offsetof(::tamaruke::GameState, part.name))
