/*
 * Sorts a rewarded video's result into paid (false) and unpaid (true).
 */
#include "ads_haptics/rewarded_video.h"

#include "platform/core/log.h"

namespace glissade {

bool RefuseUnrewardedResult(engine::AdResult result, engine::GameObject* closedEarly) {
    switch (result) {
        case engine::AdResult::finished:
            return false;
        case engine::AdResult::skipped:
            engine::DebugLog("rewarded video skipped");
            if (closedEarly) closedEarly->SetActive(true);
            return true;
        case engine::AdResult::failed:
            engine::DebugLog("failed to load rewarded video");
            return true;
    }
    // Reached only by a value outside the three enumerators, which therefore earns no reward.
    return true;
}

}  // namespace glissade
