/*
 * Checks the matching game at three levels: how picture names are read and a set of pictures is
 * judged, how bare cards report a touch, and how whole rounds run in the real scene. The middle
 * level builds its own cards, so that overlaps can be arranged exactly. The scene tests wait for a
 * deal to settle before they drag, since cards cannot be dragged while they are dealt.
 */
#include "AppTest.h"
#include "games/cards_match/MatchGameController.h"

namespace playnest::cards_match {
namespace {

// A number is read only if the expected prefix comes first and digits follow it; otherwise the
// result is nullopt.
TEST(CardNumbers, AreReadAfterThePrefixAndBadContentIsNamed) {
    EXPECT_EQ(cardNumber("right_7", kChoicePrefix), 7);
    EXPECT_EQ(cardNumber("right_12", kChoicePrefix), 12);
    EXPECT_EQ(cardNumber("left_12", kTargetPrefix), 12);
    EXPECT_EQ(cardNumber("left_", kTargetPrefix), std::nullopt);
    EXPECT_EQ(cardNumber("right_x", kChoicePrefix), std::nullopt);
    EXPECT_EQ(cardNumber("egg_1", kChoicePrefix), std::nullopt);

    const std::vector<std::string> nine{"right_1", "right_2", "right_3", "right_4", "right_5",
                                        "right_6", "right_7", "right_8", "right_9"};
    EXPECT_THAT(problemsWith({"left_1", "left_9"}, nine), testing::IsEmpty());
    const struct {
        std::vector<std::string> targets, choices;
        const char* problem;
    } cases[] = {
        {{"left_10"}, nine, "the target picture 'left_10' has no choice picture to match it"},
        {{"left_1"}, {nine.begin(), nine.end() - 1}, "there are 8 choice pictures, and a deal needs 9"},
        {{"left_1"},
         [&] {
             // Ten choices with all nine numbers present, so that the repeated 3 is the only thing
             // wrong.
             auto twice = nine;
             twice.push_back("right_3");
             return twice;
         }(),
         "two choice pictures have the number 3, so two would match"},
        {{"left-1"}, nine, "the target picture 'left-1' has no number"},
    };
    for (const auto& [targets, choices, problem] : cases) {
        // ElementsAre with one entry also demands that nothing else is reported. The cases are
        // built for that: dropping right_9 leaves the target left_1 its match, so only the count
        // of 8 is named.
        EXPECT_THAT(problemsWith(targets, choices), testing::ElementsAre(problem));
    }
}

using MatchCards = AppTest;

/// Two choices of one number lie on each other, and then a target of that number comes to lie on them.
TEST_F(MatchCards, OnlyATouchWithTheTargetCountsAndOnlyOnce) {
    std::vector<Ref<MatchCard>> cards;
    openScene([&](Object& root) {
        for (const auto& [name, target] :
             {std::pair("right_3", false), std::pair("right_3", false), std::pair("left_3", true)}) {
            Object& object = root.addChild("Card");
            object.add<SortGroup>();
            auto& card = object.add<MatchCard>();
            card.sorting = object.get<SortGroup>();
            card.audioSource = object.add<AudioSource>();
            card.picture = object.addSprite("cards_match/right_1");
            card.collider = object.add<BoxCollider>(Vec2(1)).asPressable();
            // Kinematic bodies report touches without pushing each other apart, so the cards stay
            // where the test puts them.
            object.add<Body>(BodyType::Kinematic);
            card.isLeftCard = target;
            card.setPicture(name);
            cards.push_back(card);
        }
    });
    int matches = 0;
    for (const auto& card : cards) card->onDinoInPlace.subscribe(card, [&](int) { ++matches; });
    const Ref<MatchCard> target = cards[2];
    // The boxes are one unit wide, so at a distance of 3 the target touches neither choice, while
    // the two choices overlap each other.
    target->setX(3);
    for (const auto& card : cards) card->ActivateCard();
    // Touches are found as frames run, so the count can be read only after some have passed.
    app.frames(2);
    EXPECT_EQ(matches, 0) << "two choices matched each other";

    target->setX(0);
    app.frames(2);
    EXPECT_EQ(matches, 2) << "each choice counts its first touch of the target";
    // Switching the card off and on makes its touch begin afresh. The count must still stay at 2,
    // because this card has already had its match.
    cards[0]->DeactivateCard();
    app.frames(1);
    cards[0]->ActivateCard();
    app.frames(2);
    EXPECT_EQ(matches, 2) << "a touch that begins again counts again";
}

struct CardsMatch : AppTest {
    void SetUp() override {
        app.open("CardsMatch");
        game = findFirst<MatchGameController>();
    }

