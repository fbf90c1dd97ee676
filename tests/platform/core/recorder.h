/*
 * Turns a behaviour's callbacks into text in a list owned by the test, so that calls on several
 * objects can be compared as one sequence. Subclasses may add entries through Note, and an
 * override that should still be recorded has to call the base version.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"

// Writes "<label>.<callback>" to a shared list for every callback it receives.
class Recorder : public engine::Behaviour {
public:
    Recorder(std::vector<std::string>& calls, std::string label)
        : calls_(calls), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnTriggerEnter(engine::Collider& other) override {
        // Uses the name of the other object, not a label: a recorder labelled A that meets T
        // writes "A.OnTriggerEnter(T)".
        Note("OnTriggerEnter(" + other.gameObject().name() + ")");
    }
    void OnTriggerExit(engine::Collider& other) override {
        Note("OnTriggerExit(" + other.gameObject().name() + ")");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(std::string_view what) { calls_.push_back(label_ + "." + std::string(what)); }

private:
    // Must outlive the recorder, whose last callbacks can come as late as the host's shutdown.
    std::vector<std::string>& calls_;
    std::string label_;
};
