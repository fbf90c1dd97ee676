/*
 * Looks the store up in the current world on each call.
 */
#include "platform/prefs/preference_store.h"

#include "platform/core/world.h"

namespace engine {

PreferenceStore& Prefs() {
    return World::current().Service<PreferenceStore>();
}

}  // namespace engine