    /// Waits until the cards can be dragged.
    void waitForTarget() {
        // The first card stands for the whole deal.
        ASSERT_TRUE(app.waitUntil([&] { return game->leftCard && game->gameCards[0]->canDrag; }, 6));
    }

    // Gives an empty Ref if no card has the number, so a caller may use the result directly only
    // when a match is known to be dealt. Empty places in the list are passed over.
    Ref<MatchCard> cardOf(int number) const {
        for (const auto& card : game->gameCards) {
            if (card && card->index == number) return card;
        }
        return {};
    }

    Ref<MatchGameController> game;
};

TEST_F(CardsMatch, EveryTargetComesOnceWithOneMatchAndWrongDropsCostNothing) {
    std::set<std::string> targets;
    // Each pass plays one deal: it tries to drag the target, drops a wrong card on it, and then
    // drops the right one.
    while (!game->isOver()) {
        waitForTarget();
        const Ref<MatchCard> target = game->leftCard;
        targets.insert(target->name());
        EXPECT_EQ(
            std::ranges::count_if(game->gameCards, [&](const auto& card) { return card->index == target->index; }), 1);

        const Vec2 at = target->position();
        app.drag(mainCamera().worldToScreen(at), mainCamera().worldToScreen(at + Vec2(0, -3)));
        EXPECT_EQ(target->position(), at) << "the target cannot be dragged";

        // Takes the first card unless that is the match, and then the second, which must be wrong
        // because exactly one card matches.
        const Ref<MatchCard> wrong = game->gameCards[game->gameCards[0]->index == target->index ? 1 : 0];
        const Vec2 home = wrong->position();
        // Reading the sounds also clears them, so the next reading holds only those of the wrong
        // drop.
        app.sounds();
        app.drag(mainCamera().worldToScreen(home), mainCamera().worldToScreen(at));
        app.wait(0.6f);
        EXPECT_THAT(app.sounds(), testing::AllOf(testing::Contains("cards_match/wrong"),
                                                 testing::Not(testing::Contains("cards_match/right"))));
        EXPECT_EQ(wrong->position(), home);
        EXPECT_EQ(game->leftCard, target);

        const int before = game->leftCardIndex;
        app.drag(mainCamera().worldToScreen(cardOf(target->index)->position()), mainCamera().worldToScreen(at));
        EXPECT_EQ(std::ranges::count(app.sounds(), "cards_match/right"), 1);
        // Without this wait the next pass could still find the old target in place.
        ASSERT_TRUE(app.waitUntil([&] { return game->leftCardIndex == before + 1; }, 3));
    }
    // The set holds different names only, so eight distinct targets must have come up.
    EXPECT_EQ(targets.size(), 8u);
    app.wait(3.1f);
    EXPECT_EQ(app.endPanel(), Outcome::Won);
    EXPECT_EQ(app.eventCount("GameFinished"), 1);
}

TEST_F(CardsMatch, PlayAfterAPauseLeavesEveryCardAsItWas) {
    app.wait(0.5f);
    app.tap("PauseButton");
    app.wait(2);
    app.tap("Play");
    // One frame is enough for a resume that wrongly enabled the colliders to show.
    app.frames(1);
    for (const auto& card : game->gameCards) EXPECT_FALSE(card->collider->enabled()) << "still being dealt";

    waitForTarget();
    app.back();
    app.wait(2);
    // The pause takes the cards out of reach, and Play must give them back only where they were
    // enabled before. The first half of the test pauses during the deal, when they were not.
    for (const auto& card : game->gameCards) EXPECT_FALSE(card->collider->enabled());
    app.tap("Play");
    app.frames(1);
    for (const auto& card : game->gameCards) EXPECT_TRUE(card->collider->enabled());
    EXPECT_EQ(app.autoplay(), Outcome::Won);
}

}  // namespace
}  // namespace playnest::cards_match
