/*
 * Checks how a reply is cut into pieces at separators and how the card at one position is read,
 * including replies that are not valid JSON.
 */
#include "shared_levels/card_reply.h"

#include <gtest/gtest.h>

namespace glissade {
namespace {

TEST(CardReplyTest, CountsThePiecesBetweenSeparators) {
    const std::pair<const char*, int> cases[] = {
        {"[]", 1},
        {"", 1},
        {R"([{"id":"1"},{"id":"2"},{"id":"3"}])", 3},
        // Two nested objects in a row add a piece of their own.
        {R"([{"id":"1","labels":[{"a":1},{"b":2}]}])", 2},
        {"},{},{", 3},
    };
    for (const auto& [body, count] : cases)
        EXPECT_EQ(CountCardPieces(body), count) << body;
}

TEST(CardReplyTest, ReadsEachFieldFromTheFirstNonEmptyValueAfterItsKey) {
    const auto card = ReadCardPiece(
        R"([{"id":"c1","name":"","desc":"u,","idList":"L","badges":{"name":"late"}},{"id":"c2"}])",
        0);
    // The card's own name is empty, so the later one inside badges is taken.
    ASSERT_TRUE(card);
    EXPECT_EQ(card->id, "c1");
    EXPECT_EQ(card->name, "late");
    EXPECT_EQ(card->description, "u,");
    EXPECT_FALSE(card->screenshot);
}

TEST(CardReplyTest, PicksTheCardAtItsPosition) {
    const char* body = R"([{"id":"c1","name":"one"},{"id":"c2","name":"two"}])";
    EXPECT_EQ(ReadCardPiece(body, 1)->name, "two");
    // Even an empty list counts as one piece, so position 0 gives a card with empty fields.
    EXPECT_EQ(ReadCardPiece("[]", 0)->name, "");
}

TEST(CardReplyTest, NothingWhenThePositionOrAKeyIsOutOfRange) {
    const char* body = R"([{"id":"c1"},{"id":"c2"}])";
    EXPECT_FALSE(ReadCardPiece(body, 2));
    EXPECT_FALSE(ReadCardPiece(body, -1));
    EXPECT_FALSE(ReadCardPiece(R"([{"name")", 0));
}

}  // namespace
}  // namespace glissade
