#pragma once

#include <stdexcept>
#include <vector>

#include "common/block_kind.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/run_static.h"
#include "platform/core/template.h"

namespace glissade {

class BlockHolder;

// A block kind that the block catalogue does not hold was asked for.
class UnknownBlockKind : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One cell of the board. It holds at most one block and keeps the board's rules with the
// other slots: one cube, one goal, at most five coins.
class GroundSlot : public engine::Behaviour {
public:
    static constexpr int kMaxCoins = glissade::kMaxCoins;

    // Asks every slot holding the cube to clear itself.
    static inline engine::Event<> IsPlayer;
    // Asks every slot holding the goal to clear itself.
    static inline engine::Event<> IsGoal;
    // Asks every slot holding a coin to report its index on ReturnCoinIndex.
    static inline engine::Event<> IsCoin;
    static inline engine::Event<int> ReturnCoinIndex;
    // The slot indices collected by the last coin count.
    static inline engine::RunStatic<std::vector<int>> SlotsWithCoins{{}};

    int index = 0;
    engine::Ref<engine::GameObject> holding;
    int holdingIndex = 0;
    int rotation = 0;
    BlockHolder* blockHolder = nullptr;

    void Awake() override;
    void Start() override;

    void SendInfos(int _index);
    void SetSlot(int _index, int _blockIndex);
    void SetSlotWithRotation(int _index, int _blockIndex, int _rotation);
    void AssignBlock(const engine::Template* blockTemplate, int _holdingIndex);
    void RotateSlot();
    void ClearSlot();
    void CheckForPlayer();
    void CheckForGoal();
    void CheckForCoin();
    void FillCoinSlotList(int _index);
    void SetEventListener();

private:
    // False when the coin count refuses another coin.
    bool AcceptsCoin();
    const engine::Template* CatalogueTemplate(int blockIndex) const;
};

}  // namespace glissade
