/*
 * Moves a palette's seven colours to and from one JSON preference, with a colour set as the form
 * in between. Loading ends in one of three ways: the stored colours, the standard ones when
 * nothing is stored, or the fixed default ones when the text does not parse. Each way assigns all
 * seven colours, so nothing of the palette's earlier look remains.
 */
#include "cosmetics/selected_colors.h"

#include <string>

#include "common/pref_keys.h"
#include "cosmetics/color_set.h"
#include "cosmetics/palettes.h"
#include "platform/core/log.h"
#include "platform/host/host.h"

namespace glissade {

namespace {

constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Position gives the meaning: 0 is main, 1 is border and, for the player, 2 is accent. CopyInto
// reads the same positions, so the two must change together.
ColorSet ToColorSet(const ScriptableColorPalette& palette) {
    ColorSet set;
    set.blockColor = {palette.cubeMain, palette.cubeBorder};
    set.playerColor = {palette.playerMain, palette.playerBorder, palette.playerAccent};
    set.groundColor = {palette.groundMain, palette.groundBorder};
    return set;
}

// Touches only the colours; the palette's name and cost stay as they were.
void CopyInto(const ColorSet& set, ScriptableColorPalette& palette) {
    palette.cubeMain = set.blockColor[0];
    palette.cubeBorder = set.blockColor[1];
    palette.playerMain = set.playerColor[0];
    palette.playerBorder = set.playerColor[1];
    palette.playerAccent = set.playerColor[2];
    palette.groundMain = set.groundColor[0];
    palette.groundBorder = set.groundColor[1];
}

}  // namespace

void SetDefaultColors(ScriptableColorPalette& palette) {
    palette.cubeMain = kGrey;
    palette.cubeBorder = kBlack;
    palette.playerMain = kWhite;
    palette.playerBorder = kBlack;
    palette.playerAccent = kWhite;
    palette.groundMain = kGrey;
    palette.groundBorder = kBlack;
}

void SetStandardColors(ScriptableColorPalette& palette) {
    CopyInto(ToColorSet(StandardPalette()), palette);
}

void SaveSelectedColors(const ScriptableColorPalette& palette) {
    engine::Prefs().SetString(prefkeys::kSelectedColors, ColorSetToJson(ToColorSet(palette)));
}

void LoadSelectedColors(ScriptableColorPalette& palette) {
    engine::PreferenceStore& prefs = engine::Prefs();
    if (!prefs.HasKey(prefkeys::kSelectedColors)) {
        SetStandardColors(palette);
        return;
    }
    const ParsedColorSet parsed = ParseColorSet(prefs.GetString(prefkeys::kSelectedColors, ""));
    // The bad text is not overwritten here; it stays stored until the next save.
    if (!parsed.colors) {
        engine::LogWarning("SelectedColors unreadable, using the default colours: " + parsed.error);
        SetDefaultColors(palette);
        return;
    }
    CopyInto(*parsed.colors, palette);
}

}  // namespace glissade
