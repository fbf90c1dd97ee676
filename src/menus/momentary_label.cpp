/*
 * Writes a message to a label, suspends, then writes the usual words back; stopping the task in
 * between leaves the message showing.
 */
#include "menus/momentary_label.h"

namespace glissade {

engine::Task SayForAMoment(engine::Text* label, std::string message, std::string usual,
                           float seconds) {
    if (!label) co_return;
    label->text = std::move(message);
    co_await engine::WaitForSeconds{seconds};
    label->text = std::move(usual);
}

}  // namespace glissade
