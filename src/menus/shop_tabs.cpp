/*
 * Switches pages and recolours tabs together; the first Update arranges them unless a call to Show
 * has already done so.
 */
#include "menus/shop_tabs.h"

namespace glissade {

void ShopTabs::Update() {
    if (!arranged_) Show(shown_);
}

void ShopTabs::Show(int index) {
    shown_ = index;
    arranged_ = true;
    // An index that matches no tab switches every page off.
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        const Tab& tab = tabs[i];
        const bool chosen = i == index;
        if (tab.page) tab.page->SetActive(chosen);
        if (tab.button) tab.button->color = chosen ? chosenColor : otherColor;
        if (tab.label) tab.label->color = chosen ? chosenTextColor : otherTextColor;
    }
}

}  // namespace glissade
