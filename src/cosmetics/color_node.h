#pragma once

#include "cosmetics/custom_color.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace glissade {

class AreaHandler;

// A cell of the colour picker: applies its colour when owned, offers it for sale otherwise.
// Owned cells gather behind the picker's first three cells.
class ColorNode : public engine::Behaviour {
public:
    engine::Image* lockImage = nullptr;
    engine::Image* colorImage = nullptr;
    AreaHandler* handler = nullptr;
    engine::GameObject* buySkinWindow = nullptr;
    engine::GameObject* sameColorErrorWindow = nullptr;
    CustomColor customColor;
    // The cell has moved itself up once since it was noticed as owned.
    bool atTop = false;
    // A fixed position among the picker's cells, or -1 for none.
    int _index = -1;

    void Start() override;
    void Update() override;

    // The cell's press handler.
    void SelectColor();

private:
    bool Owned() const;
    // The block main and border colours must stay apart, or blocks lose their edges.
    bool ClashesWithOtherBlockColor() const;
    bool ownedAtStart_ = false;
};

// Colours count as equal when their squared distance over all four components is below 1e-10.
bool SameColor(engine::Color a, engine::Color b);

}  // namespace glissade
