// Font files by face name through fontconfig. The game asks for a Japanese
// Mincho face by its Japanese name; any installed Mincho with Japanese glyphs
// stands in for it, then any font that can show Japanese, then any font.
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/sdl_canvas.h"

namespace tamaruke {

namespace {

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool names_mincho(const std::string& name) {
  return lower(name).find("mincho") != std::string::npos || name.find("明朝") != std::string::npos;
}

// Every family name of a font, in all the languages it gives them in.
bool any_family(FcPattern* font, bool (*test)(const std::string&)) {
  FcChar8* s = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &s) == FcResultMatch; ++i)
    if (test(reinterpret_cast<const char*>(s))) return true;
  return false;
}

std::string file_of(FcPattern* font) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return {};
  return reinterpret_cast<const char*>(file);
}

bool scalable(FcPattern* font) {
  FcBool b = FcFalse;
  return FcPatternGetBool(font, FC_SCALABLE, 0, &b) == FcResultMatch && b;
}

bool shows_japanese(FcPattern* font) {
  FcCharSet* cs = nullptr;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &cs) != FcResultMatch) return false;
  // A kana and a kanji: either alone is found in fonts that are no use here.
  return FcCharSetHasChar(cs, 0x3042) && FcCharSetHasChar(cs, 0x660E);
}

// The best-scoring scalable font with Japanese glyphs, optionally only Mincho faces.
std::string best_japanese(bool mincho_only) {
  FcPattern* pat = FcPatternCreate();
  FcLangSet* langs = FcLangSetCreate();
  FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>("ja"));
  FcPatternAddLangSet(pat, FC_LANG, langs);
  FcLangSetDestroy(langs);
  FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_SCALABLE, FC_SPACING, FC_WEIGHT, FC_SLANT,
                                     FC_CHARSET, nullptr);
  FcFontSet* set = FcFontList(nullptr, pat, os);
  FcObjectSetDestroy(os);
  FcPatternDestroy(pat);
  if (!set) return {};

  std::string best;
  int best_score = -1;
  for (int i = 0; i < set->nfont; ++i) {
    FcPattern* f = set->fonts[i];
    if (!scalable(f) || !shows_japanese(f)) continue;
    const bool mincho = any_family(f, names_mincho);
    if (mincho_only && !mincho) continue;
    int score = mincho ? 8 : 0;
    // The face the game names sets full-width kana and kanji on a fixed pitch.
    int spacing = FC_PROPORTIONAL;
    if (FcPatternGetInteger(f, FC_SPACING, 0, &spacing) == FcResultMatch &&
        (spacing == FC_MONO || spacing == FC_DUAL))
      score += 2;
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(f, FC_WEIGHT, 0, &weight);
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(f, FC_SLANT, 0, &slant);
    if (weight >= FC_WEIGHT_BOOK && weight <= FC_WEIGHT_MEDIUM && slant == FC_SLANT_ROMAN) score += 1;
    const std::string file = file_of(f);
    // Ties go to the first path in order, so the choice does not depend on cache order.
    if (!file.empty() && (score > best_score || (score == best_score && file < best))) {
      best = file;
      best_score = score;
    }
  }
  FcFontSetDestroy(set);
  return best;
}

// fontconfig's own best match for a family name; *exact tells whether it is
// that family or only a substitute.
std::string match(const char* family, bool* exact) {
  FcPattern* pat = FcPatternCreate();
  if (family && *family) FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* font = FcFontMatch(nullptr, pat, &result);
  FcPatternDestroy(pat);
  if (!font) return {};
  std::string file = scalable(font) ? file_of(font) : std::string();
  if (exact) {
    const std::string want = lower(family ? family : "");
    FcChar8* s = nullptr;
    *exact = false;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &s) == FcResultMatch; ++i)
      if (lower(reinterpret_cast<const char*>(s)) == want) *exact = true;
  }
  FcPatternDestroy(font);
  return file;
}

}  // namespace

std::string find_font_file(const char* face) {
  if (!FcInit()) return {};
  const std::string name = face ? face : "";
  if (names_mincho(name)) {
    std::string file = best_japanese(true);
    if (!file.empty()) return file;
  } else if (!name.empty()) {
    bool exact = false;
    std::string file = match(name.c_str(), &exact);
    if (exact && !file.empty()) return file;
  }
  std::string file = best_japanese(false);
  if (!file.empty()) return file;
  return match(nullptr, nullptr);
}

}  // namespace tamaruke
