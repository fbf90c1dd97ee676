#pragma once

namespace glissade {

// Tells the player, for a few seconds and across scene changes, that another copy of the game
// has the preferences open and that what this copy changes will not be kept.
void ShowSharedStoreNotice();

// Across scene changes, a notice shown whenever saving fails and gone once it works again.
void AddSavingNotice();

}  // namespace glissade
