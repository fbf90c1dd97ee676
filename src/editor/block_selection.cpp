/*
 * Clears the old highlight before colouring its own label, then records the choice shared by the
 * block buttons.
 */
#include "editor/block_selection.h"

#include "editor/button_links.h"
#include "platform/ui/text.h"

namespace glissade {

void BlockSelection::Pressed() {
    if (buttonLinks) buttonLinks->UnselectAllBlocks();
    if (auto* label = GetComponent<engine::Text>()) label->color = selected;
    currentSelection = mySelection;
}

}  // namespace glissade
