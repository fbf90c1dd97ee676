/*
 * Copies two colours at start, then notes the cube's entry and closes on its exit.
 */
#include "play/one_time_pass.h"

namespace glissade {

namespace {
constexpr float kPassHeight = 0.5f;
}  // namespace

void OneTimePass::Start() {
    engine::Material& look = cubeModel->material();
    look.SetColor("_Color0", newMat->GetColor("_Color0"));
    look.SetColor("_Color1", newMat->GetColor("_Color1"));
    engine::vec3 p = transform().position();
    p.y = kPassHeight;
    transform().setPosition(p);
}

void OneTimePass::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player")) triggered = true;
}

// Closed for good: triggered is never reset.
void OneTimePass::OnTriggerExit(engine::Collider& other) {
    // An exit with no entry noted before it leaves the pass open.
    if (!other.gameObject().CompareTag("Player") || !triggered) return;
    // Made solid only now, when the cube is out of the trigger.
    col->setEnabled(true);
    cube->SetActive(false);
    wall->SetActive(true);
}

}  // namespace glissade
