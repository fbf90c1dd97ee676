/*
 * Drives level codes through a headless board: a code put in the preferences is decoded in the
 * scene's first frame, and storing the board writes a code back. A code has 408 digits, first one
 * kind digit for each of the 204 slots, then one rotation digit for each in the same order. The
 * tests cover the round trip, which of several codes a scene reads, and what stays on the board
 * when a code is refused. Preferences and scene extras must be set before the scene starts, since
 * decoding happens during that start.
 */
#include <gtest/gtest.h>

#include "board/generator.h"
#include "board/slot_callbacks.h"
#include "board_fixture.h"
#include "play/game_manager.h"

namespace glissade::testing {
namespace {

using LevelCodeTest = BoardTest;

TEST_F(LevelCodeTest, EncodingAnEmptyBoardStoresZerosAndLoadsTheTestPlay) {
    Start(0);
    SlotCallbacks::Call();
    EXPECT_EQ(prefs().GetString("Seed"), std::string(kLevelCodeLength, '0'));
    // Storing only requests the test play scene; the switch takes place in the next frame.
    EXPECT_TRUE(host_.scenes().loadPending());
    driver_.Frame();
    EXPECT_EQ(host_.scenes().activeIndex(), 2);
}

TEST_F(LevelCodeTest, DecodingThenEncodingGivesBackTheSameCode) {
    // Every kind, every rotation, and the example of the format: cube in 0, a direction
    // change turned twice in 1.
    CodeBuilder code;
    // Arguments are slot, kind and rotation. Slot 1 with kind 6 turned twice puts '6' at position
    // 1 and '2' at position 205, which is 204 + 1.
    code.Put(0, 1).Put(1, 6, 2).Put(2, 8, 3).Put(50, 4).Put(51, 5).Put(52, 7).Put(60, 2);
    for (int i = 0; i < 5; ++i)
        code.Put(100 + i, 3);
    // The last slot, whose rotation is the last digit of the code, at position 407.
    code.Put(203, 8, 1);
    prefs().SetString("Seed", code.str());
    Start(2);
    EXPECT_EQ(Slot(1).holdingIndex, 6);
    EXPECT_EQ(Slot(1).rotation, 2);
    SlotCallbacks::Call();
    EXPECT_EQ(prefs().GetString("Seed"), code.str());
    EXPECT_EQ(SlotCallbacks::seed.get(), code.str());
}

TEST_F(LevelCodeTest, CodesOfAnotherLengthBuildNothing) {
    // No code at all, and one digit too few or too many.
    for (int length : {0, 407, 409}) {
        std::string code(length, '4');
        prefs().SetString("Seed", code);
        Start(2);
        EXPECT_EQ(CountKind(0), kSlotCount) << "length " << length;
    }
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(LevelCodeTest, DecodingAnEmptyCodeEmptiesASlotThatHeldABlock) {
    prefs().SetString("Seed", CodeBuilder().str());
    Start(2);
    Slot(7).AssignBlock(nullptr, 4);
    // Decodes onto the board already standing, without a scene load that would have emptied slot 7
    // by itself.
    SlotCallbacks::GenerateLevel(CodeBuilder().str());
    EXPECT_EQ(Slot(7).holdingIndex, 0);
}

// Each of the three possible sources fills a different slot, so the filled slot tells which code
// was read.
TEST_F(LevelCodeTest, TheSceneNamedRandomUserLevelAlwaysDecodesRandomSeed) {
    prefs().SetString("Seed", CodeBuilder().Put(0, 4).str());
    prefs().SetString("RandomSeed", CodeBuilder().Put(1, 4).str());
    Register(3, "RandomUserLevel",
             {.isGeneratedLevel = true, .seed = CodeBuilder().Put(2, 4).str()});
    Start(3);
    EXPECT_EQ(Slot(0).holdingIndex, 0);
    EXPECT_EQ(Slot(1).holdingIndex, 4);
    EXPECT_EQ(Slot(2).holdingIndex, 0);
}

TEST_F(LevelCodeTest, TheScenesOwnCodeWinsOverSeedElsewhere) {
    prefs().SetString("Seed", CodeBuilder().Put(0, 4).str());
    Register(4, "Own", {.seed = CodeBuilder().Put(2, 4).str()});
    Start(4);
    EXPECT_EQ(Slot(0).holdingIndex, 0);
    EXPECT_EQ(Slot(2).holdingIndex, 4);
}

// The scene's own code replaces a stored one but doesn't stand in for it: with no Seed in the
// preferences, decoding never begins.
TEST_F(LevelCodeTest, NothingIsDecodedWithoutAStoredCodeEvenWithTheScenesOwn) {
    Register(4, "Own", {.seed = CodeBuilder().Put(2, 4).str()});
    Start(4);
    EXPECT_EQ(Slot(2).holdingIndex, 0);
}

// An empty Seed differs from a code of zeros: it skips decoding and keeps slot 9, where zeros
// would clear it.
TEST_F(LevelCodeTest, AnEmptySeedLeavesTheBoardAsLaidOut) {
    prefs().SetString("Seed", "");
    sceneExtras_ = [this] { Slot(9).AssignBlock(nullptr, 4); };
    Start(0);
    EXPECT_EQ(Slot(9).holdingIndex, 4);
}

TEST_F(LevelCodeTest, AGeneratorThatForbidsDecodingStopsIt) {
    prefs().SetString("Seed", CodeBuilder().Put(0, 4).str());
    for (bool dontGenerate : {true, false}) {
        sceneExtras_ = [dontGenerate] {
            engine::CreateObject("Generator").AddComponent<Generator>().dontGenerate = dontGenerate;
        };
        Start(2);
        EXPECT_EQ(Slot(0).holdingIndex, dontGenerate ? 0 : 4) << "dontGenerate " << dontGenerate;
    }
}

// Slots are built in order, so those before the bad character keep their blocks and the rest stay
// empty. Position 214 is the rotation digit of slot 10 (214 - 204), so it stops at the same slot
// as position 10.
TEST_F(LevelCodeTest, ABadCharacterEndsTheDecodingAtItsSlot) {
    struct Case {
        int position;
        char c;
        int lastBuiltSlot;
        std::string logLine;
    };
    const Case cases[] = {
        {10, 'a', 9, "could not decode the level code: character 10 is 'a', not a decimal digit"},
        {214, '-', 9, "could not decode the level code: character 214 is '-', not a decimal digit"},
        {10, kUnknownKindDigit, 9,
         "could not decode the level code: character 10 is '" + std::string(1, kUnknownKindDigit) +
             "', an unknown block kind for slot 10"},
    };
    for (const Case& c : cases) {
        CodeBuilder code;
        // Blocks go past the bad slot, so that an empty slot 19 proves decoding stopped rather
        // than skipped one slot.
        for (int i = 0; i < 20; ++i)
            code.Put(i, 4);
        code.Raw(c.position, c.c);
        prefs().SetString("Seed", code.str());
        // Each case expects exactly one line, so those of the case before must go.
        log_.Clear();
        Start(2);
        EXPECT_EQ(Slot(c.lastBuiltSlot).holdingIndex, 4) << c.position;
        EXPECT_EQ(Slot(c.lastBuiltSlot + 1).holdingIndex, 0) << c.position;
        EXPECT_EQ(Slot(19).holdingIndex, 0) << c.position;
        EXPECT_EQ(log_.lines(), std::vector<std::string>{c.logLine});
        EXPECT_FALSE(SlotCallbacks::GenerateLevel(code.str()));
    }
}

// Four quarter turns make a full one: 5 and 9 both leave a remainder of 1.
TEST_F(LevelCodeTest, RotationDigitsPastThreeWrap) {
    prefs().SetString("Seed", CodeBuilder().Put(5, 6, 5).Put(6, 8, 9).str());
    Start(2);
    EXPECT_EQ(Slot(5).rotation, 1);
    EXPECT_EQ(Slot(6).rotation, 1);
}

TEST_F(LevelCodeTest, DecodingFindsTheScenesGameManager) {
    prefs().SetString("Seed", CodeBuilder().str());
    Start(2);
    ASSERT_NE(SlotCallbacks::gm->get(), nullptr);
    EXPECT_EQ(SlotCallbacks::gm->get()->gameObject().name(), "GameManager");
}

TEST_F(LevelCodeTest, RegisteringEventsAgainMakesEverySlotAnswerTwice) {
    Generator* generator = nullptr;
    sceneExtras_ = [&generator] {
        generator = &engine::CreateObject("Generator").AddComponent<Generator>();
    };
    Start(0);
    for (const auto& object : host_.objects()) {
        if (object->GetComponent<GroundSlot>()) generator->slots.emplace_back(object.get());
    }
    generator->RegisterEvents();
    // Answers are appended to this string, so it must start empty for the digits to count them.
    SlotCallbacks::seed = "";
    SlotCallbacks::CallSlot.Raise(5);
    // Slot 5 is empty and answers '0' once for each registration, hence two zeros.
    EXPECT_EQ(SlotCallbacks::seed.get(), "00");
    generator->ClearEvents();
    SlotCallbacks::CallSlot.Raise(5);
    // Still two zeros: clearing removed both registrations, so raising the event added nothing.
    EXPECT_EQ(SlotCallbacks::seed.get(), "00");
    // Storing reads the board itself, whatever the events hold.
    SlotCallbacks::Call();
    EXPECT_EQ(prefs().GetString("Seed"), std::string(kLevelCodeLength, '0'));
}

TEST(LevelCodeProblem, NamesTheLengthOrThePositionAndCharacter) {
    EXPECT_EQ(FindLevelCodeProblem(CodeBuilder().str()), std::nullopt);
    EXPECT_EQ(FindLevelCodeProblem("12"), "a level code has 408 digits, this one has 2 characters");
    EXPECT_EQ(FindLevelCodeProblem(CodeBuilder().Raw(300, 'x').str()),
              "character 300 is 'x', not a decimal digit");
    EXPECT_EQ(FindLevelCodeProblem(CodeBuilder().Raw(17, kUnknownKindDigit).str()),
              "character 17 is '" + std::string(1, kUnknownKindDigit) +
                  "', an unknown block kind for slot 17");
    // The header is recognised before the length is judged; otherwise these 411 characters would
    // be reported as a wrong length.
    EXPECT_EQ(FindLevelCodeProblem("v2:" + CodeBuilder().str()),
              "this is a version 2 level code; this game reads only version 1 codes (408 "
              "digits, no header)");
}

// Unlike a code of the wrong length, which is passed over silently, a version header is logged.
TEST_F(LevelCodeTest, ACodeOfALaterVersionBuildsNothingAndSaysWhy) {
    prefs().SetString("Seed", "v2:" + CodeBuilder().Put(0, 4).str());
    Start(2);
    EXPECT_EQ(CountKind(0), kSlotCount);
    EXPECT_EQ(log_.lines(),
              std::vector<std::string>{"could not decode the level code: this is a version 2 level "
                                       "code; this game reads only version 1 codes (408 digits, no "
                                       "header)"});
}

}  // namespace
}  // namespace glissade::testing
